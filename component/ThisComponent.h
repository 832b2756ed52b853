#pragma once

#include "kernel/Component.h"

// The one export of the plug-in; see Zelvo::Interface::CreateComponentFunction.
extern "C" [[gnu::visibility("default")]] Zelvo::Interface::ComponentI* CreateComponent(
    Zelvo::Handle<Zelvo::Interface::PlatformI> platform);

// Offers the trade-parameter service and the instruction to the host. A step for which the host lacks the
// service is skipped, and starting and stopping succeed all the same.
class ThisComponent : public Zelvo::Kernel::Component {
public:
    using Component::Component;

    bool Start() override;
    bool Stop() override;
    void OnMsg(int id, const Json::Value& payload, const Json::Value& extra) override;

private:
    Zelvo::Handle<Zelvo::Interface::InstructProviderI> m_provider;
    Zelvo::Handle<Zelvo::Interface::ServiceInterfaceI> m_service;
};
