#include <map>

#include "ZelvoInterface/FrameServices.h"
#include "ZelvoUtility/Date.h"
#include "ZelvoUtility/Exception.h"
#include "ZelvoUtility/JsonText.h"
#include "support/AllAnswers.h"
#include "support/HostTest.h"

using QueriesTest = HostTest;

namespace {

// The operation, its market, section and key, its fallback, a stored value, and the answer to that where it is another.
const char kTypedQueries[] = R"json([
    ["GetInvalidDataTip", "", "公共参数交易下单设置", "不合法数据提示", false, true],
    ["GetAutoAddWatchListAfterBuy", "", "公共参数交易下单设置", "买入后自动加入自选股", false, true],
    ["GetSyncQuoteContract", "", "公共参数交易下单设置", "同步切换行情窗口中的合约", false, true],
    ["GetConfirmFollowsOrderButton", "", "公共参数交易下单设置", "确认弹窗跟随下单键", false, true],
    ["GetShowMainTradeAfterLogin", "", "公共参数交易下单设置", "交易登录后默认显示主交易界面", false, true],
    ["GetShowTodayOrdersAfterSend", "期货", "期货下单设置", "发出委托后显示当日委托", false, true],
    ["GetResetOpenAfterClose", "证券", "证券下单设置", "平仓后恢复为开仓状态", false, true],
    ["GetResetPriceAfterOrder", "黄金", "黄金下单设置", "下单后将价格恢复为默认价格", true, false],
    ["GetResetVolumeAfterOrder", "外盘", "外盘下单设置", "下单后将数量恢复为默认手数", true, false],
    ["GetShowOpenFeeOnBoard", "期货", "期货下单设置", "下单板显示开仓手续费", false, true, false],
    ["GetTradeReturnPopup", "个股期权", "个股期权交易下单设置", "弹出成交回报提示框开关", false, true],
    ["GetAutoCancelSelfTrade", "套利", "套利下单设置", "自动撤销导致自成交的反向委托", false, true],
    ["GetHedgeType", "期货", "期货下单设置", "投保类别", "1", 65586, "2"],
    ["GetBoardPriceType", "期货", "期货下单设置", "下单板下单价格类型", "1", 0, "\u0000"],
    ["GetBoardPriceOffset", "期货", "期货下单设置", "下单板下单价格调整价位", 0, -3],
    ["GetBoardPriceOffset", "期货 ", "期货下单设置", "下单板下单价格调整价位", 0, -3, 0],
    ["GetHotKeyPriceType", "期货", "期货下单设置", "快捷键下单价格类型", "1", 105, "i"],
    ["GetHotKeyPriceOffset", "期货", "期货下单设置", "快捷键下单价格调整价位", 0, 4],
    ["GetQuickReverseType", "期货", "期货下单设置", "快捷反手选中类型", false, 2, true],
    ["GetQuickReverseType", "期货", "期货下单设置", "快捷反手选中类型", false, -1, false],
    ["GetProfitCurrencyType", "外盘", "外盘下单设置", "盈亏计算使用的币种类型", 48, 49],
    ["GetClosePriority", "期货", "期货下单设置", "平仓优先级", 121, 0, 122],
    ["GetClosePriority", "期货", "期货下单设置", "平仓优先级", 121, 50, 121],
    ["GetNonTradingTimePreorderTip", "", "期货下单设置", "非交易时段下单是否提示转为预埋", 48, 50],
    ["GetPriceInputMode", "", "期货下单设置", "价格输入模式", 0, 1],
    ["GetStopOrderDefaultValidity", "个股期权", "个股期权止损交易止盈设置", "止损止盈的默认有效期", 51, 53],
    ["GetHideInnerBoardOnPopup", "套利", "套利交易界面设置", "呼出下单板时是否自动隐藏交易窗口内的下单板", false, true],
    ["GetDrawingOrderDefaultVolume", "", "画线下单设置", "画线下单使用默认手数", false, true],
    ["GetDeepOutOfMoneyRemind", "期货", "期货交易个性设置", "严重价外提醒开关", false, true],
    ["GetDeepOutOfMoneyRemindType", "期货", "期货交易个性设置", "严重价外提醒类型", 0, 2],
    ["GetDeepOutOfMoneyRemindPercent", "个股期权", "个股期权交易下单设置", "严重价外提醒百分比", 10, 30],
    ["GetFirstOrderOfDayRemind", "期货", "期货交易个性设置", "当日首单提醒", true, false],
    ["GetExpireRemindSwitch", "期货", "期货交易个性设置", "到期提醒天数开关", false, true],
    ["GetExpireRemindDays", "期货", "期货交易个性设置", "到期提醒天数", 7, 3],
    ["GetCostNotCoveredRemind", "期货", "期货交易个性设置", "卖出平仓所得无法覆盖交易成本时发出提醒", false, true],
    ["GetFutureAutoChaseSwitch", "期货", "期货交易个性设置", "期货交易自动追单设置", false, true],
    ["GetAutoChaseSwitch", "套利", "套利交易自动追单设置", "期货交易自动追单设置", false, true],
    ["GetAutoFollowQuote", "证券", "证券价量设置", "自动跟盘", false, true],
    ["GetVolumeUnit", "证券", "证券价量设置", "委托数量单位", 0, 100],
    ["GetLockScreenMinutes", "", "公共参数交易安全设置", "定时锁屏分钟数", 0, 30],
    ["GetLockScreenSwitch", "", "公共参数交易安全设置", "定时锁屏时间设置开关", false, true],
    ["GetExitOnUnlockFailure", "", "公共参数交易安全设置", "解锁失败退出交易", false, true],
    ["GetUnlockFailureCount", "", "公共参数交易安全设置", "解锁失败次数", 5, 3],
    ["GetLockOnMinimize", "", "公共参数交易安全设置", "交易最小化时锁定界面", false, true],
    ["GetHideNameFundsOnMinimize", "", "公共参数交易安全设置", "交易窗口最小化时隐藏账户信息栏姓名、资金", false, true],
    ["GetHideAccountBarOnMinimize", "", "公共参数交易安全设置", "交易窗口最小化时隐藏账户信息栏", false, true],
    ["GetMaskDigits", "", "公共参数交易安全设置", "屏蔽位数", 0, 4],
    ["GetProtectAccount", "", "公共参数交易安全设置", "保护账号(用*号屏蔽账号)", false, true],
    ["GetAutoShowLoginWindow", "", "公共参数交易安全设置", "自动弹出交易登录窗口", false, true],
    ["GetVerifyPasswordEachTrade", "", "公共参数交易安全设置", "每次交易时校验密码", false, true]
])json";

}  // namespace

