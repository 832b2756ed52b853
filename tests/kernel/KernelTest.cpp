/*
 * Checks the kernel through a running host: what its service getters cache, which messages reach a
 * receiver, which keys its pool hands out, and how platform options and theme items are read. The
 * fixture tests call Connect after filling m_scenario where they need stored data, then change the
 * host's readiness or services. Remembers tells a cached handle from a fresh lookup, and Receiver
 * turns deliveries into one sum.
 */
#include <climits>
#include <thread>

#include "kernel/Component.h"
#include "kernel/MsgReceiver.h"
#include "kernel/Theme.h"
#include "support/HostTest.h"

using namespace Zelvo::Kernel;

namespace {

// The kernel that is linked into the tests, connected to the stand-in host.
class KernelTest : public HostTest {
protected:
    void Connect()
    {
        m_linkedComponent = [](Handle<PlatformI> platform) -> ComponentI* {
            return new Component(std::move(platform));
        };
        Start();
    }

    // Whether the getter still finds the service once the host has withdrawn it.
    template <class T>
    bool Remembers(Handle<T> (*getter)())
    {
        // Found while still registered, this handle lets the same object be registered again
        // afterwards. In between, a valid result can only come from the getter's cache.
        const Handle<T> service = m_host->Find<T>();
        m_host->GetManager()->UnregisterService(service);
        const bool found = getter().IsValid();
        m_host->GetManager()->RegisterService(service);
        return found;
    }
};

// Normal messages add their payload and high-performance ones subtract it, so one sum shows which
// arrived. Detach belongs in this destructor: once the base's runs, a virtual call no longer
// reaches these overrides.
class Receiver : public MsgReceiver {
public:
    explicit Receiver(std::atomic<int>& count) : m_count(count) {}
    ~Receiver() override { Detach(); }

    MsgHandler& Handler() { return *m_handler; }
    void OnMsg(int, const Json::Value& payload, const Json::Value&) override { m_count += payload.asInt(); }
    void OnHPMsg(int, const Json::Value& payload, const Json::Value&) override { m_count -= payload.asInt(); }

private:
    std::atomic<int>& m_count;
};

}  // namespace

TEST_F(KernelTest, EachKindOfCacheKeepsItsHandleForAsLongAsItMay)
{
    Connect();
    const auto askAll = [] { return GetLogSvc() && GetZVTEngineSvc() && GetPrivateOptionSvc(); };
    EXPECT_FALSE(Remembers(GetLogSvc));  // and a failed lookup is tried again
    ASSERT_TRUE(askAll());
    EXPECT_TRUE(Remembers(GetLogSvc) && Remembers(GetZVTEngineSvc) && Remembers(GetPrivateOptionSvc));

    m_host->SetReady(false);
    EXPECT_FALSE(Remembers(GetLogSvc));
    EXPECT_FALSE(Remembers(GetZVTEngineSvc));
    EXPECT_TRUE(Remembers(GetPrivateOptionSvc));

    // These lookups happen while the host is not ready. The log getter does not keep what it finds
    // now, but the engine getter still has it after readiness returns.
    ASSERT_TRUE(askAll());
    m_host->SetReady(true);
    EXPECT_FALSE(Remembers(GetLogSvc));
    EXPECT_TRUE(Remembers(GetZVTEngineSvc));
}

TEST_F(KernelTest, EveryServiceGetterHasItsKindOfCache)
{
    Connect();
    // Whether the getter remembers while ready, while not ready, and once ready again what it found meanwhile.
    const auto kindOf = [&]<class T>(Handle<T> (*getter)()) {
        std::string kind;
        EXPECT_TRUE(getter());
        for (const bool ready : {true, false, true}) {
            m_host->SetReady(ready);
            kind += Remembers(getter) ? '1' : '0';
            EXPECT_TRUE(getter());
        }
        return kind;
    };
    // The digits stand for ready, not ready, ready again. "100" drops its handle when readiness
    // ends and keeps nothing found meanwhile; "101" drops it too but keeps what it found since;
    // "111" keeps it throughout.
    const std::string whileReady = "100";
    const std::string lastLookup = "101";
    const std::string permanent = "111";
    const std::pair<std::string, std::string> kinds[] = {
        {kindOf(GetLogSvc), whileReady},           {kindOf(GetUserBehaviorSvc), whileReady},
        {kindOf(GetGlobalOptionSvc), whileReady},  {kindOf(GetEntityAccountMgrSvc), whileReady},
        {kindOf(GetBaseQuoteDataSvc), whileReady}, {kindOf(GetUIFrameSvc), whileReady},
        {kindOf(GetUserMgrSvc), whileReady},       {kindOf(GetOptionsDataSvc), whileReady},
        {kindOf(GetThemeSvc), whileReady},         {kindOf(GetInstructSvc), whileReady},
        {kindOf(GetZVTEngineSvc), lastLookup},     {kindOf(GetZVTContractSvc), lastLookup},
        {kindOf(GetPrivateOptionSvc), permanent},
    };
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(kinds[i].first, kinds[i].second) << "getter " << i;
}

TEST_F(KernelTest, NoHandleOutlivesTheComponent)
{
    Connect();
    // Each element holds one reference, so a count of 1 after Stop means that neither a cache nor
    // the host still holds the object.
    const Handle<Shared> services[] = {GetLogSvc(), GetZVTContractSvc(), GetPrivateOptionSvc(), GetMsgCenterNormal()};
    Stop();
    for (const Handle<Shared>& service : services)
        EXPECT_EQ(service->GetRefCount(), 1);
    EXPECT_FALSE(GetPlatform() || GetLogSvc() || GetPrivateOptionSvc());
    EXPECT_EQ(GetPlatformOptionString(L"any", L"fallback"), L"fallback");
}

