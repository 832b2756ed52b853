// A host for the plug-in that needs no trading system: every service works in memory, from one scenario.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "ZelvoInterface/MsgCenterI.h"
#include "ZelvoInterface/PlatformI.h"

namespace Zelvo::Host {

class MessageCenter;
class Platform;
class TradeSession;

struct HostSettings {
    // Also takes the host's own files: log.jsonl, usage.jsonl and profile.json.
    std::wstring userFolder;
    Json::Value scenario;
    // The kName of each service or message centre to do without.
    std::set<std::wstring> without;
};

// There is one at a time, as it is the password verifier of the process.
class StandInHost {
public:
    explicit StandInHost(const HostSettings& settings);
    StandInHost(const StandInHost&) = delete;
    StandInHost& operator=(const StandInHost&) = delete;
    ~StandInHost();

    Handle<Interface::PlatformI> GetPlatform() const;
    // Also where the platform does not hand it out.
    Handle<Interface::APIMgrI> GetManager() const { return m_manager; }

    // Empty when no such service is registered.
    template <class T>
    Handle<T> Find() const
    {
        return HandleCast<T>(m_manager->QueryService(T::kName, 1));
    }

    // It is ready from the start.
    void SetReady(bool ready);
    // Announces the change on the normal centre.
    void SetTradeLocked(bool locked);

    // Returns once all that has been posted is delivered, and the centres hold no handler that has left them.
    void WaitForDeliveries() const;

private:
    Handle<Interface::APIMgrI> m_manager;
    Handle<MessageCenter> m_normalCenter;
    Handle<MessageCenter> m_fastCenter;
    Handle<Platform> m_platform;
    std::shared_ptr<TradeSession> m_session;
};

}  // namespace Zelvo::Host
