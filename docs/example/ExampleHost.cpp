// The least that a host has to be: a platform with an API manager. Start it in the folder of ZVTConfig.so.
#include <dlfcn.h>
#include <iostream>
#include <map>

#include "OrderBoard.h"
#include "ZelvoInterface/ComponentI.h"

using namespace Zelvo;
using namespace Zelvo::Interface;

// It has one thread and so needs no lock.
class SmallHost : public PlatformI, public APIMgrI {
public:
    Handle<Shared> GetService(const std::wstring& name) override { return name == APIMgrI::kName ? this : nullptr; }
    Handle<Shared> GetMsgCenter(const std::wstring&) override { return {}; }
    Json::Value GetOption(const std::wstring& path, const Json::Value& fallback) override
    {
        return m_options.contains(path) ? m_options.at(path) : fallback;
    }
    void SetOption(const std::wstring& path, const Json::Value& value) override { m_options[path] = value; }
    bool IsReady() override { return true; }

    Handle<ServiceInterfaceI> QueryService(const std::wstring& name, int) override { return m_services[name]; }
    void RegisterService(Handle<ServiceInterfaceI> service) override { m_services[service->GetName()] = service; }
    void UnregisterService(Handle<ServiceInterfaceI> service) override { m_services.erase(service->GetName()); }

private:
    std::map<std::wstring, Json::Value> m_options;
    std::map<std::wstring, Handle<ServiceInterfaceI>> m_services;
};

int main()
{
    void* library = dlopen("./ZVTConfig.so", RTLD_NOW);
    if (!library) {
        std::cerr << dlerror() << '\n';
        return 1;
    }
    const auto create = reinterpret_cast<CreateComponentFunction>(dlsym(library, kCreateComponentExport));
    const Handle<PlatformI> platform = new SmallHost;
    {
        const Handle<ComponentI> component = create(platform);
        component->Initialize();
        component->Start();
        std::cout << OrderBoard(*platform).DescribeDefaults() << '\n';
        component->Stop();
        component->Uninitialize();
    }
    dlclose(library);  // only now that nothing of it is held
}
