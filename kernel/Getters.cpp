#include "kernel/Getters.h"

#include <atomic>
#include <mutex>
#include <tuple>

#include "ZelvoUtility/Text.h"
#include "platform/Exit.h"

namespace Zelvo::Kernel {
namespace {

using namespace Interface;

constexpr int kInstanceId = 1;

enum class Caching { WhileReady, LastLookup, Permanent };

// The host is never called, and no reference is ever dropped, under the mutex.
template <class T>
class Cache {
public:
    template <class LookUp>
    Handle<T> Get(Caching caching, PlatformI& platform, LookUp lookUp)
    {
        const bool trusted = caching == Caching::Permanent || platform.IsReady();
        if (!trusted && caching == Caching::WhileReady) {
            Clear();
            return lookUp();
        }

        std::unique_lock lock(m_mutex);
        if (trusted && m_handle)
            return m_handle;
        const unsigned generation = m_generation;
        lock.unlock();

        Handle<T> found = lookUp();
        Handle<T> replaced = found;
        const std::lock_guard storing(m_mutex);
        // What was found before the cache was cleared may be the very thing that it was to forget.
        if (generation == m_generation)
            std::swap(m_handle, replaced);
        return found;
    }

    void Clear()
    {
        // Once the process exits, the host's objects may be gone, destroyed by its own statics in an order of
        // its own, and the process frees everything anyway: no cached handle is let go from then on.
        if (Platform::IsExiting())
            return;
        Handle<T> replaced;
        const std::lock_guard lock(m_mutex);
        ++m_generation;
        std::swap(m_handle, replaced);
    }

private:
    std::mutex m_mutex;
    Handle<T> m_handle;
    unsigned m_generation = 0;
};

template <class... Interfaces>
using Caches = std::tuple<Cache<Interfaces>...>;

// Holds its value without ever destroying it.
template <class T>
union Undestroyed {
    Undestroyed() : value() {}
    Undestroyed(const Undestroyed&) = delete;
    Undestroyed& operator=(const Undestroyed&) = delete;
    ~Undestroyed() {}

    T value;
};

std::atomic<PlatformI*> currentPlatform = nullptr;

// Never destroyed, as a component that the host destroys at exit may come after this module's statics. A
// component let go of before the module is unloaded has emptied it.
Undestroyed<Caches<APIMgrI, MsgCenterI, HPMsgCenterI, LogServiceI, ZVTConfigI, UserBehaviorSvcI, GlobalOptionSvcI,
                   EntityAccountMgrI, BaseQuoteDataSvcI, UIFrameI, UserMgrSvcI, OptionsDataSvcI, ThemeSvcI,
                   InstructSvcI, ZVTEngineI, ZVTContractI, PrivateOptionSvcI>>
    kept;
auto& caches = kept.value;

// Made once, so that asking for a service that is absent allocates nothing either.
template <class T>
const std::wstring& NameOf()
{
    static const std::wstring name = T::kName;
    return name;
}

template <class T>
Handle<T> FromPlatform(Handle<Utility::Shared> (PlatformI::*find)(const std::wstring&))
{
    PlatformI* const platform = currentPlatform;
    if (!platform)
        return {};
    return std::get<Cache<T>>(caches).Get(Caching::WhileReady, *platform,
                                          [&] { return HandleCast<T>((platform->*find)(NameOf<T>())); });
}

template <class T>
Handle<T> FromApiManager(Caching caching)
{
    PlatformI* const platform = currentPlatform;
    if (!platform)
        return {};
    return std::get<Cache<T>>(caches).Get(caching, *platform, [] {
        const Handle<APIMgrI> manager = GetAPIMgrSvc();
        return manager ? HandleCast<T>(manager->QueryService(NameOf<T>(), kInstanceId)) : Handle<T>();
    });
}

}  // namespace

void SetPlatform(PlatformI* platform)
{
    if (platform)
        Platform::WatchForExit();
    currentPlatform = platform;
    std::apply([](auto&... cache) { (cache.Clear(), ...); }, caches);
}

Handle<PlatformI> GetPlatform()
{
    return currentPlatform.load();
}

Handle<APIMgrI> GetAPIMgrSvc()
{
    return FromPlatform<APIMgrI>(&PlatformI::GetService);
}

Handle<MsgCenterI> GetMsgCenterNormal()
{
    return FromPlatform<MsgCenterI>(&PlatformI::GetMsgCenter);
}

Handle<HPMsgCenterI> GetMsgCenterHighPerformance()
{
    return FromPlatform<HPMsgCenterI>(&PlatformI::GetMsgCenter);
}

Handle<LogServiceI> GetLogSvc()
{
    return FromApiManager<LogServiceI>(Caching::WhileReady);
}

Handle<ZVTConfigI> GetZVTConfigSvc()
{
    return FromApiManager<ZVTConfigI>(Caching::WhileReady);
}

Handle<UserBehaviorSvcI> GetUserBehaviorSvc()
{
    return FromApiManager<UserBehaviorSvcI>(Caching::WhileReady);
}

Handle<GlobalOptionSvcI> GetGlobalOptionSvc()
{
    return FromApiManager<GlobalOptionSvcI>(Caching::WhileReady);
}

Handle<EntityAccountMgrI> GetEntityAccountMgrSvc()
{
    return FromApiManager<EntityAccountMgrI>(Caching::WhileReady);
}

Handle<BaseQuoteDataSvcI> GetBaseQuoteDataSvc()
{
    return FromApiManager<BaseQuoteDataSvcI>(Caching::WhileReady);
}

Handle<UIFrameI> GetUIFrameSvc()
{
    return FromApiManager<UIFrameI>(Caching::WhileReady);
}

Handle<UserMgrSvcI> GetUserMgrSvc()
{
    return FromApiManager<UserMgrSvcI>(Caching::WhileReady);
}

Handle<OptionsDataSvcI> GetOptionsDataSvc()
{
    return FromApiManager<OptionsDataSvcI>(Caching::WhileReady);
}

Handle<ThemeSvcI> GetThemeSvc()
{
    return FromApiManager<ThemeSvcI>(Caching::WhileReady);
}

Handle<InstructSvcI> GetInstructSvc()
{
    return FromApiManager<InstructSvcI>(Caching::WhileReady);
}

Handle<ZVTEngineI> GetZVTEngineSvc()
{
    return FromApiManager<ZVTEngineI>(Caching::LastLookup);
}

Handle<ZVTContractI> GetZVTContractSvc()
{
    return FromApiManager<ZVTContractI>(Caching::LastLookup);
}

Handle<PrivateOptionSvcI> GetPrivateOptionSvc()
{
    return FromApiManager<PrivateOptionSvcI>(Caching::Permanent);
}

void ForgetZVTConfigSvc()
{
    std::get<Cache<ZVTConfigI>>(caches).Clear();
}

Json::Value GetPlatformOption(const std::wstring& path)
{
    const Handle<PlatformI> platform = GetPlatform();
    return platform ? platform->GetOption(path, Json::nullValue) : Json::Value();
}

std::wstring GetPlatformOptionString(const std::wstring& path, const std::wstring& fallback)
{
    const Json::Value option = GetPlatformOption(path);
    return option.isString() ? Utility::FromUtf8(option.asString()) : fallback;
}

void SetPlatformOption(const std::wstring& path, const Json::Value& value)
{
    if (const Handle<PlatformI> platform = GetPlatform())
        platform->SetOption(path, value);
}

}  // namespace Zelvo::Kernel
