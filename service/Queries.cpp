// The typed queries. Their fallbacks are what other components count on when a setting is nowhere, and
// may differ from the defaults of the page that writes the setting.
#include <algorithm>

#include "ZelvoUtility/Exchanges.h"
#include "ZelvoUtility/JsonHelpers.h"
#include "kernel/Getters.h"
#include "service/Keys.h"
#include "service/OrderRecord.h"
#include "service/SectionNames.h"
#include "service/TradeCodes.h"
#include "service/ZVTConfigInterface.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

// The code of the character, 48. The queries that take a side treat every other value as a sale.
constexpr int kBuySide = '0';

// The switches that let an action go without its confirmation. Where no layer has one, as without the
// installation's defaults, the action is confirmed: a component must not skip a confirmation that nobody waived.
constexpr std::wstring_view kWaivers[] = {Key::Order::kNoConfirmation, Key::Order::kCancelNoConfirmation,
                                          Key::Order::kModifyNoConfirmation, Key::Order::kCloseAllNoConfirmation};

// Makes a text of exactly one character: 49 gives "1". A code of 0 gives one null character, not
// an empty text. Only the low 16 bits count.
std::wstring CodeToText(int code)
{
    return {static_cast<wchar_t>(static_cast<std::uint16_t>(code))};
}

// The contract's member in a section of default values.
std::wstring RowNameOf(const ContractKey& contract)
{
    // A contract may come with the host's tags or with the plain names that ContractKeyOf writes.
    // The tag wins where it is present; otherwise the plain name is tried, and empty text results
    // if that is missing too.
    const auto field = [&](const wchar_t* tag, const wchar_t* name) {
        return TagTextOr(contract, JsonFind(contract, tag) ? tag : name);
    };
    const auto contracts = GetZVTContractSvc();
    // Standard arbitrage has one row for each exchange, named by the exchange's display name and
    // the suffix 标准套利. Other contracts share the row of their product code, so contracts of one
    // product have the same defaults.
    if (contracts->IsStandardArbitrage(contract))
        return GetExchangeDisplayName(field(Tag::kExchange, L"ExchangeCode")) + Key::Product::kArbitrageSuffix;
    return contracts->GetProductCode(field(Tag::kContract, L"ContractCode"));
}

}  // namespace

// Section names

std::wstring ZVTConfigInterface::GetOrderSectionName(const std::wstring& market)
{
    return std::wstring(OrderSectionOf(market));
}

std::wstring ZVTConfigInterface::GetStopSectionName(const std::wstring& market)
{
    return std::wstring(StopSectionOf(market));
}

std::wstring ZVTConfigInterface::GetCommonSectionName(const std::wstring& market)
{
    return std::wstring(CommonSectionOf(market));
}

// Order entry in all markets

bool ZVTConfigInterface::GetInvalidDataTip()
{
    return Query(Section::kPublicOrder, Key::PublicOrder::kInvalidDataTip, false);
}

bool ZVTConfigInterface::GetAutoAddWatchListAfterBuy()
{
    return Query(Section::kPublicOrder, Key::PublicOrder::kAddToWatchList, false);
}

bool ZVTConfigInterface::GetSyncQuoteContract()
{
    return Query(Section::kPublicOrder, Key::PublicOrder::kSyncQuote, false);
}

bool ZVTConfigInterface::GetConfirmFollowsOrderButton()
{
    return Query(Section::kPublicOrder, Key::PublicOrder::kConfirmFollowsButton, false);
}

// The argument has no part in the answer; the setting is one for all.
bool ZVTConfigInterface::GetShowMainTradeAfterLogin(int)
{
    return Query(Section::kPublicOrder, Key::PublicOrder::kShowMainAfterLogin, false);
}

bool ZVTConfigInterface::AlwaysFalse()
{
    return false;
}

// Order entry in one market

// The market is the trading engine's for the account, whatever market the order is for.
bool ZVTConfigInterface::QueryAccountOrderSetting(const AccountContext& context, std::wstring_view key, bool fallback)
{
    // Goes from account to market index, from index to name, and from name to section.
    return Query(OrderSectionOf(MarketIndexToName(GetZVTEngineSvc()->GetMarketIndex(context))), key, fallback);
}

// The fallback depends on the key: false for the four waivers, true for other keys. The same
// setting can therefore answer differently here and in its own query. With nothing stored,
// kResetOpen gives true here, while GetResetOpenAfterClose gives false.
bool ZVTConfigInterface::GetOrderSettingBool(const AccountContext& context, const std::wstring& key)
{
    // The list holds string views, so the key is compared by its characters, not by its address.
    const bool waiver = std::ranges::find(kWaivers, key) != std::end(kWaivers);
    return QueryAccountOrderSetting(context, key, !waiver);
}

