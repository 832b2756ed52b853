/*
 * Owns the plug-in's one app object and opens the settings window. The plain call and the host's
 * menu command both end in RunSettingsWindow, which runs the modal dialog on the user-interface
 * thread and posts the change message if it was saved. Meanwhile currentSettingsWindow points to
 * the dialog, so that PreTranslateMessage can relay clicks to it.
 */
#include "component/ZVTConfigApp.h"

#include <QScopeGuard>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "controls/UiThread.h"
#include "kernel/Getters.h"
#include "platform/Exit.h"
#include "settings/public/HotKey.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

CZVTConfigApp& theApp = *new CZVTConfigApp;

namespace {

struct AppOwner {
    AppOwner() = default;
    AppOwner(const AppOwner&) = delete;
    AppOwner& operator=(const AppOwner&) = delete;
    ~AppOwner()
    {
        // A static destructor runs at unloading and at process exit alike; this check tells them
        // apart.
        if (!Zelvo::Platform::IsExiting())
            delete &theApp;
    }
} appOwner;

// For securities and margin credit. The window has no such group, and opens on its first page.
constexpr int kSecuritiesGroup = 1001;

void NotifySettingsChanged()
{
    PostToMsgCenter(Zelvo::Interface::kMsgSettingsChanged, Json::nullValue);
}

}  // namespace

bool CZVTConfigApp::RunSettingsWindow(HWND parent, const CDlgConfig::Opening& opening)
{
    bool saved = false;
    RunOnUiThread([&] {
        CDlgConfig window(WindowFromHandle(parent ? parent : m_mainWindow.load()), defaultsDocument, opening);
        currentSettingsWindow = &window;
        // Declared after the window, so the pointer is cleared before the window is destroyed,
        // even if DoModal throws.
        const auto forget = qScopeGuard([this] { currentSettingsWindow = nullptr; });
        saved = window.DoModal() == IDOK;
        if (saved)
            NotifySettingsChanged();
    });
    return saved;
}

void CZVTConfigApp::ShowConfigDialog()
{
    const HWND parent = GetUIFrameSvc()->GetMainWnd();
    const auto engine = GetZVTEngineSvc();
    RunSettingsWindow(parent, {.context = engine ? engine->GetContext() : AccountContext()});
}

bool CZVTConfigApp::ShowSettingsDialogForMenu(const HostMessage& message, const AccountContext& context,
                                              const Json::Value& params)
{
    wchar_t command[260];
    GetDelimitedField(message.command, command, 2, L'-');
    if (StringToInt(command) != Zelvo::Interface::ZVTConfigI::kSettingsMenuCommand)
        return false;

    const HWND parent = GetUIFrameSvc()->GetMainWnd();
    const int market = GetZVTEngineSvc()->GetMarketIndex(context);
    // Markets 0 and 5 disregard MainTab. Market 2, say, opens the group that MainTab names, or
    // group 2 without one.
    const int group = market == 0 || market == 5 ? kSecuritiesGroup : JsonGetInt(params, L"MainTab", market);
    RunOnUiThread(ClearKeyRowTable);
    return RunSettingsWindow(parent, {group, JsonGetInt(params, L"ChildTab", 0), context});
}

bool CZVTConfigApp::PreTranslateMessage(MSG* message)
{
    if (message && (message->message == WM_LBUTTONDOWN || message->message == WM_RBUTTONDOWN) && currentSettingsWindow)
        currentSettingsWindow->RelayClick(message->pt);
    // False even for a relayed click, which is thus not reported as handled.
    return false;
}
