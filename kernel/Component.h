#pragma once

#include "ZelvoInterface/ComponentI.h"
#include "kernel/Getters.h"
#include "kernel/MsgHandler.h"

namespace Zelvo::Kernel {

// The base of a plug-in's component. The getters reach the host for as long as it exists.
class Component : public Interface::ComponentI, public virtual MsgHandler {
public:
    explicit Component(Handle<Interface::PlatformI> platform) { SetPlatform(platform.Get()); }
    ~Component() override { SetPlatform(nullptr); }

    bool Initialize() override { return true; }
    bool Uninitialize() override { return true; }
    bool Start() override { return true; }
    bool Stop() override { return true; }
};

}  // namespace Zelvo::Kernel
