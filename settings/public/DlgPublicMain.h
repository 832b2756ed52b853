#pragma once

#include "ZelvoInterface/TradeRecords.h"
#include "settings/page/TabHost.h"
#include "settings/public/HotKey.h"

// The pages of the group 公共参数.
class CDlgPublicMain : public CTabHost {
public:
    enum PageCode : int {
        kOrderEntry = 0,
        kSafety = 1,
        kAbbreviations = 2,
        kSounds = 3,
        kKeyboard = 4,
        kKeyboardUnlisted = 5,  // the same page
        kAutoLogin = 8,         // may be listed, with nothing to show
        kOther = 13,
    };

    CDlgPublicMain(QWidget* parent, PageEnvironment& environment, const Zelvo::Interface::AccountContext& context);

    ~CDlgPublicMain() override;

    static void InitPageList();
    // Past the end of the list, `code` becomes -1.
    static void GetPage(int index, int& code, std::wstring& name);

    void ShowPage(int code) { SwitchTo(code); }

private:
    void OnInitDialog() override;
    LRESULT WindowProc(const WindowMessage& message) override;

    // All windows share the order keys. One that is open below this one gets its own back.
    std::vector<HotKeyRow> m_keysBefore = CHotKey::Create(kOrderKeys).rows;
};
