// The records from which the order components carry out automatic cancel, chase, split and stops. Each is
// written member by member, so what the caller has put there stays unless it is overwritten.
#include <cmath>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "kernel/Getters.h"
#include "service/Keys.h"
#include "service/OrderRecord.h"
#include "service/SectionNames.h"
#include "service/TradeCodes.h"
#include "service/ZVTConfigInterface.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

int ToMilliseconds(double seconds)
{
    return SaturateToInt(std::round(seconds * 1000));
}

// A value that is no count is as good as missing.
int FindCount(const Json::Value& section, std::wstring_view key)
{
    try {
        return FindIntRecursive(section, key);
    } catch (const Json::LogicError&) {
        return 0;
    }
}

// `stop` is "StopLoss" or "StopProfit". The trigger is always one tick of the latest price.
void WriteStopPrices(Json::Value& record, const std::string& stop, int storedCode)
{
    constexpr int kCounterparty = '1';
    constexpr int kCounterpartyPlusOne = '2';
    const int code = static_cast<std::uint16_t>(storedCode);
    record[stop + "OrderPriceType"] =
        JsonString(QuickPriceCodeToText(code == kCounterpartyPlusOne ? kCounterparty : code));
    if (code == kCounterpartyPlusOne)
        record[stop + "OrderPriceOffset"] = 1;
    record[stop + "CheckPriceType"] = "最新价";
    record[stop + "CheckPriceCount"] = 1;
}

// False, and nothing is written, when the caller has not decided on this stop itself.
bool CopyCallersStop(Json::Value& record, const OrderAutoParams& params, const wchar_t* flag,
                     std::initializer_list<const wchar_t*> prices)
{
    if (!JsonFind(params, flag))
        return false;
    JsonSlot(record, flag) = FindBoolRecursive(params, flag);
    for (const wchar_t* price : prices)
        JsonSlot(record, price) = FindMemberRecursive(params, price);
    return true;
}

// These two answer whether the stop applies. The order components tell the integer 0 from the real one.
bool WriteStopLoss(Json::Value& record, const Json::Value& distances, double tick)
{
    const double trailing = JsonGetDouble(distances, Key::Product::kTrailing, 0.0);
    const double distance = trailing > 0 ? trailing : JsonGetDouble(distances, Key::Product::kStopLoss, 0.0);
    const bool applies = distance > 0;
    record["AbsoluteStopLoss"] = applies;
    record["StopLossSpread"] = applies ? Json::Value(distance) : Json::Value(0);
    record["FlowPrice"] = trailing > 0 ? Json::Value(tick) : applies ? Json::Value(0) : Json::Value(0.0);
    return applies;
}

bool WriteTakeProfit(Json::Value& record, const Json::Value& distances)
{
    const double distance = JsonGetDouble(distances, Key::Product::kTakeProfit, 0.0);
    const bool applies = distance > 0;
    record["AbsoluteStopProfit"] = applies;
    record["StopProfitSpread"] = applies ? Json::Value(distance) : Json::Value(0);
    return applies;
}

const Json::Value& DistancesOf(const Json::Value& product, const std::wstring& direction)
{
    if (direction != L"0" && direction != L"1")
        return Json::Value::nullSingleton();
    return JsonAt(product, direction == L"0" ? Key::Product::kBuy : Key::Product::kSell);
}

}  // namespace

bool ZVTConfigInterface::GetAutoCancelOrder(const std::wstring& market, OrderAutoParams& params,
                                            const std::wstring& scene)
{
    const bool enabled = Query(GetAutoCancelSectionName(market), scene, false);
    if (enabled)
        GetCancelOrderParam(market, params);
    return enabled;
}

void ZVTConfigInterface::GetCancelOrderParam(const std::wstring& market, OrderAutoParams& params)
{
    const int seconds = Query(GetAutoCancelSectionName(market), Key::Cancel::kSeconds, 5);
    params["CancelOrder"]["TimeOut"] = ToMilliseconds(seconds);
}

