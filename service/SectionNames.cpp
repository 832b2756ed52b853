#include "service/SectionNames.h"

#include "ZelvoUtility/Lookup.h"
#include "service/Keys.h"

using Zelvo::Utility::Lookup;

namespace {

using Row = std::pair<std::wstring_view, std::wstring_view>;

constexpr Row kOrder[] = {
    {Market::kFutures, L"期货下单设置"},
    {Market::kSecurities, L"证券下单设置"},
    {Market::kGold, L"黄金下单设置"},
    {Market::kForeign, L"外盘下单设置"},
    {Market::kStockOptions, L"个股期权交易下单设置"},
    {Market::kArbitrage, L"套利下单设置"},
};

constexpr Row kFutureCustom[] = {
    {Market::kFutures, L"期货交易个性设置"},
};

constexpr Row kRemind[] = {
    {Market::kFutures, L"期货交易个性设置"},
    {Market::kStockOptions, L"个股期权交易下单设置"},
};

constexpr Row kAutoSplit[] = {
    {Market::kFutures, L"期货交易自动拆单设置"},
    {Market::kSecurities, L"证券交易自动拆单设置"},
    {Market::kStockOptions, L"个股期权交易自动拆单设置"},
    {Market::kArbitrage, L"套利交易自动拆单设置"},
};

constexpr Row kAutoChase[] = {
    {Market::kFutures, L"期货交易自动追单设置"},
    {Market::kStockOptions, L"个股期权交易自动追单设置"},
    {Market::kArbitrage, L"套利交易自动追单设置"},
};

constexpr Row kAutoCancel[] = {
    {Market::kFutures, L"期货交易自动撤单设置"},
    {Market::kStockOptions, L"个股期权交易自动撤单设置"},
    {Market::kArbitrage, L"套利交易自动撤单设置"},
};

// The odd word order of 个股期权 is how stored documents have it.
constexpr Row kStop[] = {
    {Market::kFutures, L"期货交易止损止盈设置"},
    {Market::kGold, L"黄金交易止损止盈设置"},
    {Market::kForeign, L"外盘交易止损止盈设置"},
    {Market::kStockOptions, L"个股期权止损交易止盈设置"},
};

constexpr Row kCommon[] = {
    {Market::kFutures, L"期货交易常用参数设置"},
    {Market::kSecurities, L"证券交易常用参数设置"},
    {Market::kGold, L"黄金交易常用参数设置"},
    {Market::kForeign, L"外盘交易常用参数设置"},
    {Market::kStockOptions, L"个股期权交易常用参数设置"},
};

constexpr Row kTradeUI[] = {
    {Market::kFutures, L"期货交易界面设置"},
    {Market::kSecurities, L"证券交易界面设置"},
    {Market::kGold, L"黄金交易界面设置"},
    {Market::kForeign, L"外盘交易界面设置"},
    {Market::kStockOptions, L"个股期权交易界面设置"},
    {Market::kArbitrage, L"套利交易界面设置"},
};

constexpr Row kPriceVolume[] = {
    {Market::kSecurities, L"证券价量设置"},
};

}  // namespace

std::wstring_view OrderSectionOf(std::wstring_view market)
{
    return Lookup(kOrder, market);
}

std::wstring_view GetFutureCustomSectionName(std::wstring_view market)
{
    return Lookup(kFutureCustom, market);
}

std::wstring_view GetRemindSectionName(std::wstring_view market)
{
    return Lookup(kRemind, market);
}

std::wstring_view GetAutoSplitSectionName(std::wstring_view market)
{
    return Lookup(kAutoSplit, market);
}

std::wstring_view GetAutoChaseSectionName(std::wstring_view market)
{
    return Lookup(kAutoChase, market);
}

std::wstring_view GetAutoCancelSectionName(std::wstring_view market)
{
    return Lookup(kAutoCancel, market);
}

std::wstring_view StopSectionOf(std::wstring_view market)
{
    return Lookup(kStop, market);
}

std::wstring_view CommonSectionOf(std::wstring_view market)
{
    return Lookup(kCommon, market);
}

std::wstring_view GetTradeUISectionName(std::wstring_view market)
{
    return Lookup(kTradeUI, market);
}

std::wstring_view GetPriceVolumeSectionName(std::wstring_view market)
{
    return Lookup(kPriceVolume, market);
}