bool ZVTConfigInterface::GetShowTodayOrdersAfterSend(const std::wstring& market)
{
    return Query(OrderSectionOf(market), Key::Order::kShowTodayOrders, false);
}

bool ZVTConfigInterface::GetResetOpenAfterClose(const std::wstring& market)
{
    return Query(OrderSectionOf(market), Key::Order::kResetOpen, false);
}

// Falls back to true: without a stored choice the price returns to its default after an order.
// GetResetVolumeAfterOrder does the same for the volume.
bool ZVTConfigInterface::GetResetPriceAfterOrder(const std::wstring& market)
{
    return Query(OrderSectionOf(market), Key::Order::kResetPrice, true);
}

bool ZVTConfigInterface::GetResetVolumeAfterOrder(const std::wstring& market)
{
    return Query(OrderSectionOf(market), Key::Order::kResetVolume, true);
}

// Both must hold: the market's switch is on and the order's offset flag is one of 1, 2, y and z.
// An opening order, flag '0', gives false whatever the switch says.
bool ZVTConfigInterface::GetAutoCancelCloseOverAvail(const std::wstring& market, const HostOrderRecord& order)
{
    return Query(OrderSectionOf(market), Key::Order::kCancelCloseOverAvail, false) &&
           IsOneOf(TagCode(order, Tag::kOffset), L"12yz");
}

bool ZVTConfigInterface::GetShowOpenFeeOnBoard(const std::wstring& market)
{
    bool shown = false;
    GetSectionBool(GetOrderSectionName(market), Key::Order::kShowOpenFee, shown, false);
    return shown;
}

bool ZVTConfigInterface::GetTradeReturnPopup(const std::wstring& market)
{
    return Query(OrderSectionOf(market), Key::Order::kTradeReturnPopup, false);
}

bool ZVTConfigInterface::GetAutoCancelSelfTrade(const std::wstring& market)
{
    return Query(OrderSectionOf(market), Key::Order::kCancelSelfTrade, false);
}

// The fallback is an int on purpose: the setting is stored as a number, and 49 becomes the text
// "1" through CodeToText. GetBoardPriceType and GetHotKeyPriceType work the same way.
std::wstring ZVTConfigInterface::GetHedgeType(const std::wstring& market)
{
    return CodeToText(Query(OrderSectionOf(market), Key::Order::kHedgeType, int{'1'}));
}

std::wstring ZVTConfigInterface::GetBoardPriceType(const std::wstring& market)
{
    return CodeToText(Query(OrderSectionOf(market), Key::Order::kBoardPriceType, int{'1'}));
}

int ZVTConfigInterface::GetBoardPriceOffset(const std::wstring& market)
{
    return Query(OrderSectionOf(market), Key::Order::kBoardPriceOffset, 0);
}

std::wstring ZVTConfigInterface::GetHotKeyPriceType(const std::wstring& market)
{
    return CodeToText(Query(OrderSectionOf(market), Key::Order::kHotKeyPriceType, int{'1'}));
}

int ZVTConfigInterface::GetHotKeyPriceOffset(const std::wstring& market)
{
    return Query(OrderSectionOf(market), Key::Order::kHotKeyPriceOffset, 0);
}

// The stored number is reduced to yes or no: 0, negative numbers and a missing setting give false.
bool ZVTConfigInterface::GetQuickReverseType(const std::wstring& market)
{
    return Query(OrderSectionOf(market), Key::Order::kReverseType, 0) > 0;
}

// Returns the character code as a number, so the fallback reaches the caller as 48, not 0.
int ZVTConfigInterface::GetProfitCurrencyType(const std::wstring& market)
{
    return Query(OrderSectionOf(market), Key::Order::kProfitCurrency, int{'0'});
}

// Only two answers leave this method, whatever is stored. 121 ('y') and 50 ('2') give 'y', as does
// a missing setting; 122 ('z'), 0 or an unknown number gives 'z'.
int ZVTConfigInterface::GetClosePriority(const std::wstring& market)
{
    // '2' is the open/close flag 平今.
    return IsOneOf(Query(OrderSectionOf(market), Key::Order::kClosePriority, int{'y'}), L"y2") ? 'y' : 'z';
}

// Has no market argument and reads the futures section, so a value stored for another market has
// no effect here. The answer is a character code, 48 by default.
int ZVTConfigInterface::GetNonTradingTimePreorderTip()
{
    return Query(OrderSectionOf(Market::kFutures), Key::Order::kOutsideHours, int{'0'});
}

