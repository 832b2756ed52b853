// The JSON records that trading components hand to each other.
#pragma once

#include <json/value.h>

namespace Zelvo::Interface {

// The trading account that is logged in: an object with "EAccountID", or null when there is none.
using AccountContext = Json::Value;

// {"ExchangeCode", "ContractCode"}, or the same as {"54", "63"}. Each operation that takes one says which
// form it is given.
using ContractKey = Json::Value;

// What goes with an order: "NeedConfirm", "EnableStepPrice" with "AddStepPrice", and the records
// "CancelOrder", "SplitOrder", "Reorder" and "PositionStop" that ZVTConfigI fills in.
using OrderAutoParams = Json::Value;

// An order or a contract: texts under the host's tags. Of a code, the first character counts.
using HostOrderRecord = Json::Value;

namespace Tag {
inline constexpr wchar_t kPriceType[] = L"40";  // code
inline constexpr wchar_t kTimeCondition[] = L"41";
inline constexpr wchar_t kVolumeCondition[] = L"42";
inline constexpr wchar_t kShareholder[] = L"52";
inline constexpr wchar_t kExchange[] = L"54";
inline constexpr wchar_t kContract[] = L"63";
inline constexpr wchar_t kSecurityName[] = L"64";
inline constexpr wchar_t kDirection[] = L"112";  // code
inline constexpr wchar_t kOffset[] = L"117";     // code: open or close
inline constexpr wchar_t kHedge[] = L"119";      // code
inline constexpr wchar_t kCovered[] = L"125";
inline constexpr wchar_t kPrice[] = L"129";  // of a market order, its protection price
inline constexpr wchar_t kVolume[] = L"130";
inline constexpr wchar_t kLastPrice[] = L"138";
inline constexpr wchar_t kTick[] = L"245";
inline constexpr wchar_t kTransferSecurity[] = L"512";
inline constexpr wchar_t kReturnVolume[] = L"607";
inline constexpr wchar_t kTransferVolume[] = L"617";
inline constexpr wchar_t kRepayAmount[] = L"618";
}  // namespace Tag

}  // namespace Zelvo::Interface
