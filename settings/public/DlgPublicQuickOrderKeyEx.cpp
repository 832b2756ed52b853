#include "settings/public/DlgPublicQuickOrderKeyEx.h"

#include <algorithm>

#include <QPainter>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Lookup.h"
#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "controls/ComboBox.h"
#include "controls/Dpi.h"
#include "controls/Edit.h"
#include "controls/Labels.h"
#include "controls/Skin.h"
#include "controls/Tables.h"
#include "kernel/MsgHandler.h"
#include "kernel/Theme.h"
#include "res/Ids.h"
#include "res/Templates.h"
#include "settings/page/HostCalls.h"
#include "settings/public/DlgPublicQuickOrderKeyVolume.h"
#include "settings/public/HotKey.h"
#include "settings/public/OrderActions.h"

using namespace Ids::Keyboard;
using namespace Zelvo::Utility;

namespace {

constexpr std::pair<const wchar_t*, int> kColumns[] = {{L"快捷键", 110}, {L"动作", 220}, {L"买卖", 60}, {L"开平", 60}};
constexpr int kRowHeight = 20;
constexpr COLORREF kUnusedCell = RGB(203, 207, 211);

constexpr std::pair<char, const wchar_t*> kSides[] = {{'0', L"买"}, {'1', L"卖"}};
constexpr std::pair<char, const wchar_t*> kOpenClose[] = {{'3', L"自动"}, {'0', L"开仓"}, {'1', L"平仓"}};

int ActionOf(const Json::Value& actionSwitch)
{
    return JsonGetInt(actionSwitch, L"ID", -1);
}

std::wstring UsageOf(const HotKeyRow& row)
{
    const auto character = [](char code) { return static_cast<wchar_t>(static_cast<unsigned char>(code)); };
    return IntToString(row.stroke.modifiers) + L',' + static_cast<wchar_t>(row.stroke.key) + L',' +
           character(row.side) + L',' + character(row.openClose) + L',' + IntToString(row.action) + L'|';
}

}  // namespace

CDlgPublicQuickOrderKeyEx::CDlgPublicQuickOrderKeyEx(QWidget* parent, PageEnvironment& environment)
    : ParamSettingDlg(Templates::kKeyboard, parent, environment)
{
    for (const int note : {IDC_NOTE_NET, IDC_NOTE_SWITCH, IDC_NOTE_RESERVED})
        Item<CZvStatic2>(note).SetTextColor(RGB(255, 0, 0));
    CreateKeyList();
}

void CDlgPublicQuickOrderKeyEx::RestoreDefaults()
{
    EndCellEdit();
    EraseKeyRowTable(kOrderKeys);
    LoadOrderHotKeys(Defaults(), kOrderKeys);
    ShowRows();
}

void CDlgPublicQuickOrderKeyEx::OnInitDialog()
{
    LoadOrderHotKeys(ReadSection(L""), kOrderKeys);
    LoadQuoteHotKey();
    // What may be offered is the installation's decision, not the user's.
    if (const Json::Value& switches = JsonAt(JsonAt(Defaults(), kKeyboardSection), L"下单动作开关"); switches.isArray())
        m_actionSwitches = switches;
    ShowRows();
}

void CDlgPublicQuickOrderKeyEx::OnCommand(int id)
{
    // An editor that stayed open would come to stand on another row.
    EndCellEdit();
    if (id == IDC_ADD)
        OnAddRow();
    else if (id == IDC_DELETE)
        OnDeleteRow();
}

LRESULT CDlgPublicQuickOrderKeyEx::WindowProc(const WindowMessage& message)
{
    switch (message.id) {
    case WM_GRID_CELL_CLICKED:
        if (message.wParam == 1)
            OnCellClick();
        return 1;
    case WM_GRID_END_EDIT: EndCellEdit(); return 1;
    case WM_RELAYED_CLICK: OnOutsideClick(UnpackPoint(message.wParam)); return 0;
    default: return 0;
    }
}

