#include "settings/futures/DefaultValues.h"

#include <algorithm>
#include <cmath>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"
#include "service/Keys.h"

using namespace Key::Product;
using namespace Zelvo::Utility;

namespace {

constexpr wchar_t kName[] = L"合约类别";
constexpr wchar_t kStep[] = L"变动量";
constexpr wchar_t kPullback[] = L"回落";
constexpr wchar_t kOlderOpenLots[] = L"默认手数";

constexpr std::size_t kLongestName = 31;
constexpr std::size_t kLongestCode = 11;

}  // namespace

bool Distances::AnyAbove(double tolerance) const
{
    return std::max({std::abs(takeProfit), std::abs(stopLoss), std::abs(trailing)}) > tolerance;
}

std::wstring DefaultValueItem::Code() const
{
    return member.substr(0, kLongestCode);
}

std::wstring ReadProductName(const Json::Value& product)
{
    return JsonGetString(product, kName).substr(0, kLongestName);
}

Lots ReadLots(const Json::Value& product, const Lots& fallback)
{
    return {JsonGetInt(product, JsonFind(product, kOpenLots) ? kOpenLots : kOlderOpenLots, fallback.open),
            JsonGetInt(product, kCloseLots, fallback.close), JsonGetInt(product, kStep, fallback.step)};
}

Distances ReadDistances(const Json::Value& product, const std::wstring& direction)
{
    const auto read = [&](const wchar_t* key) { return JsonGetDouble(JsonAt(product, direction), key, 0.0); };
    return {read(kTakeProfit), read(kPullback), read(kStopLoss), read(kTrailing)};
}

void WriteLots(Json::Value& section, const DefaultValueItem& row)
{
    Json::Value& product = JsonSlot(section, row.member);
    JsonSlot(product, kOpenLots) = row.lots.open;
    JsonSlot(product, kCloseLots) = row.lots.close;
    JsonSlot(product, kStep) = row.lots.step;
    product.removeMember(ToUtf8(kOlderOpenLots));
}

void WriteDistances(Json::Value& section, const DefaultValueItem& row)
{
    Json::Value& side = JsonSlot(JsonSlot(section, row.member), row.direction);
    JsonSlot(side, kTakeProfit) = row.distances.takeProfit;
    JsonSlot(side, kStopLoss) = row.distances.stopLoss;
    JsonSlot(side, kTrailing) = row.distances.trailing;
}