TEST_F(QueriesTest, EachTypedQueryReadsItsKeyOrFallsBack)
{
    Start();
    for (const Json::Value& row : J(kTypedQueries)) {
        const std::string operation = row[0].asString();
        const auto text = [&](int column) { return JsonValueToWString(row[column]); };
        const auto ask = [&](const Json::Value& stored) {
            Config().SetOptionValue({text(2), text(3)}, stored);
            return TypedAnswers(Config(), text(1))[operation];
        };
        EXPECT_EQ(ask(row[5]), row[row.size() - 1]) << operation;
        EXPECT_EQ(ask("of no use"), row[4]) << operation;
    }
}

TEST_F(QueriesTest, OtherComponentsGetTheSectionsOfAMarketByItsWholeName)
{
    // The market, and the names of its order, stop and default-values sections.
    const std::tuple<std::wstring, std::wstring, std::wstring, std::wstring> cases[] = {
        {L"期货", L"期货下单设置", L"期货交易止损止盈设置", L"期货交易常用参数设置"},
        {L"证券", L"证券下单设置", L"", L"证券交易常用参数设置"},
        {L"黄金", L"黄金下单设置", L"黄金交易止损止盈设置", L"黄金交易常用参数设置"},
        {L"外盘", L"外盘下单设置", L"外盘交易止损止盈设置", L"外盘交易常用参数设置"},
        {L"个股期权", L"个股期权交易下单设置", L"个股期权止损交易止盈设置", L"个股期权交易常用参数设置"},
        {L"套利", L"套利下单设置", L"", L""},
        {L"期货 ", L"", L"", L""},
        {L"Futures", L"", L"", L""},
        {L"", L"", L"", L""},
    };
    Start();
    for (const auto& [market, order, stop, common] : cases) {
        EXPECT_EQ(Config().GetOrderSectionName(market), order);
        EXPECT_EQ(Config().GetStopSectionName(market), stop);
        EXPECT_EQ(Config().GetCommonSectionName(market), common);
    }
}

