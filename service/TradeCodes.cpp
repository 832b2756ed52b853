#include "service/TradeCodes.h"

#include "ZelvoUtility/Lookup.h"
#include "service/Keys.h"

using Zelvo::Utility::Lookup;

namespace {

using CodeRow = std::pair<int, const wchar_t*>;

constexpr CodeRow kPriceTypes[] = {
    {'1', L"市价"},
    {'3', L"最优价"},
    {'G', L"五档价"},
    {'a', L"最优5档剩余即撤"},
    {'b', L"最优5档剩余转限"},
    {'c', L"立即成交剩余撤单"},
    {'d', L"全部成交否则撤单"},
    {'e', L"对手方最优"},
    {'f', L"本方最优"},
    {'o', L"市价剩余转限GFD"},
    {'p', L"市价IOC剩余即撤"},
    {'q', L"限价FOK"},
    {'r', L"市价FOK"},
    {'s', L"对手方最优"},
    {'t', L"本方最优"},
    {'u', L"即时成交剩余撤销"},
    {'v', L"最优五档即时成交剩余撤销"},
    {'w', L"全额成交或撤销(深圳)"},
};

constexpr CodeRow kDirections[] = {
    {'0', L"买入"},       {'1', L"卖出"},       {'a', L"融资买入"},   {'b', L"融券卖出"},
    {'c', L"买券还券"},   {'d', L"卖券还款"},   {'e', L"直接还券"},   {'f', L"直接还款"},
    {'g', L"担保品买入"}, {'h', L"担保品卖出"}, {'i', L"担保品划入"}, {'j', L"担保品划出"},
};

constexpr CodeRow kOffsetFlags[] = {
    {'0', L"开仓"},    {'1', L"平仓"},    {'2', L"平今"},     {'3', L"净仓"},     {'4', L"强平"},  {'5', L"平昨"},
    {'6', L"平仓"},    {'7', L"交割"},    {'a', L"开/平"},    {'b', L"开/平今"},  {'c', L"平/开"}, {'d', L"平/平今"},
    {'e', L"平今/开"}, {'f', L"平今/平"}, {'y', L"平今优先"}, {'z', L"平昨优先"},
};

constexpr CodeRow kHedgeFlags[] = {{'1', L"投机"}, {'2', L"套利"}, {'3', L"保值"}};

constexpr std::pair<std::wstring_view, const wchar_t*> kCoveredFlags[] = {{L"0", L"非备兑"}, {L"1", L"备兑"}};

constexpr CodeRow kQuickPrices[] = {
    {'1', L"对手价"},
    {'2', L"对手价超一"},
    {'3', L"对手价超二"},
    {'4', L"挂单价"},
    {'5', L"最新价"},
    {'6', L"市价"},
    {'7', L"即时成交撤销"},
    {'8', L"即时成交剩余转限价"},
    {'9', L"一档剩撤"},
    {'a', L"一档剩转限"},
    {'b', L"五档剩撤"},
    {'c', L"五档剩转限"},
    {'d', L"涨停价"},
    {'e', L"跌停价"},
    {'g', L"止损价"},
    {'h', L"止盈价"},
    {'i', L"停板价"},
    {'j', L"挂单价超一"},
    {'o', L"市价剩余转限价"},
    {'p', L"市价剩余撤销"},
    {'q', L"限价FOK"},
    {'r', L"市价FOK"},
    {'s', L"对手方最优"},
    {'t', L"本方最优"},
    {'u', L"即时成交剩余撤销"},
    {'v', L"最优五档即时成交剩余撤销"},
    {'w', L"全额成交或撤销(深圳)"},
};

struct MarketTexts {
    const wchar_t* name = Market::kFutures;
    const wchar_t* key = L"Future";
};

// A margin-credit account reads the sections of securities.
constexpr std::pair<int, MarketTexts> kMarkets[] = {
    {0, {Market::kSecurities, L"Stock"}},    {5, {Market::kSecurities, L"Credit"}},
    {6, {Market::kStockOptions, L"Option"}}, {7, {Market::kGold, L"Gold"}},
    {9, {Market::kForeign, L"Foreign"}},
};

}  // namespace

std::wstring PriceTypeToText(int code)
{
    return Lookup(kPriceTypes, code, kLimitPriceText);
}

std::wstring CreditDirectionToText(int code)
{
    return Lookup(kDirections, code, L"");
}

std::wstring OffsetFlagToText(int code)
{
    return Lookup(kOffsetFlags, code, L"");
}

std::wstring HedgeFlagToText(int code)
{
    return Lookup(kHedgeFlags, code, L"");
}

std::wstring CoveredFlagToText(const std::wstring& flag)
{
    return Lookup(kCoveredFlags, flag, L"");
}

std::wstring QuickPriceCodeToText(int code)
{
    return Lookup(kQuickPrices, code, L"");
}

std::wstring PriceCodeStringToText(const std::wstring& code)
{
    return QuickPriceCodeToText(CodeOf(code));
}

std::wstring MarketIndexToName(int index)
{
    return Lookup(kMarkets, index).name;
}

std::wstring MarketIndexToKey(int index)
{
    return Lookup(kMarkets, index).key;
}
