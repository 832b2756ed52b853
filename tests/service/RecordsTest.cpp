/*
 * Pins the JSON records that the configuration hands out for an order: the timing of cancel, chase
 * and split, the automatic cancel of a scene, and the stop of a position. Each test first calls
 * Start with a settings document, and only then asks Config(), whose getters write into a params
 * value that the test passes in. What params held before the call matters, so some tests fill it
 * beforehand to see what is kept. Expected records are compared as whole JSON values, so a surplus
 * member fails as surely as a missing one.
 */
#include "ZelvoUtility/JsonText.h"
#include "support/HostTest.h"

using RecordsTest = HostTest;

TEST_F(RecordsTest, CancelChaseAndSplitComeFromTheirSections)
{
    // What the getters give where the document holds nothing they can use. The cases below reuse
    // it for an empty document, another market's sections and values of the wrong kind.
    const char* const fallbacks = R"({"CancelOrder": {"TimeOut": 5000},
        "Reorder": {"PriceType": 2, "LimitPriceType": "", "LimitPriceOffset": 0, "RepeatTotal": 0, "TimeOut": 0},
        "SplitOrder": {"Mode": 1, "Parallelism": 2, "TimeSpan": 0, "MiniTradeUnitVol": 1, "FixSplit": {"Threshold": 0, "Volume": 0}}})";
    // Delays are saved in seconds and handed out in milliseconds, so 8 becomes 8000. The interval
    // 1.001 is chosen with care: times 1000 it falls just below 1001 in a double, so cutting off
    // the fraction would give 1000 where 1001 is expected.
    const char* const filled = R"({"期货交易自动撤单设置": {"自动撤单时间": 8},
        "期货交易自动追单设置": {"自动追单价格类型": 105, "自动追单调整价位数": -2, "自动追单最多重复追价次数": 4, "自动追单发出委托后仍未成交经过的时间": 3},
        "期货交易自动拆单设置": {"自动拆单类型": 0, "随机拆分发出指令分间隔频率": 1.001, "随机拆单大于": 300, "随机拆单最多拆": 50, "随机拆单最少拆": 10}})";
    // Market, saved document, expected record. In the case of wrong kinds, the text "3" is not
    // read as a number, and 1e30, which no int can hold, falls back to 0. A delay that is a proper
    // number but too large is held at the limit instead: 3000000 seconds would be 3000000000 ms
    // and becomes 2147483647, and the negative one becomes -2147483648.
    const std::tuple<const wchar_t*, const char*, const char*> cases[] = {
        {L"期货", "{}", fallbacks},
        {L"期货", filled, R"({"CancelOrder": {"TimeOut": 8000},
            "Reorder": {"PriceType": 2, "LimitPriceType": "停板价", "LimitPriceOffset": -2, "RepeatTotal": 4, "TimeOut": 3000},
            "SplitOrder": {"Mode": 2, "Parallelism": 1, "TimeSpan": 1001, "MiniTradeUnitVol": 1,
                           "RandomSplit": {"Threshold": 300, "UpperLimit": 50, "LowerLimit": 10}}})"},
        // A market without these sections must not be given those of another.
        {L"黄金", filled, fallbacks},
        {L"期货",
         R"({"期货交易自动撤单设置": "text", "期货交易自动追单设置": {"自动追单最多重复追价次数": "3", "自动追单调整价位数": 1e30},
                     "期货交易自动拆单设置": {"固定拆单大于": [], "固定拆分发出指令分间隔频率": "1"}})",
         fallbacks},
        {L"套利",
         R"({"套利交易自动撤单设置": {"自动撤单时间": 3000000}, "套利交易自动追单设置": {"自动追单发出委托后仍未成交经过的时间": -3000000},
                     "套利交易自动拆单设置": {"自动拆单类型": 2, "固定拆分发出指令分间隔频率": 1.5, "固定拆单大于": 20, "固定拆单每次的手数": 5}})",
         R"({"CancelOrder": {"TimeOut": 2147483647},
            "Reorder": {"PriceType": 2, "LimitPriceType": "", "LimitPriceOffset": 0, "RepeatTotal": 0, "TimeOut": -2147483648},
            "SplitOrder": {"Mode": 1, "Parallelism": 2, "TimeSpan": 1500, "MiniTradeUnitVol": 1, "FixSplit": {"Threshold": 20, "Volume": 5}}})"},
    };
    for (const auto& [market, document, expected] : cases) {
        Start(document);
        // One params passes through all three getters, each of which must add its own member and
        // leave those of the others alone.
        Json::Value params;
        Config().GetCancelOrderParam(market, params);
        Config().GetReorderParam(market, params);
        Config().GetSplitOrderParam(market, params);
        EXPECT_EQ(params, J(expected)) << document;
    }
}