TEST_F(QueriesTest, EachMarketReadsEachFamilyOfSectionsUnderItsOwnName)
{
    // An operation and its key; what it answers from the market's own section, from another and from none; the
    // ending that any market's name would make a section of; the section of each of 期货, 证券, 黄金, 外盘, 个股期权
    // and 套利, where "" stands for none.
    const char kFamilies[] = R"json([
        ["GetBoardPriceOffset", "下单板下单价格调整价位", 7, 8, 0, "下单设置",
         ["期货下单设置", "证券下单设置", "黄金下单设置", "外盘下单设置", "个股期权交易下单设置", "套利下单设置"]],
        ["GetFutureAutoChaseSwitch", "期货交易自动追单设置", true, false, false, "交易个性设置",
         ["期货交易个性设置", "", "", "", "", ""]],
        ["GetDeepOutOfMoneyRemindPercent", "严重价外提醒百分比", 7, 8, 10, "交易个性设置",
         ["期货交易个性设置", "", "", "", "个股期权交易下单设置", ""]],
        ["GetAutoSplitSection", "k", 7, 8, null, "交易自动拆单设置",
         ["期货交易自动拆单设置", "证券交易自动拆单设置", "", "", "个股期权交易自动拆单设置", "套利交易自动拆单设置"]],
        ["GetAutoChaseSection", "k", 7, 8, null, "交易自动追单设置",
         ["期货交易自动追单设置", "", "", "", "个股期权交易自动追单设置", "套利交易自动追单设置"]],
        ["GetAutoCancelSection", "k", 7, 8, null, "交易自动撤单设置",
         ["期货交易自动撤单设置", "", "", "", "个股期权交易自动撤单设置", "套利交易自动撤单设置"]],
        ["GetStopOrderDefaultValidity", "止损止盈的默认有效期", 7, 8, 51, "交易止损止盈设置",
         ["期货交易止损止盈设置", "", "黄金交易止损止盈设置", "外盘交易止损止盈设置", "个股期权止损交易止盈设置", ""]],
        ["GetHideInnerBoardOnPopup", "呼出下单板时是否自动隐藏交易窗口内的下单板", true, false, false, "交易界面设置",
         ["期货交易界面设置", "证券交易界面设置", "黄金交易界面设置", "外盘交易界面设置", "个股期权交易界面设置", "套利交易界面设置"]],
        ["GetVolumeUnit", "委托数量单位", 7, 8, 0, "价量设置", ["", "证券价量设置", "", "", "", ""]]
    ])json";
    const std::wstring markets[] = {L"期货", L"证券", L"黄金", L"外盘", L"个股期权", L"套利", L"期货 ", L""};
    constexpr int kNamedMarkets = 6;
    const auto ask = [&](const std::string& operation, const std::wstring& market, const std::string& key) {
        using Whole = Json::Value (ZVTConfigI::*)(const std::wstring&);
        const std::map<std::string, Whole> wholeSections = {
            {"GetAutoSplitSection", &ZVTConfigI::GetAutoSplitSection},
            {"GetAutoChaseSection", &ZVTConfigI::GetAutoChaseSection},
            {"GetAutoCancelSection", &ZVTConfigI::GetAutoCancelSection}};
        const auto whole = wholeSections.find(operation);
        return whole == wholeSections.end() ? TypedAnswers(Config(), market)[operation]
                                            : JsonGetMember((Config().*whole->second)(market), FromUtf8(key));
    };

    const Json::Value families = J(kFamilies);
    for (int market = 0; market < std::ssize(markets); ++market) {
        // Every section that a market's name could lead to holds the setting, and only the right one holds "on".
        Json::Value document;
        for (const Json::Value& family : families) {
            for (int other = 0; other < kNamedMarkets; ++other) {
                document[ToUtf8(markets[other]) + family[5].asString()][family[1].asString()] = family[3];
                document[family[6][other].asString()][family[1].asString()] = family[3];
            }
            if (market < kNamedMarkets && !family[6][market].asString().empty())
                document[family[6][market].asString()][family[1].asString()] = family[2];
        }
        Start(JsonToStyledBytes(document));
        for (const Json::Value& family : families) {
            const bool hasSection = market < kNamedMarkets && !family[6][market].asString().empty();
            EXPECT_EQ(ask(family[0].asString(), markets[market], family[1].asString()), family[hasSection ? 2 : 4])
                << family[0].asString() << ' ' << ToUtf8(markets[market]);
        }
    }
}

