/*
 * Loads the plug-in into a test host, drives it through its services and unloads it again,
 * checking what each stage leaves behind. Fixture state steers the runs: m_without names the
 * services the host withholds, m_scenario what it reports, and both are set before the host
 * starts. m_plugin owns the loaded plug-in, so resetting it is the unload.
 */
#include <dlfcn.h>

#include "ZelvoInterface/FrameServices.h"
#include "ZelvoInterface/OptionServices.h"
#include "ZelvoInterface/RecordServices.h"
#include "ZelvoUtility/Exception.h"
#include "platform/NamedObjects.h"
#include "support/HostTest.h"

using LifeCycleTest = HostTest;
using namespace std::chrono_literals;

TEST_F(LifeCycleTest, LoadsStartsStopsAndUnloadsTwiceWithoutAnyOneService)
{
    m_defaults = ShippedDefaults();
    for (const std::wstring missing :
         {L"", APIMgrI::kName, MsgCenterI::kName, HPMsgCenterI::kName, LogServiceI::kName, UserBehaviorSvcI::kName,
          GlobalOptionSvcI::kName, PrivateOptionSvcI::kName, OptionsDataSvcI::kName, UserMgrSvcI::kName,
          ZVTEngineI::kName, ZVTContractI::kName, EntityAccountMgrI::kName, BaseQuoteDataSvcI::kName, UIFrameI::kName,
          InstructSvcI::kName, ThemeSvcI::kName}) {
        SCOPED_TRACE(ToUtf8(missing));
        m_without = {missing};
        StartHostAlone();
        WriteBytes(m_sandbox.DefaultsFile(), ToUtf8(JsonValueToWString(m_defaults)));
        // APIMgrI is the one service without which the plug-in offers no ZVTConfigI; the load
        // itself must still pass, and the expectations below flip on this flag.
        const bool served = missing != APIMgrI::kName;
        for (int round = 0; round < 2; ++round) {
            // The unload may write this file, so without the removal the second round would find
            // the first round's save where Saved() has to be null.
            std::filesystem::remove(m_sandbox.UserCopy());
            // Created before the load, so that the test can see the event unset while the plug-in
            // runs and set once it has gone.
            const auto gone = Platform::NamedEvent::Create(L"Zelvo.Platform.Service.ZVTConfig.1");
            m_plugin.emplace(*m_host, PluginPath());
            ASSERT_EQ(m_host->Find<ZVTConfigI>().IsValid(), served);
            EXPECT_TRUE(!served || Config().GetUnlockFailureCount(0) == 10);
            EXPECT_TRUE(Saved().isNull());
            EXPECT_FALSE(gone->Wait(0ms));

            m_plugin.reset();
            EXPECT_FALSE(m_host->Find<ZVTConfigI>());
            EXPECT_EQ(gone->Wait(0ms), served);
            // The unload saves the defaults as the user's copy, except where UserMgrSvcI is
            // withheld or nothing was served.
            EXPECT_EQ(Saved(), served && missing != UserMgrSvcI::kName ? m_defaults : Json::Value());
            // RTLD_NOLOAD yields a handle only for a library still in memory, so null shows that
            // no reference outlived the unload.
            EXPECT_EQ(dlopen(ToUtf8(PluginPath()).c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
        }
    }
}

TEST_F(LifeCycleTest, TheInstructionRefusesWithoutAnAccountAndWhileLocked)
{
    const auto open = [&] { return m_host->Find<InstructSvcI>()->SendInstruct(L"OpenParaConfig", {}, {}); };
    Start();
    m_host->SetTradeLocked(true);
    EXPECT_TRUE(open().isNull());
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{"交易已锁定，请解锁后再进行参数设置操作！"});

    // Now both reasons to refuse hold, and only the account's text appears: that check comes
    // before the one for the lock.
    m_scenario.removeMember("account");
    Start();
    m_host->SetTradeLocked(true);
    EXPECT_TRUE(open().isNull());
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{"请先登录交易账号，再设置交易参数！"});

    m_plugin.reset();
    open();
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{});
}

TEST_F(LifeCycleTest, TheServiceDescribesItselfAndIgnoresOtherMessages)
{
    m_without = {UIFrameI::kName};
    Start();
    // The host reads the names as text and the dates as numbers; what it had put there itself stays.
    Json::Value description = J(R"({"HostsOwn": [1]})");
    Config().GetComponentDescription(description);
    for (const char* text : {"ComponentID", "ComponentName", "ComponentAuthor", "ComponentFile", "ComponentVersion"})
        EXPECT_TRUE(description[text].isString() && !description[text].asString().empty()) << text;
    for (const char* date : {"ComponentCreateDate", "ComponentModifyDate"})
        EXPECT_TRUE(description[date].isInt()) << date;
    EXPECT_EQ(description["HostsOwn"], J("[1]"));
    // Five texts, two dates and the host's own entry make eight.
    EXPECT_EQ(description.size(), 8U);

    EXPECT_EQ(Config().OnMessage(nullptr, {}, {}, 0), -1);
    // Each differs from the accepted message in one respect: the id, the number in the middle, the
    // missing parts around it, or no text.
    for (const HostMessage& other :
         {HostMessage{1002, L"a-701-b"}, {1001, L"a-702-b"}, {1001, L"701"}, {1001, nullptr}})
        EXPECT_EQ(Config().OnMessage(&other, {}, {}, 0), 0);
    const HostMessage open = {1001, L"a-701-b"};
    // This one passes the filter, and with UIFrameI withheld it ends in an exception instead of
    // the 0 of an ignored message.
    EXPECT_THROW(Config().OnMessage(&open, {}, {}, 0), NullHandleException);
}
