// The sections that exist once for each market. A market that has none of a family gives the empty name.
#pragma once

#include <string_view>

std::wstring_view OrderSectionOf(std::wstring_view market);
std::wstring_view StopSectionOf(std::wstring_view market);
std::wstring_view CommonSectionOf(std::wstring_view market);

std::wstring_view GetFutureCustomSectionName(std::wstring_view market);
std::wstring_view GetRemindSectionName(std::wstring_view market);
std::wstring_view GetAutoSplitSectionName(std::wstring_view market);
std::wstring_view GetAutoChaseSectionName(std::wstring_view market);
std::wstring_view GetAutoCancelSectionName(std::wstring_view market);
std::wstring_view GetTradeUISectionName(std::wstring_view market);
std::wstring_view GetPriceVolumeSectionName(std::wstring_view market);
