#include "settings/public/DlgPublicTradeHotKey.h"

#include <QPushButton>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"
#include "controls/Dpi.h"
#include "controls/Edit.h"
#include "controls/ListBoxes.h"
#include "controls/MessageBox.h"
#include "controls/Skin.h"
#include "res/Ids.h"
#include "res/Templates.h"
#include "settings/page/HostCalls.h"

using namespace Ids::Abbreviations;
using namespace Zelvo::Utility;

namespace {

constexpr wchar_t kSection[] = L"公共参数交易快捷键设置";
constexpr wchar_t kLines[] = L"快捷键详细配置";

constexpr int kLongestKey = 6;
constexpr int kLongestText = 20;
constexpr int kColumnWidth = 160;
constexpr LOGFONTW kListFont = {.lfHeight = 16, .lfWeight = FW_NORMAL, .lfFaceName = L"楷体_GB2312"};  // 12 points

struct Line {
    std::wstring key;
    std::wstring text;
};

Line Split(std::wstring_view line)
{
    const std::size_t sign = line.find(L'=');
    if (sign == std::wstring_view::npos)
        return {L"", Trim(line)};
    return {Trim(line.substr(0, sign)), Trim(line.substr(sign + 1))};
}

}  // namespace

CDlgPublicTradeHotKey::CDlgPublicTradeHotKey(QWidget* parent, PageEnvironment& environment)
    : ParamSettingDlg(Templates::kAbbreviations, parent, environment), m_lines(Item<CZvListBox2>(IDC_LIST))
{
    Edit(IDC_KEY).SetLimitText(kLongestKey);
    Edit(IDC_TEXT).SetLimitText(kLongestText);
    m_lines.setFont(ToQFont(kListFont, GetDpiScaleY()));
    m_lines.SetColumnWidth(ScaleXValue(kColumnWidth));
    On(m_lines, &QListWidget::itemSelectionChanged, [this] { OnSelChange(); });
    On(m_lines, &QListWidget::itemClicked, [this] { OnSelChange(); });
    On(Edit(IDC_KEY), &QLineEdit::textChanged, [this] { OnKeyChange(); });
}

void CDlgPublicTradeHotKey::OnCommand(int id)
{
    if (id == IDC_ADD)
        OnAdd();
    else if (id == IDC_DELETE)
        OnDelete();
}

void CDlgPublicTradeHotKey::LoadSettings(const Json::Value& document)
{
    m_lines.SetCurSel(-1);
    m_lines.clear();
    if (const Json::Value& lines = JsonAt(JsonAt(document, kSection), kLines); lines.isArray()) {
        for (const Json::Value& line : lines)
            m_lines.AddString(JsonValueToWString(line));
    }
    EnableItems({IDC_DELETE}, m_lines.count() > 0);
}

void CDlgPublicTradeHotKey::SaveSettings()
{
    Json::Value section;  // null for an empty list
    for (int row = 0; row < m_lines.count(); ++row)
        JsonSlot(section, kLines).append(JsonString(m_lines.GetText(row)));
    WriteSection(kSection, section);
}

void CDlgPublicTradeHotKey::OnAdd()
{
    const std::wstring key = Trim(Edit(IDC_KEY).GetText());
    const std::wstring text = Trim(Edit(IDC_TEXT).GetText());
    if (key.empty())
        return ShowNotice(L"请输入快捷键。");
    if (text.empty())
        return ShowNotice(L"请输入被代表的字符串。");
    if (Contains(key, L"="))
        return ShowNotice(L"快捷键不能包含等号。");

    const std::wstring line = key + L" = " + text;
    if (const int row = FindKey(key); row >= 0) {
        m_lines.SetText(row, line);
    } else {
        m_lines.AddString(line);
        Edit(IDC_KEY).SetText({});
        Edit(IDC_TEXT).SetText({});
    }
    EnableItems({IDC_DELETE}, true);
    ReportUsageEvent(L"jycs1");
}

void CDlgPublicTradeHotKey::OnDelete()
{
    const int row = m_lines.GetCurSel();
    if (row < 0) {
        ZVUI_MsgBox(GetSafeHwnd(), L"请选择一个快捷键设置。", L"确认", 0, MB_ICONINFORMATION);
        return;
    }
    if (ZVUI_MsgBox(GetSafeHwnd(), L"删除选中的快捷键？", L"确认", 0, MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;

    m_lines.SetCurSel(-1);
    delete m_lines.takeItem(row);
    Edit(IDC_KEY).SetText({});
    Edit(IDC_TEXT).SetText({});
    EnableItems({IDC_DELETE}, m_lines.count() > 0);
}

void CDlgPublicTradeHotKey::OnSelChange()
{
    if (const int row = m_lines.GetCurSel(); row >= 0) {
        const Line line = Split(m_lines.GetText(row));
        Edit(IDC_KEY).SetText(line.key);
        Edit(IDC_TEXT).SetText(line.text);
        LabelAddButton(true);
    }
}

void CDlgPublicTradeHotKey::OnKeyChange()
{
    LabelAddButton(KeyExists(Edit(IDC_KEY).GetText()));
}

void CDlgPublicTradeHotKey::LabelAddButton(bool replaces)
{
    Item<QPushButton>(IDC_ADD).setText(ToQString(replaces ? L"修改" : L"添加"));
}

int CDlgPublicTradeHotKey::FindKey(const std::wstring& key) const
{
    for (int row = 0; row < m_lines.count(); ++row) {
        if (Split(m_lines.GetText(row)).key == key)
            return row;
    }
    return -1;
}