// Also taken from the futures section for every caller, but the fallback is the plain number 0,
// not the character '0'.
int ZVTConfigInterface::GetPriceInputMode()
{
    return Query(OrderSectionOf(Market::kFutures), Key::Order::kPriceInputMode, 0);
}

// A character code; without a stored value the caller gets '3', which is 51.
int ZVTConfigInterface::GetStopOrderDefaultValidity(const std::wstring& market)
{
    return Query(StopSectionOf(market), Key::Stop::kValidity, int{'3'});
}

bool ZVTConfigInterface::GetHideInnerBoardOnPopup(const std::wstring& market, int)
{
    return Query(GetTradeUISectionName(market), Key::TradeWindow::kHideInnerBoard, false);
}

bool ZVTConfigInterface::GetDrawingOrderDefaultVolume()
{
    return Query(Section::kDrawing, Key::Drawing::kDefaultVolume, false);
}

// The private option service has precedence. This service's own value is asked for only if that
// service is absent or its GetKeyBool reports failure, so a false that it did find stands and is
// not overridden.
bool ZVTConfigInterface::GetConditionOrderUseQueuePrice()
{
    bool allowed = false;
    const auto options = GetPrivateOptionSvc();
    if (!options || !options->GetKeyBool(Key::kQueuePriceAllowed, false, &allowed, Json::nullValue))
        GetKeyBool(Key::kQueuePriceAllowed, allowed, true);
    return allowed;
}

// Looks up section, row and member: for a product code "rb" and an opening order, the common
// section of the market, then "rb", then 默认开仓手数.
int ZVTConfigInterface::GetDefaultOrderVolume(const std::wstring& market, const ContractKey& contract, bool open)
{
    // Set before the lookup as the answer for a contract without a stored default: 1 lot to open,
    // 0 to close. A caller must be ready for 0.
    int lots = open ? 1 : 0;
    GetOptionInt(
        {GetCommonSectionName(market), RowNameOf(contract), open ? Key::Product::kOpenLots : Key::Product::kCloseLots},
        lots, true);
    return lots;
}

// Option reminders

bool ZVTConfigInterface::GetDeepOutOfMoneyRemind(const std::wstring& market)
{
    return Query(GetRemindSectionName(market), Key::Remind::kOutOfMoney, false);
}

// The fallback 0 names no measure. ConfirmOutOfMoney then measures nothing, its value stays 0, and
// a threshold of 0 or more lets the order pass.
int ZVTConfigInterface::GetDeepOutOfMoneyRemindType(const std::wstring& market)
{
    return Query(GetRemindSectionName(market), Key::Remind::kOutOfMoneyType, 0);
}

// In whole percent: 10 is compared with a measured 10.00, not with 0.10.
int ZVTConfigInterface::GetDeepOutOfMoneyRemindPercent(const std::wstring& market)
{
    return Query(GetRemindSectionName(market), Key::Remind::kOutOfMoneyPercent, 10);
}

// On by default, so where the out-of-the-money reminder is enabled it comes once a day for a
// contract unless the user chose otherwise.
bool ZVTConfigInterface::GetFirstOrderOfDayRemind(const std::wstring& market)
{
    return Query(GetRemindSectionName(market), Key::Remind::kFirstOrderOfDay, true);
}

bool ZVTConfigInterface::GetExpireRemindSwitch(const std::wstring& market)
{
    return Query(GetRemindSectionName(market), Key::Remind::kExpiry, false);
}

// Says nothing about whether the reminder is on. That is GetExpireRemindSwitch, which
// ConfirmExpiry asks first.
int ZVTConfigInterface::GetExpireRemindDays(const std::wstring& market)
{
    return Query(GetRemindSectionName(market), Key::Remind::kExpiryDays, 7);
}

// Forwards to GetExpireRemindDays so that both entries keep giving the same number.
int ZVTConfigInterface::GetExpireRemindDays2(const std::wstring& market)
{
    return GetExpireRemindDays(market);
}

bool ZVTConfigInterface::GetCostNotCoveredRemind(const std::wstring& market)
{
    return Query(GetRemindSectionName(market), Key::Remind::kCostNotCovered, false);
}

// Automatic functions

Json::Value ZVTConfigInterface::GetAutoSplitSection(const std::wstring& market)
{
    // Returned by value, as in the next two methods: a caller that edits the result changes its
    // own copy and not the stored settings.
    return QuerySection(GetAutoSplitSectionName(market));
}

Json::Value ZVTConfigInterface::GetAutoChaseSection(const std::wstring& market)
{
    return QuerySection(GetAutoChaseSectionName(market));
}

Json::Value ZVTConfigInterface::GetAutoCancelSection(const std::wstring& market)
{
    return QuerySection(GetAutoCancelSectionName(market));
}

