/*
 * Connects the plug-in to its host. Start subscribes to the main-window message and registers the
 * service and the instruction provider; Stop unsubscribes, then withdraws the provider before the
 * service. OnMsg passes the window on to theApp, the same object that the service is built on.
 */
#include "component/ThisComponent.h"

#include <new>

#include "ZelvoUtility/JsonHelpers.h"
#include "component/ZVTConfigApp.h"
#include "component/ZVTConfigInstruct.h"

using namespace Zelvo::Interface;
using namespace Zelvo::Kernel;

ComponentI* CreateComponent(Zelvo::Handle<PlatformI> platform)
{
    // Gives null when there is no memory for the object, instead of throwing through the C
    // interface.
    return new (std::nothrow) ThisComponent(std::move(platform));
}

bool ThisComponent::Start()
{
    Subscribe(kMsgMainWindow);
    if (const auto manager = GetAPIMgrSvc()) {
        m_service = new ZVTConfigInterface(theApp);
        // Started before it is registered, so that the manager never hands it out unstarted.
        m_service->Start();
        manager->RegisterService(m_service);
    }
    if (const auto instructions = GetInstructSvc()) {
        m_provider = new ZVTConfigInstruct;
        instructions->RegisterProvider(m_provider, {});
    }
    return true;
}

bool ThisComponent::Stop()
{
    UnsubscribeAll();
    if (const auto instructions = GetInstructSvc(); instructions && m_provider) {
        instructions->UnregisterProvider(m_provider, {});
        m_provider = {};
    }
    if (const auto manager = GetAPIMgrSvc(); manager && m_service) {
        m_service->Stop();
        manager->UnregisterService(m_service);
        m_service = {};
    }
    ForgetZVTConfigSvc();
    return true;
}

void ThisComponent::OnMsg(int id, const Json::Value& payload, const Json::Value&)
{
    if (id == kMsgMainWindow)
        theApp.SetMainWindow(Zelvo::Utility::JsonToInt(payload));
}