void ZVTConfigInterface::GetReorderParam(const std::wstring& market, OrderAutoParams& params)
{
    using namespace Key::Chase;
    const Json::Value section = GetAutoChaseSection(market);
    Json::Value& record = params["Reorder"];
    record["PriceType"] = 2;
    record["LimitPriceType"] = JsonString(QuickPriceCodeToText(FindCount(section, kPriceType)));
    record["LimitPriceOffset"] = FindCount(section, kTicks);
    record["RepeatTotal"] = FindCount(section, kRepeats);
    record["TimeOut"] = ToMilliseconds(FindCount(section, kSeconds));
}

void ZVTConfigInterface::GetSplitOrderParam(const std::wstring& market, OrderAutoParams& params)
{
    using namespace Key::Split;
    const Json::Value section = GetAutoSplitSection(market);
    const bool random = JsonGetInt(section, kType, -1) == 0;
    Json::Value& record = params["SplitOrder"];
    record["Mode"] = random ? 2 : 1;
    record["Parallelism"] = random ? 1 : 2;
    record["TimeSpan"] =
        ToMilliseconds(JsonToDouble(FindMemberRecursive(section, random ? kRandomInterval : kFixedInterval)));
    record["MiniTradeUnitVol"] = 1;
    if (random) {
        record["RandomSplit"]["Threshold"] = FindCount(section, kRandomThreshold);
        record["RandomSplit"]["UpperLimit"] = FindCount(section, kRandomMost);
        record["RandomSplit"]["LowerLimit"] = FindCount(section, kRandomLeast);
    } else {
        record["FixSplit"]["Threshold"] = FindCount(section, kFixedThreshold);
        record["FixSplit"]["Volume"] = FindCount(section, kFixedVolume);
    }
}

bool ZVTConfigInterface::GetPositionStopParam(const AccountContext& context, const std::wstring& market,
                                              OrderAutoParams& params, const HostOrderRecord& order,
                                              const std::wstring& direction)
{
    const auto contracts = GetZVTContractSvc();
    const ContractKey contract = ContractKeyOf(order);
    const auto data = contracts->GetContractData(context, contract);
    if (data.index < 0)
        return false;

    std::wstring productName = GetLeadingNonDigits(TagTextOr(order, Tag::kContract));
    if (GetOptionsDataSvc()->IsOptionContract(data))
        productName += Key::Product::kOptionSuffix;
    Json::Value product;
    GetSectionValue(GetCommonSectionName(market), productName, product, true);
    const Json::Value& distances = DistancesOf(product, direction);
    const Json::Value settings = QuerySection(StopSectionOf(market));
    const double tick = StringToDouble(TagTextOr(order, Tag::kTick, L"1"));

    Json::Value& record = params["PositionStop"];
    WriteStopPrices(record, "StopLoss", JsonGetInt(settings, Key::Stop::kLossOrderPrice, '5'));
    WriteStopPrices(record, "StopProfit", JsonGetInt(settings, Key::Stop::kProfitOrderPrice, '5'));
    record["MiniPriceTick"] = tick;
    const bool stopsLoss = CopyCallersStop(record, params, L"AbsoluteStopLoss", {L"StopLossPrice", L"FlowPrice"}) ||
                           WriteStopLoss(record, distances, tick);
    const bool takesProfit =
        CopyCallersStop(record, params, L"AbsoluteStopProfit", {L"StopProfitPrice", L"Fallback"}) ||
        WriteTakeProfit(record, distances);
    if (!stopsLoss && !takesProfit)
        return false;

    // The close priority is that of futures, whatever the market.
    const bool todayFirst = GetClosePriority(Market::kFutures) == 'y';
    record["OffsetFlag"] = !contracts->IsCloseTodaySeparate(contract) ? "1" : todayFirst ? "6" : "3";
    return true;
}
