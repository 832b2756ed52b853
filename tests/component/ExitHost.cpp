// A host that keeps everything in static handles and ends its process with the plug-in loaded and started:
//
//   exit-host PLUGIN exit|return stop|nostop ORDER [read]
//
// It ends by std::exit or by a return from main, after Stop or without it. ORDER puts the platform (p), the
// component (c) and the trade-parameter service (s) into the host's statics in that order, which are
// destroyed the other way round. Once exit has begun, only those statics may let go of the host: what the
// plug-in still holds of it would reach a host that is gone, so a release from anywhere else aborts. With "read",
// a thread of the host's, with a handle of its own, reads a setting that only the defaults hold all through the
// exit.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <iostream>
#include <map>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "ZelvoControls/MessageBoxHook.h"
#include "ZelvoControls/PasswordVerifier.h"
#include "ZelvoInterface/ComponentI.h"
#include "ZelvoInterface/MsgCenterI.h"
#include "ZelvoInterface/OptionServices.h"
#include "ZelvoInterface/ZVTConfigI.h"

using namespace Zelvo;
using namespace Zelvo::Interface;

namespace {

// Both are trivially destroyed, so they can be read to the very end.
bool exiting = false;
const Utility::Shared* releasing = nullptr;  // what a static of the host lets go of just now

// A platform that is its own API manager and message centre. It has one thread and so needs no lock.
class Host final : public PlatformI, public APIMgrI, public MsgCenterI {
public:
    int DecRef() override
    {
        if (exiting && releasing != this) {
            constexpr char message[] = "the host was let go of at exit by other than its own statics\n";
            (void)!write(STDERR_FILENO, message, sizeof message - 1);
            std::abort();
        }
        return Shared::DecRef();
    }

    Handle<Shared> GetService(const std::wstring& name) override { return name == APIMgrI::kName ? this : nullptr; }
    Handle<Shared> GetMsgCenter(const std::wstring& name) override
    {
        return name == MsgCenterI::kName ? this : nullptr;
    }
    Json::Value GetOption(const std::wstring&, const Json::Value& fallback) override { return fallback; }
    void SetOption(const std::wstring&, const Json::Value&) override {}
    bool IsReady() override { return true; }

    Handle<ServiceInterfaceI> QueryService(const std::wstring& name, int) override
    {
        const auto found = m_services.find(name);
        return found == m_services.end() ? nullptr : found->second;
    }
    void RegisterService(Handle<ServiceInterfaceI> service) override { m_services[service->GetName()] = service; }
    void UnregisterService(Handle<ServiceInterfaceI> service) override { m_services.erase(service->GetName()); }

    void Subscribe(Handle<MsgHandlerI> handler, int id) override { m_handlers[{handler.Get(), id}] = handler; }
    void Unsubscribe(Handle<MsgHandlerI> handler, int id) override { m_handlers.erase({handler.Get(), id}); }
    void Post(int, const Json::Value&, int) override {}

private:
    std::map<std::wstring, Handle<ServiceInterfaceI>> m_services;
    std::map<std::pair<MsgHandlerI*, int>, Handle<MsgHandlerI>> m_handlers;
};

// A layer of private options that holds none, so that a read of a setting passes it on to the defaults.
class NoOptions final : public PrivateOptionSvcI {
public:
    std::wstring GetName() const override { return kName; }
    std::wstring GetKey() const override { return std::wstring(kName) + L".1"; }
    int GetId() const override { return 1; }
    StringMap GetProperties() const override { return {}; }
    void Start() override {}
    void Stop() override {}

