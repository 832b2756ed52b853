/*
 * Edits the order settings for futures: confirmations, price types, price offsets, closing
 * priority and what happens to orders outside trading hours. Tables tie each control to its key
 * and fallback, and m_form, filled in the constructor, loads and stores them all. Turning on a
 * switch that skips a confirmation is guarded by the warnings in kRisks, and choosing automatic
 * conversion brings up a notice. SaveSettings writes over the stored section, so keys without a
 * control stay in it.
 */
#include "settings/futures/DlgFutureInsertOrderSet.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"
#include "controls/ComboBox.h"
#include "controls/Dpi.h"
#include "controls/Edit.h"
#include "controls/MessageBox.h"
#include "kernel/Getters.h"
#include "kernel/Paragraphs.h"
#include "res/Ids.h"
#include "res/Templates.h"
#include "service/Keys.h"
#include "service/SectionNames.h"
#include "settings/page/HostCalls.h"
#include "settings/page/RiskWarning.h"

using namespace Ids::FutureOrder;
using namespace Key::Order;
using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

// The last value is the fallback. It is false for the four switches that skip a confirmation, so
// confirmations stay on until the user turns them off.
constexpr CheckField kSwitches[] = {
    {IDC_RESET_OPEN, kResetOpen, true},
    {IDC_CANCEL_CLOSE_OVER_AVAIL, kCancelCloseOverAvail, true},
    {IDC_CANCEL_SELF_TRADE, kCancelSelfTrade, true},
    {IDC_RESET_PRICE, kResetPrice, true},
    {IDC_RESET_VOLUME, kResetVolume, true},
    {IDC_SHOW_OPEN_FEE, kShowOpenFee, true},
    {IDC_SPLIT_OVER_LIMIT, L"单笔委托数量大于交易限制时自动拆单", false},
    {IDC_SHOW_CONDITION_ORDERS, L"下条件单后自动跳转至条件单查询页", true},
    {IDC_ORDER_UNCONFIRMED, kNoConfirmation, false},
    {IDC_CANCEL_UNCONFIRMED, kCancelNoConfirmation, false},
    {IDC_MODIFY_UNCONFIRMED, kModifyNoConfirmation, false},
    {IDC_CLOSE_UNCONFIRMED, kCloseAllNoConfirmation, false},
};

constexpr RadioField kRadios[] = {
    {IDC_TODAY_FIRST, IDC_OLDER_FIRST, kClosePriority, 'y', 'z'},
    {IDC_INPUT_USUAL, IDC_INPUT_QUICK, kPriceInputMode, 0, 1},
    {IDC_CLOSE_FIRST, IDC_OPEN_FIRST, kReverseType, 0, 1},
};

// The character '2', whose code is 50, and not the number 2. The handler compares it with the data
// of the selected entry.
constexpr int kAlwaysConvert = '2';
// The order shown is not the order of the codes: the second entry carries '2' and the third '1'. A
// position in the list must not be taken for the stored value.
constexpr Choice kOutsideHoursChoices[] = {
    {'0', L"提示是否转为云开盘触发单"}, {kAlwaysConvert, L"自动转为云开盘触发单"}, {'1', L"不转为云开盘触发单"}};
// The first three codes are the same in both lists, but 'd' and 'e' belong to the board and 'i' to
// the quick orders, so the lists cannot be shared.
constexpr Choice kBoardPrices[] = {{'1'}, {'5'}, {'4'}, {'d'}, {'e'}};
constexpr Choice kQuickPrices[] = {{'1'}, {'5'}, {'4'}, {'i'}};
constexpr Choice kHedgeTypes[] = {{'1', L"投机"}, {'3', L"保值"}};

constexpr ChoiceField kLists[] = {
    {IDC_OUTSIDE_HOURS, kOutsideHours, '0', kOutsideHoursChoices},
    {IDC_BOARD_PRICE, kBoardPriceType, '1', kBoardPrices},
    {IDC_QUICK_PRICE, kHotKeyPriceType, '1', kQuickPrices},
};

constexpr Range kTicks = {-100, 100};
constexpr SpinField kAdjustments[] = {
    {IDC_BOARD_TICKS, IDC_BOARD_TICKS_SPIN, kBoardPriceOffset, 0, kTicks, kSpinSigned, L"下单板下单超价", L"个价位"},
    {IDC_QUICK_TICKS, IDC_QUICK_TICKS_SPIN, kHotKeyPriceOffset, 0, kTicks, kSpinSigned, L"快捷下单超价", L"个价位"},
};

// Has an entry for each of the four switches in kSwitches that skip a confirmation. A new switch
// of that kind needs one here too.
constexpr RiskSwitch kRisks[] = {
    {IDC_ORDER_UNCONFIRMED, L"启动「下单板下单无需确认」后，点击下单板下单按钮时将跳过二次确认，委托直接提交。",
     L"1、操作前请仔细核对合约名称、价格、数量等下单参数；",
     L"2、因参数设置错误、误触按钮等失误造成的损失，由用户自行承担。"},
    {IDC_CLOSE_UNCONFIRMED, L"启动「快捷平仓无需确认」后，点击快捷平仓按钮时将跳过二次确认，平仓委托直接提交。",
     L"1、点击快捷平仓按钮前，请仔细核对所选持仓信息；", L"2、因选错持仓、误触按钮等失误造成的损失，由用户自行承担。"},
    {IDC_CANCEL_UNCONFIRMED, L"启动「撤单无需确认」后，执行撤单操作时将跳过二次确认，撤单委托直接提交。",
     L"1、操作前请仔细核对待撤销的委托信息；", L"2、因选错委托、误触按钮等失误造成的损失，由用户自行承担。"},
    {IDC_MODIFY_UNCONFIRMED, L"启动「改单无需确认」后，执行改单操作时将跳过二次确认，改单委托直接提交。",
     L"1、进行改单操作前，请仔细核对原委托以及修改后的价格和数量；",
     L"2、因参数设置错误、误触按钮等失误造成的损失，由用户自行承担。"},
};

