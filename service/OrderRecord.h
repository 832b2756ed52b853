// Reading the tags of an order or a contract. A number or a boolean reads as its text, so that the limits
// and the warnings see the very order that the confirmation shows.
#pragma once

#include <string>
#include <string_view>

#include "ZelvoInterface/TradeRecords.h"

namespace Tag = Zelvo::Interface::Tag;

// Empty for a missing tag. Throws Json::LogicError for an array or an object.
std::wstring TagText(const Zelvo::Interface::HostOrderRecord& record, std::wstring_view tag);

// `fallback` for a missing tag, an array or an object.
std::wstring TagTextOr(const Zelvo::Interface::HostOrderRecord& record, std::wstring_view tag,
                       std::wstring_view fallback = {});

// 0 where there is none.
int TagCode(const Zelvo::Interface::HostOrderRecord& record, std::wstring_view tag);
double TagNumber(const Zelvo::Interface::HostOrderRecord& record, std::wstring_view tag);

// {"ExchangeCode", "ContractCode"} of the record.
Zelvo::Interface::ContractKey ContractKeyOf(const Zelvo::Interface::HostOrderRecord& record);