    Json::Value GetAllOptions(const Json::Value&) override { return Json::objectValue; }
    bool GetSectionInt(const std::wstring&, const std::wstring&, int, int*, const Json::Value&) override
    {
        return false;
    }
    bool GetSectionBool(const std::wstring&, const std::wstring&, bool, bool*, const Json::Value&) override
    {
        return false;
    }
    bool GetSectionString(const std::wstring&, const std::wstring&, const std::wstring&, std::wstring*,
                          const Json::Value&) override
    {
        return false;
    }
    bool GetSectionValue(const std::wstring&, const std::wstring&, const Json::Value&, Json::Value*,
                         const Json::Value&) override
    {
        return false;
    }
    bool GetKeyInt(const std::wstring&, int, int*, const Json::Value&) override { return false; }
    bool GetKeyBool(const std::wstring&, bool, bool*, const Json::Value&) override { return false; }
    bool GetKeyString(const std::wstring&, const std::wstring&, std::wstring*, const Json::Value&) override
    {
        return false;
    }
    bool GetKeyValue(const std::wstring&, const Json::Value&, Json::Value*, const Json::Value&) override
    {
        return false;
    }
};

struct Kept {
    Kept() = default;
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept()
    {
        releasing = object.Get();
        object = {};
        releasing = nullptr;
    }

    Handle<Utility::Shared> object;
};

// Nothing of the host is held anywhere else, not even by a local of main, which std::exit does not destroy.
Kept kept[3];

Kept& Slot(std::string_view order, char what)
{
    return kept[order.find(what)];
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr std::string_view kOrders = "pcs";
    const std::vector<std::string_view> arguments(argv, argv + argc);
    if (arguments.size() < 5 || arguments.size() > 6 || (arguments[2] != "exit" && arguments[2] != "return") ||
        (arguments[3] != "stop" && arguments[3] != "nostop") ||
        !std::is_permutation(arguments[4].begin(), arguments[4].end(), kOrders.begin(), kOrders.end()) ||
        (arguments.size() == 6 && arguments[5] != "read")) {
        std::cerr << "usage: exit-host PLUGIN exit|return stop|nostop ORDER [read]\n";
        return 2;
    }
    const std::string_view order = arguments[4];
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::cerr << dlerror() << '\n';
        return 1;
    }
    const auto create = reinterpret_cast<CreateComponentFunction>(dlsym(library, kCreateComponentExport));
    Slot(order, 'p').object = new Host;
    const auto host = [&] { return HandleCast<Host>(Slot(order, 'p').object); };
    host()->RegisterService(new NoOptions);
    Slot(order, 'c').object = create(host());
    const auto component = [&] { return HandleCast<ComponentI>(Slot(order, 'c').object); };
    if (!component()->Initialize() || !component()->Start())
        return 1;
    Slot(order, 's').object = host()->QueryService(ZVTConfigI::kName, 1);
    if (!HandleCast<ZVTConfigI>(Slot(order, 's').object))
        return 1;
    // The control library keeps what the host gives it, here more references to the host.
    SetPasswordVerifier(
        {[held = Handle<PlatformI>(host())](const AccountContext&, const std::wstring&) { return held.IsValid(); },
         {}});
    SetMessageBoxHook([held = Handle<PlatformI>(host())](const MessageBoxRequest&) -> std::optional<int> {
        return held ? IDOK : IDCANCEL;
    });
    if (arguments[3] == "stop") {
        component()->Stop();
        component()->Uninitialize();
    }

    if (arguments.size() == 6) {
        static std::atomic<bool> read = false;
        std::thread([service = HandleCast<ZVTConfigI>(Slot(order, 's').object)] {
            for (;;) {
                int value = 0;
                if (!service->GetSectionInt(L"期货交易自动撤单设置", L"自动撤单时间", value, false) || value != 5) {
                    constexpr char message[] = "a setting of the defaults was lost before the exit\n";
                    (void)!write(STDERR_FILENO, message, sizeof message - 1);
                    std::abort();
                }
                read = true;
            }
        }).detach();
        while (!read)
            std::this_thread::yield();
    }

    // Registered last, so it runs before any static is destroyed.
    std::atexit([] { exiting = true; });
    if (arguments[2] == "exit")
        std::exit(0);
    return 0;
}
