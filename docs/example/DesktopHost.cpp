// A host with a user interface, built from include/ and the installed libraries alone (scripts/example-host):
// it checks an order before sending it, which asks the user, opens the settings window and leaves it, quits
// the application once while a box is open and once while the window is open, and does all of that again
// with the plug-in loaded a second time. Its "user" acts from a timer. Start it in the folder of ZVTConfig.so.
#include <atomic>
#include <dlfcn.h>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "ZelvoControls/MessageBoxHook.h"
#include "ZelvoControls/Windows.h"
#include "ZelvoInterface/ComponentI.h"
#include "ZelvoInterface/FrameServices.h"
#include "ZelvoInterface/TradeServices.h"
#include "ZelvoInterface/ZVTConfigI.h"
#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"

using namespace Zelvo;
using namespace Zelvo::Interface;
using Utility::JsonSlot;

namespace {

// What every service of this host has in common.
template <class Interface>
class Service : public Interface {
public:
    std::wstring GetName() const override { return Interface::kName; }
    std::wstring GetKey() const override { return GetName() + L".1"; }
    int GetId() const override { return 1; }
    StringMap GetProperties() const override { return {}; }
    void Start() override {}
    void Stop() override {}
};

// The one account of this host.
AccountContext DemoAccount()
{
    AccountContext account;
    account["EAccountID"] = "demo";
    return account;
}

class Engine : public Service<ZVTEngineI> {
public:
    int GetInt(const std::wstring&, int* value) override { return value ? *value = 0 : 0; }  // the full client
    bool IsTradeLocked() override { return false; }
    int GetMarketIndex(const AccountContext&) override { return 8; }  // futures
    AccountContext GetContext() override { return DemoAccount(); }
    Json::Value Query(const AccountContext&, const HostOrderRecord&, const Json::Value&) override
    {
        return Json::arrayValue;
    }
    void AddToWatchList(const AccountContext&, const ContractKey&) override {}
    void ReadProfileString(const std::wstring&, const std::wstring&, const std::wstring& fallback, wchar_t* buffer,
                           int bufferSize, int, const AccountContext&) override
    {
        buffer[fallback.copy(buffer, bufferSize - 1)] = L'\0';
    }
    void WriteProfileString(const std::wstring&, const std::wstring&, const std::wstring&, int, int,
                            const AccountContext&) override
    {}
    void WriteLog(int type, const std::wstring& title, const std::wstring&, const std::wstring&) override
    {
        ++logs;
        std::cout << "  log " << type << ": " << Utility::ToUtf8(title) << '\n';
    }

    std::atomic<int> logs = 0;
};

// One contract, cu2705 of SHFE, of the product cu 沪铜.
class Contracts : public Service<ZVTContractI> {
public:
    ContractData GetContractData(const AccountContext&, const ContractKey& key) override
    {
        return {Utility::JsonGetString(key, L"ContractCode") == L"cu2705" ? 0 : -1};
    }
    HostOrderRecord FindContract(const AccountContext&, const std::wstring& code) override
    {
        HostOrderRecord contract;
        if (code == L"cu2705") {
            JsonSlot(contract, Tag::kExchange) = "SHFE";
            JsonSlot(contract, Tag::kContract) = "cu2705";
            JsonSlot(contract, Tag::kTick) = "10";
        }
        return contract;
    }
    std::shared_ptr<const ProductMap> GetProductMap(const AccountContext&) override
    {
        return std::make_shared<ProductMap>(ProductMap{{L"cu     沪铜", {L"cu2705"}}});
    }
    std::shared_ptr<const ProductMap> GetProductMap2(const AccountContext&) override { return nullptr; }
    bool IsCloseTodaySeparate(const ContractKey&) override { return true; }
    bool IsArbitrageContract(const ContractKey&) override { return false; }
    bool IsStandardArbitrage(const ContractKey&) override { return false; }
    std::wstring GetProductCode(const std::wstring& contractCode) override { return contractCode.substr(0, 2); }
};

class Quotes : public Service<BaseQuoteDataSvcI> {
public:
    std::shared_ptr<const QuoteRecord> GetQuote(int) override { return std::make_shared<QuoteRecord>(); }
};

class OptionFacts : public Service<OptionsDataSvcI> {
public:
    bool IsOptionContract(const ContractData&) override { return false; }
    void GetOutOfMoneyDegree(const ContractData&, double&) override {}
    void GetPremiumRate(const ContractData&, double&) override {}
    bool GetOptionData(const ContractData&, Utility::DateRecord&) override { return false; }
    int GetDaysBetween(const Utility::DateRecord&, const Utility::DateRecord&) override { return 0; }
};

class Frame : public Service<UIFrameI> {
public:
    explicit Frame(HWND mainWindow) : m_mainWindow(mainWindow) {}
    HWND GetMainWnd() override { return m_mainWindow; }
    void PlaySound(const Json::Value&) override {}

private:
    HWND m_mainWindow;
};

// The platform and its API manager. Services are registered only on this thread, so the map needs no lock.
class Host : public PlatformI, public APIMgrI {
public:
    explicit Host(HWND mainWindow) : m_engine(new Engine)
    {
        for (const Handle<ServiceInterfaceI>& service : std::initializer_list<Handle<ServiceInterfaceI>>{
                 m_engine, new Contracts, new Quotes, new OptionFacts, new Frame(mainWindow)})
            RegisterService(service);
    }