TEST_F(QueriesTest, SomeQueriesWeighTheLayersDifferently)
{
    m_defaults = J(R"({"期货下单设置": {"下单板显示开仓手续费": true, "下单板下单价格调整价位": 2}})");
    m_scenario["privateOptions"] = J(R"({"条件单/止损止盈单支持挂单价": true})");
    Start(R"({"条件单/止损止盈单支持挂单价": false, "期货下单设置": {"下单板显示开仓手续费": false}})");
    EXPECT_TRUE(Config().GetConditionOrderUseQueuePrice());
    EXPECT_TRUE(Config().GetShowOpenFeeOnBoard(L"期货"));
    EXPECT_EQ(Config().GetBoardPriceOffset(L"期货"), 2);

    m_scenario.removeMember("privateOptions");
    Start(R"({"条件单/止损止盈单支持挂单价": true})");
    EXPECT_TRUE(Config().GetConditionOrderUseQueuePrice());
}

TEST_F(QueriesTest, ASecuritiesBoardGetsItsDefaultsBySide)
{
    Start(R"({"证券价量设置": {"买入缺省价": 52, "卖出缺省价": 53, "固定买入量金额": "5000", "卖出委托量类型": 1}})");
    EXPECT_EQ(Config().GetDefaultPriceType(L"证券", '0'), 52);
    EXPECT_EQ(Config().GetDefaultPriceType(L"证券", 'a'), 53);
    EXPECT_EQ(Config().GetDefaultPriceType(L"期货", '0'), 49);
    EXPECT_EQ(Config().GetFixedOrderAmount(L"证券", '0'), L"");
    EXPECT_EQ(Config().GetFixedOrderAmount(L"证券", '1'), L"0");

    Config().SetSectionValue(L"证券价量设置", L"自动跟盘", true);
    Config().SetSectionValue(L"证券价量设置", L"买入委托量类型", 2);
    EXPECT_EQ(Config().GetDefaultPriceType(L"证券", '0'), 49);
    EXPECT_EQ(Config().GetFixedOrderAmount(L"证券", '0'), L"5000");
}

TEST_F(QueriesTest, DefaultLotsComeFromTheUsersRowOfTheProduct)
{
    m_defaults = J(R"({"期货交易常用参数设置": {"IF": {"默认开仓手数": 9}}})");
    Start(R"({"期货交易常用参数设置": {"rb": {"默认开仓手数": 3, "默认平仓手数": 2}, "au": {"默认手数": 8},
        "m期权": {"默认开仓手数": 4}, "m": {"默认开仓手数": "many"}, "大商所标准套利": {"默认开仓手数": 6}}})");
    const std::tuple<const char*, int, int> cases[] = {
        {R"({"63": "rb2705"})", 3, 2},
        {R"({"ContractCode": "m2705-C-3600"})", 4, 0},
        {R"({"63": "au2706"})", 1, 0},
        {R"({"63": "IF2703"})", 1, 0},
        {R"({"63": "m2705"})", 1, 0},
        {R"({"54": "DCE", "63": "SP m2705&m2709"})", 6, 0},
        {R"({"ExchangeCode": "DCE", "ContractCode": "SP m2705&m2709"})", 6, 0},
    };
    for (const auto& [contract, open, close] : cases) {
        EXPECT_EQ(Config().GetDefaultOrderVolume(L"期货", J(contract), true), open) << contract;
        EXPECT_EQ(Config().GetDefaultOrderVolume(L"期货", J(contract), false), close) << contract;
    }
    m_without = {ZVTContractI::kName};
    Start();
    EXPECT_THROW(Config().GetDefaultOrderVolume(L"期货", {}, true), NullHandleException);
    EXPECT_FALSE(
        Config().IsNonStandardArbitrageContract(J(R"({"ExchangeCode": "DCE", "ContractCode": "SP m2705&m2709"})")));
}

TEST_F(QueriesTest, WhatFollowsAnOrderHappensOnlyWhenItIsSwitchedOn)
{
    const auto afterOrder = [&] {
        Config().NotifyMenuChangeAfterOrder(L"期货", 42, Context());
        Config().AddToWatchListAfterBuy(Context(), J(R"({"ExchangeCode": "DCE", "ContractCode": "m2705"})"));
        return TakeLog();
    };
    m_scenario["account"]["marketIndex"] = 5;
    Start();
    EXPECT_EQ(afterOrder(), J("[]"));
    EXPECT_FALSE(Config().GetAutoCancelCloseOverAvail(L"期货", J(R"({"117": "1"})")));

    const std::string switchedOn =
        R"({"期货下单设置": {"发出委托后显示当日委托": true, "平仓数量超过可用时自动撤销已有平仓委托": true},
                                       "公共参数交易下单设置": {"买入后自动加入自选股": true}})";
    const std::string watchList =
        R"({"kind": "watchList", "context": {"EAccountID": "A1"}, "contract": {"54": "DCE", "63": "m2705"}})";
    Start(switchedOn);
    EXPECT_EQ(afterOrder(), J(R"([
        {"kind": "instruction", "name": "ZVTIMenuChange", "params": {"FuncType": "Credit", "FuncItemID": 42, "FuncName": "交易"}}, )" +
                              watchList + "]"));
    for (const std::string flag : {"1", "2", "y", "z", "0", "5", ""}) {
        EXPECT_EQ(Config().GetAutoCancelCloseOverAvail(L"期货", J(R"({"117": ")" + flag + R"("})")),
                  flag != "0" && flag != "5" && !flag.empty());
    }

    // Without an instruction service, only the watch list hears of it.
    m_without = {InstructSvcI::kName};
    Start(switchedOn);
    EXPECT_EQ(afterOrder(), J("[" + watchList + "]"));
}

