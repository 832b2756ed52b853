#include "service/Tips.h"

#include <cmath>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "kernel/Paragraphs.h"

using namespace Zelvo::Utility;

namespace {

constexpr COLORREF kTipColor = RGB(0xF4, 0x2C, 0x2C);

int Count(const Json::Value& record, std::wstring_view name)
{
    return SaturateToInt(JsonToDouble(JsonAt(record, name)));
}

double Seconds(const Json::Value& record, std::wstring_view name)
{
    return Count(record, name) / 1000.0;
}

// Whole per cent, rounded down. 0.29 times 100 is a hair below 29.
int Percent(double rate)
{
    return SaturateToInt(rate * 100 + std::copysign(1e-9, rate));
}

// Each gives the empty text when it has nothing to say.

std::wstring StepPriceLine(const Json::Value& params, const Json::Value&)
{
    if (!JsonGetBool(params, L"EnableStepPrice", false))
        return {};
    return FormatString(L"注：已开启超价功能，本次委托价格已按设置调整 %d 个价位", Count(params, L"AddStepPrice"));
}

std::wstring CancelLine(const Json::Value& params, const Json::Value&)
{
    const Json::Value* cancel = JsonFind(params, L"CancelOrder");
    return cancel ? FormatString(L"启用自动撤单,%.2f秒未成交则撤单", Seconds(*cancel, L"TimeOut")) : L"";
}

std::wstring SplitLine(const Json::Value& params, const TipOptions& options)
{
    if (JsonGetBool(options, L"EnableSplitOrderTip", false))
        return L"已开启“单笔委托数量大于交易限制时自动拆单”，软件将按合约单笔委托数上限进行拆单。";

    const Json::Value& split = JsonAt(params, L"SplitOrder");
    const double interval = Seconds(split, L"TimeSpan");
    if (const Json::Value* form = JsonFind(split, L"RandomSplit")) {
        return FormatString(L"启用自动随机拆单，下单手数大于 %d 手时,以最少 %d 手，最多 %d 手随机拆分，间隔 %.2f 秒",
                            Count(*form, L"Threshold"), Count(*form, L"LowerLimit"), Count(*form, L"UpperLimit"),
                            interval);
    }
    if (const Json::Value* form = JsonFind(split, L"FixSplit")) {
        return FormatString(L"启用自动固定拆单，下单手数大于 %d 手时，以每单 %d 手拆分 ", Count(*form, L"Threshold"),
                            Count(*form, L"Volume"));
    }
    if (const Json::Value* form = JsonFind(split, L"ScaleSplit")) {
        return FormatString(L"启用自动比例拆单，下单手数大于 %d 手时，以每次委托总量的 %d%% 进行拆分，间隔 %.2f 秒 ",
                            Count(*form, L"Threshold"), Percent(JsonToDouble(JsonAt(*form, L"Rate"))), interval);
    }
    return {};
}

std::wstring ChaseLine(const Json::Value& params, const Json::Value&)
{
    const Json::Value* chase = JsonFind(params, L"Reorder");
    if (!chase)
        return {};
    return FormatString(L"启用自动追单,%.2f秒未成交，则撤单重新以“%s”调整%d个价位下单，重复%d次",
                        Seconds(*chase, L"TimeOut"), JsonGetString(*chase, L"LimitPriceType"),
                        Count(*chase, L"LimitPriceOffset"), Count(*chase, L"RepeatTotal"));
}

std::wstring StopLine(const Json::Value& params, const TipOptions& options)
{
    if (JsonGetBool(options, L"EnableStopProfitLossTip", false))
        return L"若您设置了自动止损止盈，软件将按预设为对应合约启动止损止盈。";
    const Json::Value& stop = JsonAt(params, L"PositionStop");
    if (stop.isNull())
        return {};

    const auto number = [&](std::wstring_view name) { return JsonGetDouble(stop, name, 0.0); };
    const auto isSet = [&](std::wstring_view name) { return !IsEqualDouble(number(name), 0.0); };
    // Where the decimals are not known, rounding would show another distance than the one that applies.
    const int decimals = JsonGetInt(options, L"Deci", -1);
    const auto text = [&](std::wstring_view name) {
        return decimals < 0 ? DoubleToExactString(number(name)) : DoubleToString(number(name), decimals);
    };

    std::wstring detail;
    if (JsonGetBool(stop, L"AbsoluteStopProfit", false) && isSet(L"StopProfitSpread"))
        detail += L"止盈价差：" + text(L"StopProfitSpread") + L"  ";
    if (JsonGetBool(stop, L"AbsoluteStopLoss", false) && (isSet(L"FlowPrice") || isSet(L"StopLossSpread")))
        detail += (isSet(L"FlowPrice") ? L"止损浮动：" : L"止损价差：") + text(L"StopLossSpread");
    return FormatString(L"启用自动止损止盈 : %s", detail);
}

constexpr struct {
    const char* type;
    std::wstring (*line)(const Json::Value& params, const TipOptions& options);
} kTips[] = {
    {"AuoSplitOrder", StepPriceLine}, {"AuoCancelOrder", CancelLine}, {"AuoSplitOrder", SplitLine},
    {"AuoReorder", ChaseLine},        {kStopTipType, StopLine},
};

}  // namespace

Json::Value BuildAutoFunctionTips(const Zelvo::Interface::OrderAutoParams& orderParams, const TipOptions& options)
{
    const auto style = Zelvo::Kernel::ParagraphStyle::Standard();
    Json::Value tips;
    for (const auto& tip : kTips) {
        if (const std::wstring text = tip.line(orderParams, options); !text.empty())
            tips.append(style.Make(text, kTipColor))["Type"] = tip.type;
    }
    return tips;
}
