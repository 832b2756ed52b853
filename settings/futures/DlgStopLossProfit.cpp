/*
 * Describes the page's controls in tables of fields, which the constructor hands to the form. Each
 * load first settles which order prices the lists may offer and then lets the base class fill the
 * controls. Saving gathers the controls into a fresh section, logs it and writes it if its title
 * belongs to a market.
 */
#include "settings/futures/DlgStopLossProfit.h"

#include "controls/Edit.h"
#include "kernel/Getters.h"
#include "res/Ids.h"
#include "res/Templates.h"
#include "service/Keys.h"
#include "service/SectionNames.h"
#include "settings/page/HostCalls.h"

using namespace Ids::Stop;

namespace {

// The codes are character values that are saved as numbers: '4' is stored as 52 and 'i' as 105.
constexpr int kQueuePrice = '4';
constexpr int kPriceLimit = 'i';
constexpr int kForTheDay = '3';
constexpr int kUntilTriggered = '5';

constexpr Choice kTriggers[] = {{'5'}, {'1'}};
constexpr Choice kOrderPrices[] = {{'1'}, {'2'}, {kQueuePrice}, {kPriceLimit}};
constexpr Choice kValidities[] = {{kForTheDay, L"当日有效"}, {kUntilTriggered, L"触发前永远有效"}};

// A missing key and an unlisted number can end differently. With no stored validity the list shows
// kUntilTriggered, but an unknown number shows the first choice, kForTheDay.
constexpr ChoiceField kLists[] = {
    {IDC_LOSS_TRIGGER, L"触发止损的价格类型", '5', kTriggers},
    {IDC_LOSS_ORDER, Key::Stop::kLossOrderPrice, '1', kOrderPrices, Unlisted::IsNotSaved},
    {IDC_PROFIT_TRIGGER, L"触发止盈的价格类型", '1', kTriggers},
    {IDC_PROFIT_ORDER, Key::Stop::kProfitOrderPrice, '1', kOrderPrices, Unlisted::IsNotSaved},
    {IDC_VALIDITY, Key::Stop::kValidity, kUntilTriggered, kValidities},
};

constexpr wchar_t kLossCount[] = L"触发止损的笔数";
constexpr wchar_t kLossTicks[] = L"触发止损时委托价格调整价位";
constexpr wchar_t kProfitCount[] = L"触发止盈的笔数";
constexpr wchar_t kProfitTicks[] = L"触发止盈时委托价格调整价位";

constexpr SpinField kNumbers[] = {
    {IDC_LOSS_COUNT, IDC_LOSS_COUNT_SPIN, kLossCount, 2, {1, 9999}, kEditUnsigned, kLossCount, L"笔"},
    {IDC_LOSS_TICKS, IDC_LOSS_TICKS_SPIN, kLossTicks, 2, {-9999, 9999}, kEditSigned, kLossTicks, L"个价位"},
    {IDC_PROFIT_COUNT, IDC_PROFIT_COUNT_SPIN, kProfitCount, 2, {1, 9999}, kEditUnsigned, kProfitCount, L"笔"},
    {IDC_PROFIT_TICKS, IDC_PROFIT_TICKS_SPIN, kProfitTicks, 2, {-9999, 9999}, kEditSigned, kProfitTicks, L"个价位"},
};

constexpr CheckField kCancelFirst = {IDC_CANCEL_FIRST, L"止损止盈先撤销该合约平仓挂单在止损止盈", true};

}  // namespace

CDlgStopLossProfit::CDlgStopLossProfit(QWidget* parent, PageEnvironment& environment)
    : CMarketPage(Templates::kStop, parent, environment)
{
    m_form.Add(kLists);
    m_form.Add(kNumbers);
    // Where it is left out, the switch is neither loaded nor stored by the form.
    if (!IsRestrictedVariant())
        m_form.Add(kCancelFirst);
}

bool CDlgStopLossProfit::ShowHelp()
{
    return OpenHelpLink(L"止损止盈单使用帮助说明链接");
}

void CDlgStopLossProfit::LoadSettings(bool restore)
{
    const bool queuePriceAllowed = Zelvo::Kernel::GetZVTConfigSvc()->GetConditionOrderUseQueuePrice();
    for (const int list : {IDC_LOSS_ORDER, IDC_PROFIT_ORDER}) {
        // Passing the condition, rather than calling only when it holds, also lifts a withholding
        // that an earlier load had set.
        m_form.Withhold(list, kQueuePrice, !queuePriceAllowed);
        m_form.Withhold(list, kPriceLimit, IsFor(Market::kForeign));
    }
    // Has to follow the withholding, because the lists are rebuilt only during the load.
    CMarketPage::LoadSettings(restore);
}

void CDlgStopLossProfit::SaveSettings()
{
    // Starts empty, so an order price list without a selection leaves its key out of the section.
    Json::Value section;
    m_form.Store(section);
    ChangeLogRecord(L"止损止盈设置 - " + m_title, section);
    WriteSectionIfCurrent(section);
}

std::wstring CDlgStopLossProfit::TitleFor(std::wstring_view market) const
{
    // The page serves securities too, although the service builds no stop from their section.
    return std::wstring(market == Market::kSecurities ? L"证券交易止损止盈设置" : StopSectionOf(market));
}
