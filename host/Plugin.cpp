/*
 * Loads a component from a library, or takes one that is linked in, and brings it up through
 * create, Initialize and Start, then down through Stop and Uninitialize. Members are released in
 * reverse order of declaration, so the component goes before dlclose unloads its code.
 */
#include "host/Plugin.h"

#include <dlfcn.h>
#include <stdexcept>

#include "host/StandInHost.h"
#include "platform/Files.h"

namespace Zelvo::Host {

Plugin::Plugin(StandInHost& host, const std::wstring& libraryPath)
    : m_host(host),
      m_library(dlopen(Zelvo::Platform::ToNativePath(libraryPath).c_str(), RTLD_NOW | RTLD_LOCAL), dlclose)
{
    void* const create = m_library ? dlsym(m_library.get(), Interface::kCreateComponentExport) : nullptr;
    // Covers a failed dlopen as well as a missing export, and dlerror has the text of either.
    if (!create)
        throw std::runtime_error(dlerror());
    Start(reinterpret_cast<Interface::CreateComponentFunction>(create));
}

Plugin::Plugin(StandInHost& host, Interface::CreateComponentFunction create) : m_host(host), m_library(nullptr, dlclose)
{
    Start(create);
}

Plugin::~Plugin()
{
    m_component->Stop();
    m_component->Uninitialize();
    // A delivery in progress still runs the library's code.
    m_host.WaitForDeliveries();
}

void Plugin::Start(Interface::CreateComponentFunction create)
{
    m_component = create(m_host.GetPlatform());
    // The first step that fails skips those after it.
    if (!m_component || !m_component->Initialize() || !m_component->Start())
        throw std::runtime_error("the component did not start");
}

}  // namespace Zelvo::Host