    // How many times the plug-in has written to the engine's log.
    int EngineLogs() const { return m_engine->logs; }

    Handle<Utility::Shared> GetService(const std::wstring& name) override
    {
        return name == APIMgrI::kName ? this : nullptr;
    }
    Handle<Utility::Shared> GetMsgCenter(const std::wstring&) override { return {}; }
    Json::Value GetOption(const std::wstring&, const Json::Value& fallback) override { return fallback; }
    void SetOption(const std::wstring&, const Json::Value&) override {}
    bool IsReady() override { return true; }

    Handle<ServiceInterfaceI> QueryService(const std::wstring& name, int) override
    {
        return m_services.contains(name) ? m_services.at(name) : nullptr;
    }
    void RegisterService(Handle<ServiceInterfaceI> service) override { m_services[service->GetName()] = service; }
    void UnregisterService(Handle<ServiceInterfaceI> service) override { m_services.erase(service->GetName()); }

private:
    Handle<Engine> m_engine;
    std::map<std::wstring, Handle<ServiceInterfaceI>> m_services;
};

// The plug-in, loaded and started for as long as this lives.
class Plugin {
public:
    explicit Plugin(const Handle<PlatformI>& platform) : m_library(dlopen("./ZVTConfig.so", RTLD_NOW | RTLD_LOCAL))
    {
        if (!m_library)
            throw std::runtime_error(dlerror());
        const auto create = reinterpret_cast<CreateComponentFunction>(dlsym(m_library, kCreateComponentExport));
        m_component = create(platform);
        m_component->Initialize();
        m_component->Start();
    }
    ~Plugin()
    {
        m_component->Stop();
        m_component->Uninitialize();
        m_component = {};
        dlclose(m_library);
    }
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

private:
    void* m_library;
    Handle<ComponentI> m_component;
};

// The user: does `act` in the next modal window that appears, once it is active.
void InNextWindow(const std::function<void(QWidget&)>& act)
{
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, [watch, act] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || QApplication::activeWindow() != window)
            return;
        watch->stop();
        watch->deleteLater();
        act(*window);
    });
    watch->start(10);
}

// Presses `key` in the next modal window, and says what it was.
void PressInNextWindow(Qt::Key key, const char* what)
{
    InNextWindow([key, what](QWidget& window) {
        std::cout << "  " << what << ": the window \"" << window.windowTitle().trimmed().toStdString() << "\"\n";
        QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    });
}

// Quits the application, as a tray menu or a shortcut would, while the next modal window is open: once.
void QuitInNextWindow()
{
    InNextWindow([](QWidget& window) {
        std::cout << "  quit with the window \"" << window.windowTitle().trimmed().toStdString() << "\" open\n";
        QApplication::quit();
    });
}

HostOrderRecord AnOrder()
{
    HostOrderRecord order;
    const std::pair<const wchar_t*, const char*> tags[] = {
        {Tag::kExchange, "SHFE"}, {Tag::kContract, "cu2705"}, {Tag::kDirection, "0"},
        {Tag::kOffset, "0"},      {Tag::kHedge, "1"},         {Tag::kPriceType, "2"},
        {Tag::kPrice, "72000"},   {Tag::kVolume, "2"},        {Tag::kTick, "10"},
    };
    for (const auto& [tag, value] : tags)
        JsonSlot(order, tag) = value;
    return order;
}