TEST_F(RecordsTest, AutomaticCancelIsWrittenOnlyForASceneThatIsOn)
{
    // The section has no delay, so the scene that is on gets the fallback of 5000 ms.
    Start(R"({"期货交易自动撤单设置": {"下单板下单": true, "快捷下单": false}})");
    Json::Value params = J(R"({"CancelOrder": {"Mine": 1}})");
    // For a scene that is off, the result is false and params stays exactly as the caller passed
    // it.
    EXPECT_FALSE(Config().GetAutoCancelOrder(L"期货", params, L"快捷下单"));
    EXPECT_EQ(params, J(R"({"CancelOrder": {"Mine": 1}})"));
    EXPECT_TRUE(Config().GetAutoCancelOrder(L"期货", params, L"下单板下单"));
    // TimeOut joins the caller's CancelOrder; the member Mine must survive.
    EXPECT_EQ(params, J(R"({"CancelOrder": {"Mine": 1, "TimeOut": 5000}})"));
    EXPECT_EQ(Config().GetAutoCancelSection(L"期货"), Saved()["期货交易自动撤单设置"]);
    EXPECT_TRUE(Config().GetAutoCancelSection(L"证券").isNull());
}

TEST_F(RecordsTest, EachMarketCancelsAutomaticallyOnlyByItsOwnSection)
{
    // Every name that a market could make of the section holds a scene that is on, with a delay of its own.
    const std::pair<const wchar_t*, int> markets[] = {{L"期货", 1}, {L"个股期权", 2}, {L"套利", 3},  {L"证券", 0},
                                                      {L"黄金", 0}, {L"外盘", 0},     {L"期货 ", 0}, {L"", 0}};
    Json::Value document;
    // The names "期货 " with a trailing blank and "" get sections too, so a market name that is
    // trimmed or merely pasted into a section name would find one. Markets marked 0 get a delay of
    // 9 seconds, which would show up as 9000 if their section were read.
    for (const auto& [market, seconds] : markets)
        document[ToUtf8(market) + "交易自动撤单设置"] =
            J(R"({"下单板下单": true, "快捷下单": false, "自动撤单时间": )" + std::to_string(seconds ? seconds : 9) +
              "}");
    Start(JsonToStyledBytes(document));
    for (const auto& [market, seconds] : markets) {
        // The third scene appears in no section and must count as off.
        for (const wchar_t* scene : {L"下单板下单", L"快捷下单", L"条件单"}) {
            Json::Value params(Json::objectValue);
            // The std::wstring makes this a comparison of text; two const wchar_t* would be
            // compared by address.
            const bool cancels = seconds && scene == std::wstring(L"下单板下单");
            EXPECT_EQ(Config().GetAutoCancelOrder(market, params, scene), cancels) << ToUtf8(market);
            EXPECT_EQ(params, cancels ? J(R"({"CancelOrder": {"TimeOut": )" + std::to_string(seconds * 1000) + "}}")
                                      : Json::Value(Json::objectValue))
                << ToUtf8(market) << ' ' << ToUtf8(scene);
        }
    }
}

