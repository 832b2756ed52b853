#pragma once

#include <memory>
#include <string>

#include "ZelvoInterface/ComponentI.h"

namespace Zelvo::Host {

class StandInHost;

// A component, started for as long as this lives. Whoever holds one of its objects lets go before.
class Plugin {
public:
    // Loads the library, and unloads it at the end. Throws std::runtime_error when that fails.
    Plugin(StandInHost& host, const std::wstring& libraryPath);
    // For a component that is linked into the program.
    Plugin(StandInHost& host, Interface::CreateComponentFunction create);
    ~Plugin();

private:
    void Start(Interface::CreateComponentFunction create);

    StandInHost& m_host;
    std::unique_ptr<void, int (*)(void*)> m_library;
    Handle<Interface::ComponentI> m_component;
};

}  // namespace Zelvo::Host