constexpr wchar_t kConversionHeading[] = L"非交易时间段下单自动转为云开盘触发单功能提示：";
constexpr wchar_t kConversionNotes[] =
    L"1、非交易时间段下单所转的云开盘触发单包含集合竞价时间段。\r\n\t\t\t\t\t\t"
    L"2、云条件单暂不支持FOK/FAK/GIS指令，转云开盘触发单后系统会自动取消当前已设置的FOK/FAK/GIS指令。\r\n\t\t\t\t\t\t"
    L"3、云条件单暂不支持平今指令，转云开盘触发单后系统会自动将当前已设置的平今指令转为平仓（平今优先）指令。\r\n\t\t\t"
    L"\t\t\t"
    L"4、转为云开盘触发单后，系统会自动带入交易参数设置中的自动止损止盈参数，但不会带入自动追单/自动撤单参数。";

// Loading and saving both take the name from here, so they cannot drift to different sections.
std::wstring SectionName()
{
    return std::wstring(OrderSectionOf(Market::kFutures));
}

}  // namespace

CDlgFutureInsertOrderSet::CDlgFutureInsertOrderSet(QWidget* parent, PageEnvironment& environment)
    : ParamSettingDlg(Templates::kFutureOrder, parent, environment)
{
    m_form.Add(kSwitches);
    m_form.Add(kRadios);
    m_form.Add(kLists);
    m_form.Add(kAdjustments);
    // In the restricted variant these two fields are not given to m_form, so saving leaves their
    // stored values alone.
    if (IsRestrictedVariant()) {
        ShowItems({IDC_HEDGE_LABEL, IDC_HEDGE}, false);
    } else {
        m_form.Add(ChoiceField{IDC_HEDGE, kHedgeType, '1', kHedgeTypes});
        m_form.Add(CheckField{IDC_SHOW_TODAY_ORDERS, kShowTodayOrders, false});
    }
    GuardWithWarnings(*this, kRisks);
    On(Item<CZvComboBox2>(IDC_OUTSIDE_HOURS), &CZvComboBox2::selectionChanged, [this] { OnOutsideHoursChanged(); });
}

void CDlgFutureInsertOrderSet::LoadSettings(bool restore)
{
    m_form.Load(SectionToShow(SectionName(), restore));
}

void CDlgFutureInsertOrderSet::SaveSettings()
{
    // Read first and then overlaid, as a section started empty would lose the keys that no control
    // here holds.
    Json::Value section = ReadSection(SectionName());
    m_form.Store(section);
    ChangeLogRecord(L"期货下单参数设置", section, GetZVTEngineSvc()->GetContext());
    WriteSection(SectionName(), section);
    // Some entries report the first radio of a pair and some the second: jysz15 is 1 for
    // IDC_INPUT_USUAL, jysz17 is 1 for IDC_OPEN_FIRST. jysz19 goes order, cancel, close, modify,
    // so "1|0|0|0|" means that only orders skip the confirmation.
    ReportUsage({
        {L"jysz12", IsChecked(IDC_CANCEL_CLOSE_OVER_AVAIL)},
        {L"jysz13", IsChecked(IDC_CANCEL_SELF_TRADE)},
        {L"jysz14", IsChecked(IDC_SPLIT_OVER_LIMIT)},
        {L"jysz15", IsChecked(IDC_INPUT_USUAL)},
        {L"jysz16", JsonGetInt(section, kBoardPriceType, 0)},
        {L"jysz17", IsChecked(IDC_OPEN_FIRST)},
        {L"jysz18", IsChecked(IDC_OLDER_FIRST)},
        {L"jysz19", FormatString(L"%d|%d|%d|%d|", IsChecked(IDC_ORDER_UNCONFIRMED), IsChecked(IDC_CANCEL_UNCONFIRMED),
                                 IsChecked(IDC_CLOSE_UNCONFIRMED), IsChecked(IDC_MODIFY_UNCONFIRMED))},
    });
}

void CDlgFutureInsertOrderSet::OnOutsideHoursChanged()
{
    if (Item<CZvComboBox2>(IDC_OUTSIDE_HOURS).GetSelectedData() != kAlwaysConvert)
        return;
    const ParagraphStyle style = {ScaleYValue(14), L"宋体"};
    Json::Value paragraphs;
    paragraphs.append(style.Make(kConversionHeading));
    paragraphs.append(style.Make(kConversionNotes, RGB(0xFF, 0x32, 0x32)));
    // The answer is not looked at: the box informs, and the choice stays as selected.
    ZVUI_MsgBoxEx(GetSafeHwnd(), paragraphs, kNoticeCaption, MB_TOPMOST | MB_ICONQUESTION, {});
}
