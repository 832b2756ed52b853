#include "settings/public/DlgPublicMain.h"

#include "kernel/Getters.h"
#include "res/Templates.h"
#include "settings/page/HostCalls.h"
#include "settings/public/DlgPublicInsertOrderSet.h"
#include "settings/public/DlgPublicQuickOrderKeyEx.h"
#include "settings/public/DlgPublicTradeHotKey.h"
#include "settings/public/DlgPublicTradeSafe.h"
#include "settings/public/DlgPublicTradeVoice.h"
#include "settings/public/OtherSettings.h"

namespace {

PageList publicPages;

bool ListsAutoLogin()
{
    bool listed = false;
    if (const auto service = Zelvo::Kernel::GetZVTConfigSvc())
        service->GetKeyBool(L"显示自动登录", listed, true);
    return listed;
}

}  // namespace

CDlgPublicMain::CDlgPublicMain(QWidget* parent, PageEnvironment& environment,
                               const Zelvo::Interface::AccountContext& context)
    : CTabHost(Templates::kPublicHost, parent, environment)
{
    Offer({kSafety}, [this, context] { return CreatePage<CDlgPublicTradeSafe>(context); });
    Offer({kSounds}, [this] { return CreatePage<CDlgPublicTradeVoice>(); });
    Offer({kAbbreviations}, [this] { return CreatePage<CDlgPublicTradeHotKey>(); });
    Offer({kKeyboard, kKeyboardUnlisted}, [this] { return CreatePage<CDlgPublicQuickOrderKeyEx>(); });
    Offer({kOrderEntry}, [this] { return CreatePage<CDlgPublicInsertOrderSet>(); });
    Offer({kOther}, [this] { return CreatePage<COtherSettings>(); });
}

CDlgPublicMain::~CDlgPublicMain()
{
    CHotKey::Create(kOrderKeys).rows = std::move(m_keysBefore);
    SyncKeyRowTable(kOrderKeys);
}

void CDlgPublicMain::InitPageList()
{
    const bool restricted = IsRestrictedVariant();
    publicPages.Clear();
    publicPages.Append(kOrderEntry, L"下单设置");
    if (!restricted)
        publicPages.Append(kSafety, L"安全设置");
    publicPages.Append(kKeyboard, L"键盘下单");
    publicPages.Append(kAbbreviations, L"快捷键");
    publicPages.Append(kSounds, L"声音信息提示");
    if (!restricted && ListsAutoLogin())
        publicPages.Append(kAutoLogin, L"交易自动登录退出");
    publicPages.Append(kOther, L"其他设置");
}

void CDlgPublicMain::GetPage(int index, int& code, std::wstring& name)
{
    publicPages.Get(index, code, name);
}

void CDlgPublicMain::OnInitDialog()
{
    // No page edits the other three groups, so their keys are not loaded and stand in no order key's way.
    const Json::Value none;
    LoadOptionHotKeys(none);
    LoadQuantityHotKeys(none);
    LoadOrderHotKeys(none, kOrderKeys);
    LoadOneKeyHotKeys(none);
    InitPageList();
    ShowPage(kOrderEntry);
}

LRESULT CDlgPublicMain::WindowProc(const WindowMessage& message)
{
    if (message.id == WM_RELAYED_CLICK && CurrentPage())
        SendWindowMessage(CurrentPage()->GetSafeHwnd(), message.id, message.wParam, message.lParam);
    return 0;
}
