/*
 * Edits a copy of one row of default values, either its lots or its stop distances, in one dialog
 * that shows the controls of one mode and hides those of the other. OnInitDialog picks the mode's
 * controls and fills them, the arrows all go through OnDeltaposSpin, and OnOK checks the numbers
 * and puts them into m_row. The caller's own row is untouched until it takes Row() after IDOK.
 */
#include "settings/futures/DlgDefaultValueModify.h"

#include <algorithm>
#include <cfloat>

#include "ZelvoUtility/Numbers.h"
#include "controls/Edit.h"
#include "controls/MessageBox.h"
#include "res/Ids.h"
#include "res/Templates.h"
#include "settings/futures/Products.h"

using namespace Ids::RowEditor;
using namespace Zelvo::Utility;

namespace {

// An order of no lots cannot be sent, so the default opens one at least.
constexpr int kLeastOpenLots = 1;
// As many digits as the edit shows whole, which any row holds.
constexpr int kLotsDigits = 9;
// The largest number of kLotsDigits digits, so typing and arrows end at the same limit. It fits an
// int, which goes up to 2,147,483,647.
constexpr int kMostLots = 999'999'999;

// The pointer to member lets the same loops fill the edits from m_row and read them back into it.
constexpr struct LotsField {
    int labelId;
    int editId;
    int spinId;
    int Lots::*value;
} kLotsFields[] = {
    {IDC_OPEN_LABEL, IDC_OPEN, IDC_OPEN_SPIN, &Lots::open},
    {IDC_CLOSE_LABEL, IDC_CLOSE, IDC_CLOSE_SPIN, &Lots::close},
};

// Distances also has a pullback, which has no entry here, so it leaves the dialog as it came in.
constexpr struct DistanceField {
    int labelId;
    int editId;
    int spinId;
    double Distances::*value;
    const wchar_t* offTick;
    const wchar_t* blank;
} kDistanceFields[] = {
    {IDC_PROFIT_LABEL, IDC_PROFIT, IDC_PROFIT_SPIN, &Distances::takeProfit, L"止盈价差不是该合约最小变动价位的整数倍！",
     L"请输入止盈价差（>=0）！"},
    {IDC_LOSS_LABEL, IDC_LOSS, IDC_LOSS_SPIN, &Distances::stopLoss, L"止损价差不是该合约最小变动价位的整数倍！",
     L"请输入止损价差（>=0）！"},
    {IDC_TRAILING_LABEL, IDC_TRAILING, IDC_TRAILING_SPIN, &Distances::trailing,
     L"浮动价差不是该合约最小变动价位的整数倍！", L"请输入浮动价差（>=0）！"},
};

// A blank or a lone point would be taken as 0.
bool ShowsNumber(const std::wstring& text)
{
    return std::ranges::any_of(text, [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

}  // namespace

CDlgDefaultValueModify::CDlgDefaultValueModify(QWidget* parent, DefaultsMode mode, DefaultValueItem row)
    : CCustomCaption2Dlg(Templates::kRowEditor, parent), m_mode(mode), m_row(std::move(row))
{}

void CDlgDefaultValueModify::OnInitDialog()
{
    const bool lots = m_mode == DefaultsMode::Lots;
    for (const LotsField& field : kLotsFields)
        ShowItems({field.labelId, field.editId, field.spinId}, lots);
    // The step is shown but not read back in OnOK, so the row keeps the one it came with.
    ShowItems({IDC_STEP_LABEL, IDC_STEP}, lots);
    for (const DistanceField& field : kDistanceFields)
        ShowItems({field.labelId, field.editId, field.spinId}, !lots);

    if (lots)
        SetUpLots();
    else
        SetUpDistances();
    Item(lots ? IDC_OPEN : IDC_PROFIT).setFocus();
    Item<CZvEdit2>(lots ? IDC_OPEN : IDC_PROFIT).selectAll();
}

void CDlgDefaultValueModify::SetUpLots()
{
    Item<CZvEdit2>(IDC_STEP).SetInt(m_row.lots.step);
    for (const LotsField& field : kLotsFields) {
        auto& edit = Item<CZvEdit2>(field.editId);
        edit.SetStyle(kEditDigits);
        edit.SetLimitText(kLotsDigits);
        edit.SetInt(m_row.lots.*field.value);
        // The arrows go down to 0 for the open lots too. From 1, a step down shows 0, and leaving
        // the edit or confirming raises it to 1 again.
        On(Item<CZvSpin2>(field.spinId), &CZvSpin2::deltaPos,
           [this, &field](int steps) { OnDeltaposSpin(field.editId, steps, 0, kMostLots); });
    }
    On(Item<CZvEdit2>(IDC_OPEN), &CZvEdit2::focusLost, [this] { OnEnKillfocusOpenLots(); });
    On(Item<CZvEdit2>(IDC_CLOSE), &CZvEdit2::focusLost, [this] { OnEnKillfocusCloseLots(); });
}

// Each lots edit shows, once it is left, the number that the row takes of it: an open below one as 1, a blank
// close as 0.
void CDlgDefaultValueModify::OnEnKillfocusOpenLots()
{
    auto& edit = Item<CZvEdit2>(IDC_OPEN);
    edit.SetInt(std::max(edit.GetInt(), kLeastOpenLots));
}

void CDlgDefaultValueModify::OnEnKillfocusCloseLots()
{
    auto& edit = Item<CZvEdit2>(IDC_CLOSE);
    edit.SetInt(edit.GetInt());
}

void CDlgDefaultValueModify::SetUpDistances()
{
    const PriceSteps steps = FindPriceSteps(m_row.member, m_row.name);
    // Decimals found for the product win over those the row carries. They are captured by value
    // below, as this local is gone when an arrow is clicked, while the tick is a member because
    // OnOK needs it as well.
    const int decimals = steps.decimals.value_or(m_row.priceDecimals);
    m_tick = steps.tick;
    for (const DistanceField& field : kDistanceFields) {
        auto& edit = Item<CZvEdit2>(field.editId);
        edit.SetStyle(kEditDecimal);
        edit.SetText(DoubleToString(m_row.distances.*field.value, decimals));
        On(Item<CZvSpin2>(field.spinId), &CZvSpin2::deltaPos,
           [this, &field, decimals](int ticks) { OnDeltaposSpin(field.editId, ticks * m_tick, decimals, DBL_MAX); });
    }
}

// `change` is in the unit of the edit: a count of lots, or ticks times the tick size. With a tick
// of 0.2, one step up from 1.0 shows 1.2, and two steps down from 0.2 would be -0.2 and show 0.
// The sum is a double, so a step up from 999,999,999 lots is clamped and does not overflow.
void CDlgDefaultValueModify::OnDeltaposSpin(int editId, double change, int decimals, double maximum)
{
    auto& edit = Item<CZvEdit2>(editId);
    edit.SetText(DoubleToString(std::clamp(GetEditDouble(edit) + change, 0.0, maximum), decimals));
    edit.setFocus();
    edit.selectAll();
}

void CDlgDefaultValueModify::OnOK()
{
    if (m_mode == DefaultsMode::Lots) {
        // Enter confirms with the caret still in an edit, which is then shown as it would be once left.
        OnEnKillfocusOpenLots();
        OnEnKillfocusCloseLots();
        for (const LotsField& field : kLotsFields)
            m_row.lots.*field.value = Item<CZvEdit2>(field.editId).GetInt();
        return EndDialog(IDOK);
    }
    for (const DistanceField& field : kDistanceFields) {
        const auto& edit = Item<CZvEdit2>(field.editId);
        const double distance = GetEditDouble(edit);
        // A blank is told apart from a number off the tick, as each has its own message. With a
        // tick of 0.2, 0.5 is 2.5 ticks and is refused. Fields before the refused one are already
        // in m_row, which does no harm: the dialog stays open, and the caller ignores Row()
        // without IDOK.
        if (const bool shown = ShowsNumber(edit.GetText()); !shown || !IsMultipleOfTick(distance, m_tick)) {
            ZVUI_MsgBox(GetSafeHwnd(), shown ? field.offTick : field.blank, kNoticeCaption, 0, MB_ICONINFORMATION);
            return Item(field.editId).setFocus();
        }
        m_row.distances.*field.value = distance;
    }
    EndDialog(IDOK);
}

LRESULT CDlgDefaultValueModify::WindowProc(const WindowMessage& message)
{
    return message.id == WM_DIALOG_PROBE ? 1 : CCustomCaption2Dlg::WindowProc(message);
}