void CDlgPublicQuickOrderKeyEx::SaveSettings()
{
    EndCellEdit();
    Json::Value section = ReadSection(kKeyboardSection);
    StoreOrderHotKeys(section, kOrderKeys);
    std::wstring usage;
    for (const HotKeyRow& row : CHotKey::Create(kOrderKeys).rows)
        usage += UsageOf(row);
    ReportUsage({{L"jysz11", usage}});
    WriteSection(kKeyboardSection, section);
    AnnounceSaved(Zelvo::Interface::kMsgOrderKeysChanged);
}

void CDlgPublicQuickOrderKeyEx::CreateKeyList()
{
    m_grid = new CZvOwnerDrawList2(IDC_GRID, this, [this](QPainter& painter, int row, int column, const QRect& rect) {
        DrawListItem(painter, row, column, rect);
    });
    m_grid->setGeometry(Item(IDC_GRID_AREA).rect());
    m_grid->setFont(ToQFont(Zelvo::Kernel::GetCommonTextFont(), GetDpiScaleY()));
    m_grid->SetItemHeight(ScaleYValue(kRowHeight));

    m_keyEdit = new CZvEdit2(m_grid->viewport());
    m_keyEdit->setObjectName(QString::number(IDC_KEY_EDIT));
    m_keyEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_keyEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_keyEdit->setAcceptDrops(false);
    m_keyEdit->installEventFilter(this);
    m_keyEdit->hide();

    m_choices = new CZvComboBox2(m_grid->viewport());
    m_choices->setObjectName(QString::number(IDC_CHOICES));
    m_choices->hide();
    On(*m_choices, &CZvComboBox2::picked, [this] { EndCellEdit(); });

    for (const auto& [title, width] : kColumns)
        m_grid->AddColumn(title, ScaleXRounded(width));
    ApplySkin(*m_grid);
    setTabOrder(m_grid, &Item(IDC_ADD));
    setTabOrder(&Item(IDC_ADD), &Item(IDC_DELETE));
}

void CDlgPublicQuickOrderKeyEx::ShowRows()
{
    const int count = CHotKey::GetRowCount(kOrderKeys);
    m_grid->SetItemCount(count);
    for (int index = 0; index < count; ++index)
        m_grid->WidenColumnFor(kKeyColumn, ToQString(CHotKey::GetRowKeyText(kOrderKeys, index)));
}

