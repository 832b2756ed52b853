#pragma once

#include "ZelvoInterface/PlatformI.h"

namespace Zelvo::Interface {

// A plug-in as its host drives it, from one thread: Initialize, Start, Stop, Uninitialize. It is not
// stopped while a call into it is running, as one is for as long as it shows a window.
class ComponentI : public virtual Utility::Shared {
public:
    virtual bool Initialize() = 0;
    virtual bool Uninitialize() = 0;
    virtual bool Start() = 0;
    virtual bool Stop() = 0;
};

// The one export of a plug-in. The result has no reference yet, so the host puts it into a Handle; it is
// null when memory ran out. The host keeps the platform alive for as long as the component, and lets go
// of every object of the plug-in before it unloads it.
using CreateComponentFunction = ComponentI* (*)(Handle<PlatformI> platform);
inline constexpr char kCreateComponentExport[] = "CreateComponent";

}  // namespace Zelvo::Interface