TEST_F(QueriesTest, AReminderIsRecordedForItsContractKindAndUtcDay)
{
    WriteBytes(m_sandbox.UserFolder() / "profile.json", R"({"ContractVirtualTip": {"m1|虚值度": "20010101"}})");
    Start();
    EXPECT_TRUE(Config().IsContractVirtualTipDueToday(L"虚值度", L"m1", Context()));
    Config().SetContractVirtualTipShownToday(L"虚值度", L"m1", Context());
    EXPECT_EQ(J(ReadBytes(m_sandbox.UserFolder() / "profile.json"))["ContractVirtualTip"]["m1|虚值度"],
              JsonString(FormatDate(GetUtcDate())));
    Start();
    EXPECT_FALSE(Config().IsContractVirtualTipDueToday(L"虚值度", L"m1", Context()));
    EXPECT_TRUE(Config().IsContractVirtualTipDueToday(L"溢价率", L"m1", Context()));
}

TEST_F(QueriesTest, QuoteRightsAreBitsOfAListThatNeverGrows)
{
    const std::wstring option = L"jpath://QMRV/Zelvo/System/Quote/RB";
    Start();
    m_host->GetPlatform()->SetOption(option, J("[128, 3]"));
    for (const int right : {-7, 0, 1, 7, 8, 9, 10, 11, 17})
        EXPECT_EQ(Config().GetQuoteRightBit(right), right >= 8 && right <= 10) << right;
    for (const auto& [right, on] : {std::pair(1, 1), {9, 2}, {17, 1}, {0, 1}})
        Config().SetQuoteRightBit(right, on);
    EXPECT_EQ(m_host->GetPlatform()->GetOption(option, {}), J("[129, 2]"));
}

TEST_F(QueriesTest, ArbitrageNeedsTheRightAndWhereItIsBilledTheConsent)
{
    const Texts noRight = {"   尊敬的用户：由于您的账号没有授权，此功能受到限制。"};
    const Texts noConsent = {
        "   尊敬的用户：此功能需要您同意<<衡岚宝流量计费免责声明>>后，才能使用。您\r\n可以选择以下两种方式操作:\r\n\r\n"
        "  1、重启程序，同意<<衡岚宝流量计费免责声明>>。\r\n  "
        "2、点击左上角菜单，选择\"套利\\衡岚宝流量计费免责声明\"，勾选同意。"};
    const std::tuple<bool, const char*, const char*, Texts> cases[] = {{true, "0", "other", {}},
                                                                       {true, "1", "agreed", {}},
                                                                       {true, "1", "other", noConsent},
                                                                       {false, "0", "agreed", noRight}};
    Start(R"({"agreed同意计费条款": true})");
    for (const auto& [right, billing, login, boxes] : cases) {
        const std::wstring path = L"jpath://QMRV/Zelvo/System/Quote/";
        m_host->GetPlatform()->SetOption(path + L"RB",
                                         J(right ? "[0, 0, 0, 0, 0, 0, 4]" : "[255, 255, 255, 255, 255, 255, 251]"));
        m_host->GetPlatform()->SetOption(path + L"AllowBill", billing);
        m_host->GetPlatform()->SetOption(path + L"QuoteLoginID", login);
        EXPECT_EQ(Config().CheckArbitrageFunctionAllowed(0), boxes.empty());
        EXPECT_EQ(m_boxes.TakeTexts(), boxes);
    }
    for (const std::string code : {"m2705&y2705", "SP m2705&m2709", "m2705"})
        EXPECT_EQ(Config().IsNonStandardArbitrageContract(J(R"({"54": "DCE", "63": ")" + code + R"("})")),
                  code == "m2705&y2705");
}
