// The check before an order is sent, and the limits of securities orders.
#include <algorithm>
#include <string_view>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/JsonText.h"
#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "controls/MessageBox.h"
#include "kernel/Getters.h"
#include "service/Confirmation.h"
#include "service/Keys.h"
#include "service/OrderRecord.h"
#include "service/TradeCodes.h"
#include "service/ZVTConfigInterface.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

// The amount and the volume are limited in units of 万.
constexpr std::int64_t kLimitUnit = 10000;

void LogStep(const AccountContext& context, const std::wstring& market, std::wstring_view outcome = {})
{
    constexpr std::wstring_view kTitle = L"CZVTConfigFunc::InsertOrderFrontConfigWork,";
    if (const auto log = GetLogSvc()) {
        std::wstring title;
        title.reserve(kTitle.size() + market.size() + outcome.size());
        title.append(kTitle).append(market).append(outcome);
        log->WriteOperationLog(Zelvo::Interface::kLogOrder, context, title, L"", kLogModule);
    }
}

// The markets that a check may be asked for. Any other text, a misspelt one too, is none of them.
constexpr std::wstring_view kMarkets[] = {Market::kFutures, Market::kSecurities,   Market::kGold,
                                          Market::kForeign, Market::kStockOptions, Market::kArbitrage};

bool IsKnownMarket(const std::wstring& market)
{
    return std::ranges::find(kMarkets, market) != std::end(kMarkets);
}

// A confirmation that is asked for is never skipped for a market that the check does not know: the order is
// refused, and the log names the market as it was given, quoted so that a blank or an empty text can be seen.
bool RefuseUnknownMarket(const AccountContext& context, const std::wstring& market)
{
    if (const auto log = GetLogSvc())
        log->WriteOperationLog(Zelvo::Interface::kLogOrder, context, L"未知的下单市场，委托被拒绝",
                               JsonToCompactText(JsonString(market)), kLogModule);
    return false;
}

// Always false, which is the answer of the check that warns.
bool Refuse(const std::wstring& warning)
{
    ZVUI_MsgBox(0, warning, kNoticeCaption, 0, MB_TOPMOST | MB_ICONQUESTION);
    return false;
}

std::int64_t VolumeOf(const HostOrderRecord& order)
{
    return StringToInt64(TagTextOr(order, Tag::kVolume));
}

}  // namespace

bool ZVTConfigInterface::InsertOrderFrontConfigWork(const std::wstring& market, const AccountContext& context,
                                                    const HostOrderRecord& order, const OrderAutoParams& orderParams,
                                                    HWND parent, bool force)
{
    LogStep(context, market);
    // An order that needs no confirmation is held against no limit either. Only a switch that is found and on
    // lets it go so: one found nowhere, as when the installation's defaults could not be read, is off.
    if (!force && !JsonGetBool(orderParams, L"NeedConfirm", false) &&
        QueryAccountOrderSetting(context, Key::Order::kNoConfirmation, false))
        return true;

    if (!IsKnownMarket(market))
        return RefuseUnknownMarket(context, market);
    if (market == Market::kSecurities && !CheckSecuritiesOrder(market, order))
        return false;
    if (market == Market::kFutures || market == Market::kStockOptions) {
        if (!CheckOptionConfirm(market, context, order, parent))
            return false;
        LogStep(context, market, L",CheckOptionConfirm,OK");
    }
    return ConfirmInsertOrder(context, market, order, orderParams, parent);
}

bool ZVTConfigInterface::CheckSecuritiesOrder(const std::wstring& market, const HostOrderRecord& order)
{
    if (!CheckOrderVolume(market, order) || !CheckOrderAmount(market, order))
        return false;

    const double price = TagNumber(order, Tag::kPrice);
    const double lastPrice = TagNumber(order, Tag::kLastPrice);
    const int direction = TagCode(order, Tag::kDirection);
    if (IsEqualDouble(price, 0.0))
        return true;  // a market order has no price to check
    if (IsOneOf(direction, L"0ag"))
        return CheckBuyPrice(market, price, lastPrice);
    return !IsOneOf(direction, L"1bh") || CheckSellPrice(market, price, lastPrice);
}

std::optional<int> ZVTConfigInterface::FindLimit(const std::wstring& market, const std::wstring& key)
{
    int limit = 0;
    return GetSectionInt(GetOrderSectionName(market), key, limit, true) ? std::optional(limit) : std::nullopt;
}

bool ZVTConfigInterface::CheckBuyPrice(const std::wstring& market, double price, double lastPrice)
{
    // Rounding may put a price that is just at the limit above it, which errs on the safe side.
    const std::optional<int> percent = FindLimit(market, Key::Order::kBuyPriceLimit);
    if (percent && lastPrice > 1e-5 && (price / lastPrice - 1.0) * 100.0 > *percent)
        return Refuse(
            FormatString(L"您的买入价(%.2f)大于最新价(%.2f)的%d%%，请检查参数设置!", price, lastPrice, *percent));
    return true;
}

bool ZVTConfigInterface::CheckSellPrice(const std::wstring& market, double price, double lastPrice)
{
    const std::optional<int> percent = FindLimit(market, Key::Order::kSellPriceLimit);
    if (percent && lastPrice >= 1e-4 && (1.0 - *percent / 100.0) * lastPrice > price)
        return Refuse(
            FormatString(L"您的卖出价(%.2f)小于最新价(%.2f)的%d%%，请检查参数设置!", price, lastPrice, *percent));
    return true;
}

bool ZVTConfigInterface::CheckOrderAmount(const std::wstring& market, const HostOrderRecord& order)
{
    const std::optional<int> limit = FindLimit(market, Key::Order::kAmountLimit);
    const double amount = static_cast<double>(VolumeOf(order)) * TagNumber(order, Tag::kPrice);
    if (limit && amount > static_cast<double>(*limit * kLimitUnit))
        return Refuse(FormatString(L"单笔委托金额超过上限（%d万），请检查参数设置!", *limit));
    return true;
}

bool ZVTConfigInterface::CheckOrderVolume(const std::wstring& market, const HostOrderRecord& order)
{
    const std::optional<int> limit = FindLimit(market, Key::Order::kVolumeLimit);
    if (limit && VolumeOf(order) > *limit * kLimitUnit)
        return Refuse(FormatString(L"单笔委托数量超过上限（%d万股），请检查参数设置!", *limit));
    return true;
}