void CDlgPublicQuickOrderKeyEx::DrawListItem(QPainter& painter, int index, int column, const QRect& rect) const
{
    HotKeyRow row;
    if (!CHotKey::GetRow(kOrderKeys, index, row))
        return;
    std::wstring text;
    if (column == kKeyColumn)
        text = L' ' + CHotKey::GetRowKeyText(kOrderKeys, index);
    else if (column == kActionColumn)
        text = ActionText(row);
    else if (!SendsOrder(row.action))
        painter.fillRect(rect, ToQColor(kUnusedCell));
    else if (column == kSideColumn)
        text = row.side == '1' ? L"  卖" : L"买  ";
    else
        text = Lookup(kOpenClose, row.openClose, kOpenClose[0].second);

    const int indent = column == kKeyColumn ? 0 : ScaleXValue(3);
    painter.drawText(rect.adjusted(indent, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, ToQString(text));
}

// An action that is switched off keeps its name; one that the installation does not know has none.
std::wstring CDlgPublicQuickOrderKeyEx::ActionText(const HotKeyRow& row) const
{
    if (std::none_of(m_actionSwitches.begin(), m_actionSwitches.end(),
                     [&row](const Json::Value& each) { return ActionOf(each) == row.action; }))
        return {};
    const std::wstring name = GetQuickOrderActionName(row.action);
    return ChangesQuantity(row.action) ? name + L"（" + UIntToString(row.stepVolume) + L"）" : name;
}

void CDlgPublicQuickOrderKeyEx::OnAddRow()
{
    const int index = CHotKey::AddRow(kOrderKeys);
    ShowRows();
    m_grid->SetCurSel(index);
    m_grid->GoToLastPage();
}

void CDlgPublicQuickOrderKeyEx::OnDeleteRow()
{
    CHotKey::DeleteRow(kOrderKeys, m_grid->GetCurSel());
    SyncKeyRowTable(kOrderKeys);
    ShowRows();
}

void CDlgPublicQuickOrderKeyEx::OnCellClick()
{
    m_editColumn = m_grid->GetClickedColumn();
    m_editRow = m_grid->GetClickedRow();
    HotKeyRow row;
    if (!CHotKey::GetRow(kOrderKeys, m_editRow, row) || (m_editColumn > kActionColumn && !SendsOrder(row.action)))
        return;

    QWidget* editor = m_choices;
    if (m_editColumn == kKeyColumn) {
        m_keyEdit->SetText(CHotKey::GetRowKeyText(kOrderKeys, m_editRow));
        editor = m_keyEdit;
    } else {
        FillChoices(row);
    }
    editor->setGeometry(m_grid->GetCellRect(m_editColumn, m_editRow));
    editor->show();
    editor->setFocus();
}

void CDlgPublicQuickOrderKeyEx::FillChoices(const HotKeyRow& row)
{
    m_choices->clear();
    if (m_editColumn == kActionColumn) {
        for (const Json::Value& offered : std::as_const(m_actionSwitches)) {
            if (JsonGetBool(offered, L"开关", false))
                m_choices->AddEntry(GetQuickOrderActionName(ActionOf(offered)), ActionOf(offered));
        }
        m_choices->SelectData(row.action);
        return;
    }
    using Entries = std::span<const std::pair<char, const wchar_t*>>;
    const bool isSide = m_editColumn == kSideColumn;
    for (const auto& [code, text] : isSide ? Entries(kSides) : Entries(kOpenClose))
        m_choices->AddEntry(text, code);
    m_choices->SelectData(isSide ? row.side : row.openClose);
}

// A key is stored when it is pressed, so only the list has something to commit.
void CDlgPublicQuickOrderKeyEx::EndCellEdit()
{
    const std::optional<int> chosen = m_choices->isHidden() ? std::nullopt : m_choices->GetSelectedData();
    if (m_grid->isAncestorOf(window()->focusWidget()))
        m_grid->setFocus();
    m_keyEdit->hide();
    m_choices->hide();

    if (chosen && m_editColumn == kActionColumn)
        ChangeAction(*chosen);
    else if (chosen)
        (m_editColumn == kSideColumn ? CHotKey::SetSide : CHotKey::SetOpenClose)(kOrderKeys, m_editRow,
                                                                                 static_cast<char>(*chosen));
    ShowRows();
}

void CDlgPublicQuickOrderKeyEx::ChangeAction(int action)
{
    constexpr int kFirstStep = 1;
    HotKeyRow before;
    CHotKey::GetRow(kOrderKeys, m_editRow, before);
    CHotKey::SetAction(kOrderKeys, m_editRow, action);
    if (!ChangesQuantity(action))
        return;

    if (action != before.action)
        CHotKey::SetStepVolume(kOrderKeys, m_editRow, kFirstStep);
    m_grid->viewport()->update();
    CDlgPublicQuickOrderKeyVolume dialog(this, kFirstStep);
    if (dialog.DoModal() == IDOK)
        CHotKey::SetStepVolume(kOrderKeys, m_editRow, dialog.Step());
}

void CDlgPublicQuickOrderKeyEx::OnOutsideClick(POINT point)
{
    // The right and the bottom edge count as inside.
    const QPoint click(point.x, point.y);
    const bool inKeyEdit = m_keyEdit->rect().adjusted(0, 0, 1, 1).contains(m_keyEdit->mapFromGlobal(click));
    if ((m_keyEdit->isVisible() && !inKeyEdit) || (m_choices->isVisible() && !m_choices->Covers(click)))
        EndCellEdit();
}
