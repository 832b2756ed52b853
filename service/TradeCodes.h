// The texts of the one-character codes in orders and settings. A code that is not known gives the empty
// text unless a comment says otherwise.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

inline constexpr wchar_t kLimitPriceText[] = L"限价";

// The code that a text starts with; 0 for the empty text.
constexpr int CodeOf(std::wstring_view text)
{
    return text.empty() ? 0 : text.front();
}

constexpr bool IsOneOf(int code, std::wstring_view codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// An order's price type; 限价 for every code without a text of its own.
std::wstring PriceTypeToText(int code);
std::wstring CreditDirectionToText(int code);
std::wstring OffsetFlagToText(int code);
std::wstring HedgeFlagToText(int code);
std::wstring CoveredFlagToText(const std::wstring& flag);

// The price types that settings store.
std::wstring QuickPriceCodeToText(int code);
std::wstring PriceCodeStringToText(const std::wstring& code);

// Of the trading engine's market index. An unknown one counts as futures.
std::wstring MarketIndexToName(int index);
std::wstring MarketIndexToKey(int index);
