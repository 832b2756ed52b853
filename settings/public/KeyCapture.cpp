// While the key edit of the keyboard-ordering page is open, the next key that is pressed becomes the row's.
#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>

#include "ZelvoUtility/HotKeyText.h"
#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"
#include "controls/Edit.h"
#include "controls/KeyState.h"
#include "controls/MessageBox.h"
#include "controls/Tables.h"
#include "kernel/Getters.h"
#include "settings/public/DlgPublicQuickOrderKeyEx.h"
#include "settings/public/HotKey.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

constexpr unsigned kNeverOrderKeys[] = {VK_SHIFT, VK_CONTROL, VK_MENU, VK_ESCAPE, VK_RETURN, VK_F5, VK_F6, VK_F12};

// Whether the key is the one that turns keyboard ordering on and off. If so, the user has been told.
bool IsToggleKeyConflict(HWND page, unsigned key)
{
    const auto options = GetGlobalOptionSvc();
    const std::wstring pressed = ToUpperAscii(ReplaceAll(GetCurrentHotKeyText(key), L" ", L""));
    if (!options || pressed.empty() || pressed != options->GetString(L"交易快捷键切换开关", L"CTRL+X", Json::nullValue))
        return false;
    ZVUI_MsgBox(page, L"与开启/关闭键盘下单快捷键冲突，请重新设置！", kNoticeCaption, 0, MB_ICONINFORMATION);
    return true;
}

}  // namespace

bool CDlgPublicQuickOrderKeyEx::eventFilter(QObject*, QEvent* event)
{
    // Accepting this has the key arrive as a key press, although the host may use it as a shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // Where a middle click pastes the selected text, that text would stand in the edit for a key.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
        return true;
    bool used = false;
    if (event->type() == QEvent::KeyPress)
        RunHandler(*this, [&] { used = PreTranslateMessage(static_cast<const QKeyEvent&>(*event)); });
    return used;
}

bool CDlgPublicQuickOrderKeyEx::PreTranslateMessage(const QKeyEvent& event)
{
    const unsigned key = GetVirtualKey(event);
    if (m_editColumn != kKeyColumn || std::ranges::count(kNeverOrderKeys, key) > 0)
        return false;
    if (IsToggleKeyConflict(GetSafeHwnd(), key))
        return true;

    HotKeyRow before;
    CHotKey::GetRow(kOrderKeys, m_editRow, before);
    std::wstring text;
    CHotKey::SetKeyFromKeyboard(GetSafeHwnd(), kOrderKeys, m_editRow, key, text, GetKeyRowTable());
    if (!text.empty() && text == m_quoteHotKey) {
        CHotKey::SetKey(kOrderKeys, m_editRow, before.stroke);
        MessageBoxW(GetSafeHwnd(), FormatString(L"快捷键（%s）已经存在，请重新设置！", text), L"冲突提示",
                    MB_ICONERROR);
        return true;
    }
    SyncKeyRowTable(kOrderKeys);
    m_keyEdit->SetText(text);
    ShowRows();
    m_keyEdit->setGeometry(m_grid->GetCellRect(m_editColumn, m_editRow));
    return true;
}

void CDlgPublicQuickOrderKeyEx::LoadQuoteHotKey()
{
    // The name with the dots is one member, not a path.
    if (const auto options = GetGlobalOptionSvc())
        m_quoteHotKey =
            JsonGetString(JsonAt(options->GetAllOptions(Json::nullValue), L"行情配置"), L"系统.更新.快捷键内容");
}
