#pragma once

#include <atomic>

#include "service/ZVTConfigInterface.h"
#include "settings/DlgConfig.h"

// What the plug-in has once for as long as it is loaded: the defaults, the host's main window and the way to
// the settings window.
class CZVTConfigApp final : public ServiceEnvironment {
public:
    Json::Value& DefaultsDocument() override { return defaultsDocument; }

    // Any thread may call; 0 is none.
    void SetMainWindow(HWND window) { m_mainWindow = window; }

    // Runs the settings window, in front of the main window where it is given no other, and announces what
    // the user has saved. True when the user left it with 确定.
    bool RunSettingsWindow(HWND parent, const CDlgConfig::Opening& opening);

    // Unlike the instruction, these two open the window whether or not an account is logged in and unlocked.
    void ShowConfigDialog() override;
    bool ShowSettingsDialogForMenu(const HostMessage& message, const AccountContext& context,
                                   const Json::Value& params) override;

    bool PreTranslateMessage(MSG* message) override;

private:
    Json::Value defaultsDocument;
    std::atomic<HWND> m_mainWindow = 0;
    CDlgConfig* currentSettingsWindow = nullptr;  // only the user-interface thread touches it
};

// Kept through the process's exit, as a thread of the host may still be reading a setting then; let go of when
// the plug-in is unloaded.
extern CZVTConfigApp& theApp;