TEST_F(KernelTest, PlatformOptionsAreReadAsTheyAreStored)
{
    m_scenario["platformOptions"] = J(R"({"number": 5, "text": "文本"})");
    Connect();
    EXPECT_EQ(GetPlatformOptionString(L"number", L"fallback") + GetPlatformOptionString(L"text", L"fallback"),
              L"fallback文本");
    EXPECT_TRUE(GetPlatformOption(L"absent").isNull());
    SetPlatformOption(L"absent", 7);
    EXPECT_EQ(GetPlatformOption(L"absent"), 7);
}

TEST_F(KernelTest, GettersRaceSafelyWithChangesOfReadiness)
{
    Connect();
    // The threads are joined when this vector goes out of scope, before the fixture is torn down.
    std::vector<std::jthread> askers(4);
    for (std::jthread& asker : askers) {
        asker = std::jthread([] {
            for (int i = 0; i < 2000; ++i)
                ASSERT_TRUE(GetLogSvc() && GetZVTEngineSvc() && GetPrivateOptionSvc() && GetMsgCenterNormal());
        });
    }
    for (int i = 0; i < 20000; ++i)
        m_host->SetReady(i % 2 == 0);
}

TEST_F(KernelTest, SubscriptionsAreKeptApartByCentreAndId)
{
    Connect();
    std::atomic<int> count = 0;
    Receiver receiver(count);
    const auto postAll = [&] {
        count = 0;
        PostToMsgCenter(1, 1);
        PostToMsgCenter(2, 10);
        GetMsgCenterHighPerformance()->Post(1, 100, 0);
        m_host->WaitForDeliveries();
        return count.load();
    };
    // Id 1 is subscribed twice yet delivered once: 1 + 10 - 100 = -89, not -88.
    for (const int id : {1, 1, 2})
        receiver.Handler().Subscribe(id);
    receiver.Handler().SubscribeHighPerformance(1);
    EXPECT_EQ(postAll(), 11 - 100);
    // One call ends the doubled subscription but leaves the high-performance one with the same id:
    // 10 - 100 = -90.
    receiver.Handler().Unsubscribe(1);
    EXPECT_EQ(postAll(), 10 - 100);
    receiver.Handler().UnsubscribeAll();
    EXPECT_EQ(postAll(), 0);
    EXPECT_EQ(receiver.Handler().GetRefCount(), 1);
}

TEST_F(KernelTest, NoDeliveryReachesAReceiverThatIsGone)
{
    Connect();
    for (int round = 0; round < 300; ++round) {
        auto count = std::make_unique<std::atomic<int>>();
        auto receiver = std::make_unique<Receiver>(*count);
        receiver->Handler().Subscribe(1);
        const Handle<MsgHandlerI> handler = &receiver->Handler();
        for (int i = 0; i < 20; ++i)
            PostToMsgCenter(1, 1);
        while (*count == 0)
            std::this_thread::yield();
        receiver.reset();

        // Read only after the reset, so a delivery running during it is included. From here on
        // neither a queued message nor the direct call may change the count.
        const int delivered = *count;
        handler->OnMsg(1, 1, {});
        m_host->WaitForDeliveries();
        ASSERT_EQ(*count, delivered);
    }
}

TEST(PostPoolTest, AnItemIsTakenOnceAndKeysStartAgainAtOne)
{
    // Keys count on from the given number: the first is INT_MAX, and the next wraps to 1 instead
    // of overflowing.
    CPostPool<int> pool(INT_MAX - 1);
    int item = 0;
    EXPECT_EQ(pool.Store(10).key, INT_MAX);
    EXPECT_EQ(pool.Store(20).key, 1);
    EXPECT_FALSE(pool.Take(INT_MAX, item) || pool.Take(-1, item));
    EXPECT_TRUE(pool.Take(1, item));
    EXPECT_EQ(item, 20);
    EXPECT_FALSE(pool.Take(1, item));
}

TEST_F(KernelTest, ThemeItemsBecomeColoursAndFonts)
{
    m_scenario["theme"] = J(R"({
        "Color": {"hex": {"Color": "0XFF8001"}, "decimal": {"Color": "255"}, "short": {"Color": "0xFF00"}, "empty": {}},
        "Font": {"bare": {"加粗": "TRUE"}, "long": {"大小": "12", "斜体": "true", "字体": "0123456789012345678901234567890123456789"}}})");
    Connect();
    for (const auto& [name, expected] :
         {std::pair(L"hex", 0x0180FFU), {L"decimal", 255}, {L"short", 0}, {L"empty", 77}, {L"absent", 77}}) {
        // 77 marks a colour left untouched because the item is empty or absent. A COLORREF keeps
        // red in its lowest byte, so hex FF8001 becomes 0x0180FF, while a decimal is taken as it
        // is.
        COLORREF color = 77;
        EXPECT_EQ(GetThemeColor(&color, name), expected != 77);
        EXPECT_EQ(color, expected) << name;
    }

    LOGFONTW font;
    const auto describe = [&] {
        return FormatString(L"%d %d %d %s", font.lfHeight, font.lfWeight, font.lfItalic, font.lfFaceName);
    };
    ASSERT_TRUE(GetThemeFont(&font, L"bare"));
    EXPECT_EQ(describe(), L"80 700 0 Arial");
    // The same font is passed again, so the weight must be reset from 700 to 400. The 40-character
    // name is cut to 31, which with the terminator fills lfFaceName.
    ASSERT_TRUE(GetThemeFont(&font, L"long"));
    EXPECT_EQ(describe(), L"12 400 1 0123456789012345678901234567890");
}