// True when the order may go. The user is asked, since the order asks for it.
bool CheckOrder(ZVTConfigI& config)
{
    OrderAutoParams params;
    params["NeedConfirm"] = true;
    return config.InsertOrderFrontConfigWork(L"期货", DemoAccount(), AnOrder(), params, 0, false);
}

// Runs `steps` in the application's event loop, which ends after them.
void InEventLoop(const std::function<void()>& steps)
{
    QTimer::singleShot(0, qApp, [&] {
        steps();
        QCoreApplication::quit();
    });
    QApplication::exec();
}

// Runs `steps` in the application's event loop, which they have to end themselves.
void UntilQuit(const std::function<void()>& steps)
{
    QTimer::singleShot(0, qApp, steps);
    QApplication::exec();
}

const char* YesNo(bool yes)
{
    return yes ? "yes" : "no";
}

// True when the plug-in did as the guide says.
bool Use(Host& host, QWidget& mainWindow, int load)
{
    std::cout << "load " << load << '\n';
    const auto manager = HandleCast<APIMgrI>(host.GetService(APIMgrI::kName));
    const auto config = HandleCast<ZVTConfigI>(manager->QueryService(ZVTConfigI::kName, 1));

    bool confirmed = false;
    InEventLoop([&] {
        // From another thread, as an order component would: the box appears on this one meanwhile.
        PressInNextWindow(Qt::Key_Return, "the order is confirmed");
        auto sent = std::async(std::launch::async, [&] { return CheckOrder(*config); });
        while (sent.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            QCoreApplication::processEvents();
        confirmed = sent.get();
        std::cout << "  the order may be sent: " << YesNo(confirmed) << '\n';

        PressInNextWindow(Qt::Key_Escape, "the settings are left");
        config->ShowConfigDialog();
    });
    // Nobody is left to answer, so the plug-in refuses at once.
    const bool afterwards = CheckOrder(*config);
    std::cout << "  after the event loop, the order may be sent: " << YesNo(afterwards) << '\n';

    // The user quits from a tray menu or a shortcut while a window is open. That closes every window, the
    // host's too, and one quit() ends exec(). First while an order component's check asks on another thread:
    mainWindow.show();
    std::future<bool> quitWithTheBox;
    UntilQuit([&] {
        QuitInNextWindow();
        quitWithTheBox = std::async(std::launch::async, [&] { return CheckOrder(*config); });
    });
    const bool sentAfterQuit = quitWithTheBox.get();
    std::cout << "  exec() has returned; the order may be sent: " << YesNo(sentAfterQuit) << '\n';

    // Then in the settings window, opened by the host's menu, which it leaves as by 取消.
    mainWindow.show();
    const int logsBefore = host.EngineLogs();
    int byMenu = -1;
    UntilQuit([&] {
        QuitInNextWindow();
        const HostMessage menuCommand = {HostMessage::kMenuCommand, L"menu-701"};
        byMenu = config->OnMessage(&menuCommand, DemoAccount(), Json::Value(), 0);
    });
    const bool logged = host.EngineLogs() != logsBefore;
    std::cout << "  exec() has returned; the menu command answered " << byMenu
              << " and the window wrote to the log: " << YesNo(logged) << '\n';
    return confirmed && !afterwards && !sentAfterQuit && byMenu == 0 && !logged;
}

int Run(int count, char** arguments)
{
    std::cout << std::unitbuf;  // so that what was done shows also when the program is stopped
    auto application = std::make_unique<QApplication>(count, arguments);
    SetMessageBoxHook([](const MessageBoxRequest& box) -> std::optional<int> {
        std::cout << "  a box asks: " << Utility::ToUtf8(box.text.substr(0, box.text.find(L'\n'))) << '\n';
        return std::nullopt;  // the user answers it
    });
    QWidget mainWindow;
    mainWindow.show();
    const Handle<Host> host = new Host(HandleOfWindow(&mainWindow));

    bool asExpected = true;
    for (const int load : {1, 2}) {
        const Plugin plugin(host);
        asExpected = Use(*host, mainWindow, load) && asExpected;
    }
    std::cout << "unloaded\n";
    SetMessageBoxHook({});
    return asExpected ? 0 : 1;
}

}  // namespace

int main(int count, char** arguments)
{
    try {
        return Run(count, arguments);
    } catch (const std::exception& failure) {
        std::cerr << "desktop-host: " << failure.what() << '\n';
        return 2;
    }
}