TEST_F(RecordsTest, AStopComesFromTheCallerOrElseFromTheProductsSide)
{
    // The sides differ on purpose: the sell side has a floating distance and a negative profit,
    // the side of "m" is text instead of an object, and the options of "m" have an entry of their
    // own.
    Start(R"({"期货交易止损止盈设置": {"触发止损时发出委托的价格类型": 50},
        "期货交易常用参数设置": {
            "rb": {"买": {"止损价位": 5, "止盈价位": 10}, "卖": {"止损价位": 5, "浮动": 3, "止盈价位": -1}},
            "m": {"买": "text"}, "m期权": {"买": {"止盈价位": 2.5}}}})");
    // Members that the cases share, so that each record below lists only what is particular to it.
    const Json::Value common = J(R"({"StopLossCheckPriceType": "最新价", "StopLossCheckPriceCount": 1,
        "StopProfitCheckPriceType": "最新价", "StopProfitCheckPriceCount": 1, "StopLossOrderPriceType": "对手价",
        "StopLossOrderPriceOffset": 1, "StopProfitOrderPriceType": "最新价", "MiniPriceTick": 0.2})");
    const char* const rb = R"({"54": "SHFE", "63": "rb2705", "245": "0.2"})";
    // Also serves as a marker: the loop compares the pointer with this one to tell whether true is
    // expected. A case without a stop must therefore name this variable, not repeat its text.
    const char* const none =
        R"({"AbsoluteStopLoss": false, "StopLossSpread": 0, "FlowPrice": 0.0, "AbsoluteStopProfit": false, "StopProfitSpread": 0})";
    // Order, direction, what the caller gives, expected record. Direction "0" takes the buy side
    // and "1" the sell side, where the floating 3 replaces the stop distance 5 and the profit of
    // -1 counts as off; "2" has no side. A stop given by the caller is kept, and the side fills in
    // only the other one. Json::Value treats 5 and 5.0 as different, so the kind of each number
    // here is part of the expectation.
    const std::tuple<const char*, const wchar_t*, const char*, const char*> cases[] = {
        {rb, L"0", "{}",
         R"({"AbsoluteStopLoss": true, "StopLossSpread": 5.0, "FlowPrice": 0, "AbsoluteStopProfit": true, "StopProfitSpread": 10.0, "OffsetFlag": "6"})"},
        {rb, L"1", "{}",
         R"({"AbsoluteStopLoss": true, "StopLossSpread": 3.0, "FlowPrice": 0.2, "AbsoluteStopProfit": false, "StopProfitSpread": 0, "OffsetFlag": "6"})"},
        {rb, L"2", "{}", none},
        {R"({"54": "DCE", "63": "m2705", "245": "0.2"})", L"0", "{}", none},
        {R"({"54": "DCE", "63": "m2705-C-3600"})", L"0", R"({"AbsoluteStopLoss": true, "StopLossPrice": 3500})",
         R"({"AbsoluteStopLoss": true, "StopLossPrice": 3500, "FlowPrice": null, "AbsoluteStopProfit": true, "StopProfitSpread": 2.5, "MiniPriceTick": 1.0, "OffsetFlag": "1"})"},
        {rb, L"2", R"({"AbsoluteStopProfit": true, "StopProfitPrice": "3600", "Fallback": 4})",
         R"({"AbsoluteStopLoss": false, "StopLossSpread": 0, "FlowPrice": 0.0, "AbsoluteStopProfit": true, "StopProfitPrice": "3600", "Fallback": 4, "OffsetFlag": "6"})"},
    };
    for (const auto& [order, direction, given, record] : cases) {
        Json::Value params = J(given);
        EXPECT_EQ(Config().GetPositionStopParam(Context(), L"期货", params, J(order), direction), record != none);
        EXPECT_EQ(params["PositionStop"], MergeJson(J(record), common));
    }

    // The product rb has stops saved, yet an order for rb9999 gets false and params stays null,
    // without even the shared members.
    Json::Value params;
    EXPECT_FALSE(
        Config().GetPositionStopParam(Context(), L"期货", params, J(R"({"54": "SHFE", "63": "rb9999"})"), L"0"));
    EXPECT_TRUE(params.isNull());
    // The priority is stored as the character's code, an int. With 'z' the same order that gave
    // the flag "6" above gives "3".
    Config().SetSectionValue(L"期货下单设置", L"平仓优先级", int{'z'});
    Config().GetPositionStopParam(Context(), L"期货", params, J(rb), L"0");
    EXPECT_EQ(params["PositionStop"]["OffsetFlag"], "3");

    // The stop of another market closes by the priority of futures too, not by its own.
    Config().SetKeyValue(L"黄金交易常用参数设置", J(R"({"au": {"买": {"止损价位": 5}}})"));
    // Both markets always hold opposite priorities, so reading gold's own would turn each expected
    // flag into the other.
    for (const auto& [futures, gold, flag] : {std::tuple('z', 'y', Json::Value("3")), {'y', 'z', Json::Value("6")}}) {
        Config().SetSectionValue(L"期货下单设置", L"平仓优先级", int{futures});
        Config().SetSectionValue(L"黄金下单设置", L"平仓优先级", int{gold});
        Json::Value goldStop;
        EXPECT_TRUE(
            Config().GetPositionStopParam(Context(), L"黄金", goldStop, J(R"({"54": "SHFE", "63": "au2706"})"), L"0"));
        EXPECT_EQ(goldStop["PositionStop"]["OffsetFlag"], flag) << futures;
    }
}