// Reads the same key as GetAutoChaseSwitch but from the market's custom futures section, so one
// switch can be on while the other is off. Take care to call the one whose section is meant.
bool ZVTConfigInterface::GetFutureAutoChaseSwitch(const std::wstring& market, int, int)
{
    return Query(GetFutureCustomSectionName(market), Key::Chase::kEnabled, false);
}

bool ZVTConfigInterface::GetAutoChaseSwitch(const std::wstring& market, int, int)
{
    return Query(GetAutoChaseSectionName(market), Key::Chase::kEnabled, false);
}

// The securities order board

bool ZVTConfigInterface::GetAutoFollowQuote(const std::wstring& market)
{
    return Query(GetPriceVolumeSectionName(market), Key::PriceVolume::kFollowQuote, false);
}

// Following the quote overrides the stored defaults: the answer is then '1' (49) for both sides.
// Otherwise the side picks the member, '0' for the buy price and every other value for the sell
// price, again with '1' as the fallback.
int ZVTConfigInterface::GetDefaultPriceType(const std::wstring& market, int side)
{
    using namespace Key::PriceVolume;
    if (GetAutoFollowQuote(market))
        return '1';
    return Query(GetPriceVolumeSectionName(market), side == kBuySide ? kBuyPrice : kSellPrice, int{'1'});
}

int ZVTConfigInterface::GetVolumeUnit(const std::wstring& market)
{
    return Query(GetPriceVolumeSectionName(market), Key::PriceVolume::kVolumeUnit, 0);
}

// Empty text and "0" mean different things. Empty says that the volume type for this side is 0, so
// no fixed amount applies, even if one is stored. "0" says that a fixed amount is chosen but none
// is stored.
std::wstring ZVTConfigInterface::GetFixedOrderAmount(const std::wstring& market, int side)
{
    using namespace Key::PriceVolume;
    const std::wstring_view section = GetPriceVolumeSectionName(market);
    if (Query(section, side == kBuySide ? kBuyVolumeType : kSellVolumeType, 0) == 0)
        return {};
    return Query(section, side == kBuySide ? kBuyAmount : kSellAmount, std::wstring(L"0"));
}

// Safety

int ZVTConfigInterface::GetLockScreenMinutes(int, int)
{
    // The switch is not consulted here: minutes can come back while GetLockScreenSwitch says
    // false. Without a stored value the answer is 0. The arguments of the safety queries have no
    // influence, since one section serves all callers.
    return Query(Section::kSafety, Key::Safety::kIdleMinutes, 0);
}

bool ZVTConfigInterface::GetLockScreenSwitch(int, int)
{
    return Query(Section::kSafety, Key::Safety::kIdleLock, false);
}

bool ZVTConfigInterface::GetExitOnUnlockFailure(int)
{
    return Query(Section::kSafety, Key::Safety::kExitOnFailure, false);
}

// Falls back to 5. What happens after the last failure is a separate setting,
// GetExitOnUnlockFailure.
int ZVTConfigInterface::GetUnlockFailureCount(int)
{
    return Query(Section::kSafety, Key::Safety::kAllowedFailures, 5);
}

bool ZVTConfigInterface::GetLockOnMinimize(int)
{
    return Query(Section::kSafety, Key::Safety::kLockOnMinimize, false);
}

// Separate from GetHideAccountBarOnMinimize, which concerns the whole bar; neither query looks at
// the other's switch, so both can be true.
bool ZVTConfigInterface::GetHideNameFundsOnMinimize(int)
{
    return Query(Section::kSafety, Key::Safety::kHideNameAndFunds, false);
}

bool ZVTConfigInterface::GetHideAccountBarOnMinimize(int)
{
    return Query(Section::kSafety, Key::Safety::kHideAccountBar, false);
}

// The number alone does not ask for masking; GetProtectAccount holds the switch. Protection can be
// on while this gives its fallback of 0 digits.
int ZVTConfigInterface::GetMaskDigits(int)
{
    return Query(Section::kSafety, Key::Safety::kMaskDigits, 0);
}

bool ZVTConfigInterface::GetProtectAccount(int)
{
    return Query(Section::kSafety, Key::Safety::kProtectAccount, false);
}

bool ZVTConfigInterface::GetAutoShowLoginWindow(int)
{
    return Query(Section::kSafety, Key::Safety::kAutoShowLogin, false);
}

// False where nothing is stored, so the password is asked for at each trade only after someone has
// turned that on.
bool ZVTConfigInterface::GetVerifyPasswordEachTrade(int)
{
    return Query(Section::kSafety, Key::Safety::kVerifyEachTrade, false);
}
