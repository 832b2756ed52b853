/*
 * Puts together a platform on which a component can run: a service registry, two message centres,
 * a trade session and the services made from the scenario. The component is given the platform and
 * finds the rest by name, first an object such as the manager and then, through it, a service.
 * Names in `without` are left out of both tables, so that looking them up gives null. Registry and
 * options each have a mutex, since delivery threads may call in beside the host's own.
 */
#include "host/StandInHost.h"

#include <atomic>
#include <map>
#include <mutex>

#include "ZelvoControls/PasswordVerifier.h"
#include "ZelvoUtility/JsonHelpers.h"
#include "host/MessageCenter.h"
#include "host/Services.h"
#include "host/TradeSession.h"

namespace Zelvo::Host {

using namespace Interface;
using namespace Utility;

namespace {

class ApiManager : public APIMgrI {
public:
    // Name and id must both match: the host's own services have the id 1, so asking for one of
    // them with 2 gives null.
    Handle<ServiceInterfaceI> QueryService(const std::wstring& name, int id) override
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_services.find(name);
        return found != m_services.end() && found->second->GetId() == id ? found->second : nullptr;
    }

    void RegisterService(Handle<ServiceInterfaceI> service) override
    {
        const std::lock_guard lock(m_mutex);
        // The swap moves a replaced service into the parameter, which outlives the lock, so its
        // destructor can run with the mutex free.
        std::swap(m_services[service->GetName()], service);
    }

    void UnregisterService(Handle<ServiceInterfaceI> service) override
    {
        const std::lock_guard lock(m_mutex);
        // Goes by the object, so a service that was replaced under its name does not take its
        // successor with it.
        std::erase_if(m_services, [&](const auto& entry) { return entry.second.Get() == service.Get(); });
    }

private:
    std::mutex m_mutex;
    std::map<std::wstring, Handle<ServiceInterfaceI>> m_services;
};

}  // namespace

class Platform : public PlatformI {
public:
    using Objects = std::map<std::wstring, Handle<Shared>>;

    Platform(Objects objects, Json::Value options) : m_objects(std::move(objects)), m_options(std::move(options)) {}

    Handle<Shared> GetService(const std::wstring& name) override
    {
        // The table is const once built and so is read without the lock, which is for the options.
        return m_objects.contains(name) ? m_objects.at(name) : nullptr;
    }
    Handle<Shared> GetMsgCenter(const std::wstring& name) override { return GetService(name); }

    Json::Value GetOption(const std::wstring& path, const Json::Value& fallback) override
    {
        const std::lock_guard lock(m_mutex);
        return JsonGetMember(m_options, path, fallback);
    }

    void SetOption(const std::wstring& path, const Json::Value& value) override
    {
        const std::lock_guard lock(m_mutex);
        JsonSlot(m_options, path) = value;
    }

    bool IsReady() override { return ready; }

    // Atomic, because the host may change it while a thread of the component asks.
    std::atomic<bool> ready = true;

private:
    const Objects m_objects;
    std::mutex m_mutex;
    Json::Value m_options;
};

// The centres differ only in the handler function they call. The session takes the normal one, and
// members are built in order of declaration, so m_normalCenter must be declared before m_session.
StandInHost::StandInHost(const HostSettings& settings)
    : m_manager(new ApiManager),
      m_normalCenter(new MessageCenter(&MsgHandlerI::OnMsg)),
      m_fastCenter(new MessageCenter(&MsgHandlerI::OnHPMsg)),
      m_session(std::make_shared<TradeSession>(settings.scenario["account"], m_normalCenter))
{
    Platform::Objects objects = {
        {APIMgrI::kName, m_manager}, {MsgCenterI::kName, m_normalCenter}, {HPMsgCenterI::kName, m_fastCenter}};
    // Only the platform's table loses the entry; the host itself goes on using its manager and
    // centres.
    std::erase_if(objects, [&](const auto& entry) { return settings.without.contains(entry.first); });
    m_platform = new Platform(std::move(objects), settings.scenario["platformOptions"]);

    const Setting setting = {settings.userFolder, settings.scenario, m_session,
                             std::make_shared<RecordFile>(settings.userFolder, L"log.jsonl")};
    for (const auto make : {MakeRecordServices, MakeOptionServices, MakeTradeServices, MakeFrameServices}) {
        // All services are built, even those left out, which are released with the vector.
        for (const Handle<ServiceInterfaceI>& service : make(setting)) {
            if (!settings.without.contains(service->GetName()))
                m_manager->RegisterService(service);
        }
    }

    // The callbacks share ownership of the session and do not refer to the host.
    SetPasswordVerifier({
        [session = m_session](const AccountContext& context, const std::wstring& password) {
            return session->VerifyPassword(context, password);
        },
        [session = m_session](const AccountContext&) { session->LogOut(); },
    });
}

StandInHost::~StandInHost()
{
    // Replaces the callbacks set by the constructor before the last deliveries are waited for.
    SetPasswordVerifier({});
    WaitForDeliveries();
}

Handle<PlatformI> StandInHost::GetPlatform() const
{
    return m_platform;
}

void StandInHost::SetReady(bool ready)
{
    m_platform->ready = ready;
}

void StandInHost::SetTradeLocked(bool locked)
{
    m_session->SetLocked(locked);
}

// Not to be called from a message handler, whose own message would keep its centre from becoming
// idle.
void StandInHost::WaitForDeliveries() const
{
    m_normalCenter->WaitUntilIdle();
    m_fastCenter->WaitUntilIdle();
}

}  // namespace Zelvo::Host
