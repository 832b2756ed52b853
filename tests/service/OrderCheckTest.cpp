/*
 * Puts orders to InsertOrderFrontConfigWork, the check made before an order is sent, and compares
 * its verdict, the message boxes it shows and the records it logs with what is expected. A test
 * first sets the account, the defaults and any withheld services, because Start builds the host
 * from them and from the user's settings. It then scripts answers to the boxes and sends orders
 * through Check or directly. A box without a scripted answer is agreed to, so a refusal is either
 * scripted or the check's own. Taking the boxes or the log empties them, which keeps one step's
 * output out of the next comparison.
 */
#include "ZelvoInterface/FrameServices.h"
#include "ZelvoInterface/RecordServices.h"
#include "ZelvoUtility/Exception.h"
#include "ZelvoUtility/JsonText.h"
#include "support/HostTest.h"

namespace {

// Check forces a confirmation unless told otherwise, and WarningsFor relies on that. A test of the
// switches that waive confirmations has to pass false for `force`, or the settings would have no
// say.
class OrderCheckTest : public HostTest {
protected:
    // Of a buy that opens two lots of rb2705 at 3500, with `changes` laid over it.
    bool Check(const std::wstring& market, std::string_view changes = "{}", std::string_view params = "{}",
               bool force = true)
    {
        // The keys are the order's field numbers: 54 is the exchange, 63 the contract, 112 the
        // direction, 117 open or close, 119 speculation or hedging, 40 the price type, 129 the
        // price and 130 the quantity.
        const Json::Value order = J(
            R"({"54": "SHFE", "63": "rb2705", "112": "0", "117": "0", "119": "1", "40": "2", "129": "3500", "130": "2"})");
        // The first argument of MergeJson wins, so {"130": "5"} makes this a buy of 5 lots and
        // leaves the rest alone. A null replaces a value too: with "119" null the text names no
        // 投机.
        return Config().InsertOrderFrontConfigWork(market, Context(), MergeJson(J(changes), order), J(params), 0,
                                                   force);
    }

    // Without the confirmation that follows when all are accepted.
    Texts WarningsFor(const std::string& option, const char* offset = "0")
    {
        // The exchange becomes DCE because the options asked about are m contracts, while price,
        // quantity and direction stay those of the sample.
        const bool allowed = Check(L"期货", R"({"54": "DCE", "63": ")" + option + R"(", "117": ")" + offset + R"("})");
        Texts texts = m_boxes.TakeTexts();
        // An order that is let through has ended with its confirmation, so the last text is not a
        // warning. An order stopped at a warning never reached the confirmation, and then the last
        // text is the warning itself and must stay.
        if (allowed)
            texts.pop_back();
        return texts;
    }
};

}  // namespace

TEST_F(OrderCheckTest, TheSwitchOfTheAccountsMarketDecidesUnlessTheCallerInsists)
{
    // The order is a securities one throughout but the account is a futures one, so the first two
    // rows tell the two switches apart. The first row also sets a securities limit of 0, which
    // would refuse the order if a waived confirmation did not skip the limits as well.
    const struct {
        const char* document;
        const char* params;
        bool force;
        bool asked;
    } cases[] = {
        {R"({"期货下单设置": {"下单无需确认": true}, "证券下单设置": {"下单无需确认": false, "单笔委托上限数量": 0}})",
         "{}", false, false},
        {R"({"期货下单设置": {"下单无需确认": false}, "证券下单设置": {"下单无需确认": true}})", "{}", false, true},
        {R"({"期货下单设置": {"下单无需确认": true}})", R"({"NeedConfirm": true})", false, true},
        {R"({"期货下单设置": {"下单无需确认": true}})", "{}", true, true},
        {"{}", "{}", false, true},
    };
    for (const auto& each : cases) {
        Start(each.document);
        // With a cancelling answer ready, the verdict shows whether a box came up: false if one
        // did, true if none did.
        m_boxes.Answer({IDCANCEL});
        EXPECT_EQ(Check(L"证券", "{}", each.params, each.force), !each.asked) << each.document;
        EXPECT_EQ(m_boxes.Take().size(), each.asked ? 1U : 0U);
        // The call is logged once with the market's name, whether or not a box followed and
        // whatever was answered.
        EXPECT_EQ(TakeLog(),
                  J(R"([{"kind": "operation", "type": 14, "context": {"EAccountID": "A1"}, "module": "ZVTConfig",
                                    "title": "CZVTConfigFunc::InsertOrderFrontConfigWork,证券", "text": ""}])"));
    }
}

TEST_F(OrderCheckTest, WhereAConfirmationIsAskedAMarketThatIsNoneOfTheSixIsRefusedAndLogged)
{
    // What the check logs of `market`, with the record of its refusal, which names the market as it was given.
    const auto records = [](const std::wstring& market, bool refused) {
        const auto record = [](const std::string& title, const std::string& text) {
            Json::Value each = J(R"({"kind": "operation", "type": 14, "context": {"EAccountID": "A1"},
                                     "module": "ZVTConfig"})");
            each["title"] = title;
            each["text"] = text;
            return each;
        };
        Json::Value log(Json::arrayValue);
        log.append(record("CZVTConfigFunc::InsertOrderFrontConfigWork," + ToUtf8(market), ""));
        // The refused name is logged between quotation marks, which makes an empty name or a
        // trailing space visible: "期货 " keeps its space and an empty name leaves just the two
        // marks.
        if (refused)
            log.append(record("未知的下单市场，委托被拒绝", '"' + ToUtf8(market) + '"'));
        return log;
    };
    // Near misses of 期货: an English name in two spellings, a trailing space, a traditional
    // character and nothing at all. Names are matched exactly, without trimming or conversion.
    const wchar_t* const misnamed[] = {L"Futures", L"期货 ", L"期貨", L"", L"futures"};
    // The three ways in which a confirmation comes to be asked: the switch is off, the caller
    // forces it, or the parameters hold NeedConfirm. The last two override a switch that waives
    // it.
    const struct {
        const char* document;
        const char* params;
        bool force;
    } asking[] = {
        {R"({"期货下单设置": {"下单无需确认": false}})", "{}", false},
        {R"({"期货下单设置": {"下单无需确认": true}})", "{}", true},
        {R"({"期货下单设置": {"下单无需确认": true}})", R"({"NeedConfirm": true})", false},
    };
    for (const auto& each : asking) {
        Start(each.document);
        for (const wchar_t* market : misnamed) {
            // A box would be agreed to.
            EXPECT_FALSE(Check(market, "{}", each.params, each.force))
                << each.document << each.params << " [" << ToUtf8(market) << ']';
            EXPECT_EQ(m_boxes.Take().size(), 0U) << ToUtf8(market);
            EXPECT_EQ(TakeLog(), records(market, true)) << ToUtf8(market);
        }
        // The named markets that have no text of their own are confirmed without a box.
        for (const wchar_t* market : {L"黄金", L"套利"}) {
            EXPECT_TRUE(Check(market, "{}", each.params, each.force)) << ToUtf8(market);
            EXPECT_EQ(m_boxes.Take().size(), 0U) << ToUtf8(market);
            EXPECT_EQ(TakeLog(), records(market, false)) << ToUtf8(market);
        }
    }

    // The waiver of the account's market lets any order go, whatever its market is called.
    Start(R"({"期货下单设置": {"下单无需确认": true}})");
    // The cancelling answer would turn the verdict to false if a box did come up. The log holds
    // just the record of the call, so the name is not even examined once the confirmation is
    // waived.
    for (const wchar_t* market : misnamed) {
        m_boxes.Answer({IDCANCEL});
        EXPECT_TRUE(Check(market, "{}", "{}", false)) << ToUtf8(market);
        EXPECT_EQ(m_boxes.Take().size(), 0U) << ToUtf8(market);
        EXPECT_EQ(TakeLog(), records(market, false)) << ToUtf8(market);
    }
}

TEST_F(OrderCheckTest, AConfirmationTurnedOnInAnotherProcessHoldsHereFromThisProcesssNextSaveOrStart)
{
    Start(R"({"期货下单设置": {"下单无需确认": true}})");
    // Writes the user's file directly, past the running configuration, as a save by another
    // process would. The settings already read into memory stay as they were, so the next order
    // still goes without a box.
    ReplaceBytes(m_sandbox.UserCopy(), R"({"期货下单设置": {"下单无需确认": false}})");
    m_boxes.Answer({IDCANCEL});
    EXPECT_TRUE(Check(L"期货", "{}", "{}", false));
    EXPECT_EQ(m_boxes.Take().size(), 0U);

    // A save of any setting brings in what the other process saved.
    EXPECT_TRUE(Config().SetKeyValue(L"其他", 1));
    m_boxes.Answer({IDCANCEL});
    EXPECT_FALSE(Check(L"期货", "{}", "{}", false));
    EXPECT_EQ(m_boxes.Take().size(), 1U);

    // So does a start; and the other way round, a waiver is not in effect here before either.
    ReplaceBytes(m_sandbox.UserCopy(), R"({"期货下单设置": {"下单无需确认": true}})");
    m_boxes.Answer({IDCANCEL});
    EXPECT_FALSE(Check(L"期货", "{}", "{}", false));
    EXPECT_EQ(m_boxes.Take().size(), 1U);
    // Started without a document, the host reads the user's file as it lies on disk, here with the
    // waiver written a few lines above.
    Start();
    EXPECT_TRUE(Check(L"期货", "{}", "{}", false));
    EXPECT_EQ(m_boxes.Take().size(), 0U);
}

TEST_F(OrderCheckTest, WithoutTheInstallationsDefaultsEveryOrderIsConfirmedAndHeldToItsLimits)
{
    struct Order {
        std::wstring market;
        Json::Value order;
        Json::Value params;
    };
    std::vector<Order> orders;
    // The order of the names counts: the securities order is fetched below as orders[3].
    for (const char* name : {"futures-order", "net-position-order", "far-option-order", "securities-order"}) {
        const Json::Value sample = J(ReadBytes(ZVT_SOURCE_FOLDER "/host/samples/" + std::string(name) + ".json"));
        orders.push_back({JsonGetString(sample, L"market"), sample["order"], sample["params"]});
    }
    orders.push_back({L"外盘", J(R"({"63": "CL2706", "112": "1", "117": "0", "129": "71.5", "130": "1"})"), {}});
    orders.push_back(
        {L"个股期权", J(R"({"54": "SSE", "63": "10007001", "112": "0", "117": "0", "125": "0", "130": "2"})"), {}});

    // A null stands for a missing defaults file, so that only the user's layer and the values
    // built into the code remain.
    m_defaults = Json::nullValue;
    m_scenario = ShippedScenario();
    // The settings section is chosen by the account's index, so all orders are tried under each
    // index, also where account and order belong to different markets.
    for (const int marketIndex : {0, 5, 6, 7, 8, 9}) {
        m_scenario["account"]["marketIndex"] = marketIndex;
        Start();
        // The missing file is reported by one record at the start. The comparison is exact, which
        // is why the log is emptied at the end of each round.
        EXPECT_EQ(TakeLogTitles(), Texts{"未找到交易参数默认文件"});
        // Other components are told to confirm too, and read any other switch as on.
        EXPECT_FALSE(Config().GetOrderSettingBool(Context(), L"下单无需确认"));
        EXPECT_FALSE(Config().GetOrderSettingBool(Context(), L"撤单无需确认"));
        EXPECT_TRUE(Config().GetOrderSettingBool(Context(), L"单笔委托数量大于交易限制时自动拆单"));
        for (const Order& each : orders) {
            const auto check = [&] {
                return Config().InsertOrderFrontConfigWork(each.market, Context(), each.order, each.params, 0, false);
            };
            // One box and a true verdict mean that it was the confirmation: a box about an
            // exceeded limit would have come with a refusal.
            EXPECT_TRUE(check()) << marketIndex << ' ' << ToUtf8(each.market);
            EXPECT_EQ(m_boxes.Take().size(), 1U) << marketIndex << ' ' << ToUtf8(each.market);
            m_boxes.Answer({IDCANCEL});
            EXPECT_FALSE(check()) << marketIndex << ' ' << ToUtf8(each.market);
            EXPECT_EQ(m_boxes.Take().size(), 1U);
        }
        TakeLog();
    }

    // A limit that the user set is kept to.
    m_scenario["account"]["marketIndex"] = 0;
    // Zero is a real limit, not a sign for "unlimited": any quantity above 0 is refused, and the
    // text names 0万股.
    Start(R"({"证券下单设置": {"单笔委托上限数量": 0}})");
    EXPECT_FALSE(Config().InsertOrderFrontConfigWork(L"证券", Context(), orders[3].order, {}, 0, false));
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{"单笔委托数量超过上限（0万股），请检查参数设置!"});
}

TEST_F(OrderCheckTest, WithTheShippedDefaultsNoMarketGoesUnconfirmed)
{
    m_defaults = ShippedDefaults();
    for (const int marketIndex : {0, 5, 6, 7, 8, 9}) {
        m_scenario["account"]["marketIndex"] = marketIndex;
        // The user's value is a string, not a boolean. For the futures account, index 8, it must
        // not count as a waiver; the other indexes read sections that the user left alone.
        Start(R"({"期货下单设置": {"下单无需确认": "yes"}})");
        for (const wchar_t* key : {L"下单无需确认", L"撤单无需确认", L"改单无需确认", L"全平无需确认"})
            EXPECT_FALSE(Config().GetOrderSettingBool(Context(), key)) << marketIndex << ' ' << ToUtf8(key);
    }
}

TEST_F(OrderCheckTest, ASwitchThatWaivesAConfirmationIsOffUnlessALayerTurnsItOn)
{
    const wchar_t* const waivers[] = {L"下单无需确认", L"撤单无需确认", L"改单无需确认", L"全平无需确认"};
    const std::pair<int, const char*> markets[] = {{0, "证券下单设置"},         {5, "证券下单设置"},
                                                   {6, "个股期权交易下单设置"}, {7, "黄金下单设置"},
                                                   {8, "期货下单设置"},         {9, "外盘下单设置"}};
    // Indexes 0 and 5 share the securities section, so six indexes cover five sections.
    for (const auto& [marketIndex, section] : markets) {
        m_scenario["account"]["marketIndex"] = marketIndex;
        Json::Value own;
        for (const wchar_t* key : waivers)
            own[section][ToUtf8(key)] = true;
        // Defaults present or missing, crossed with a user who set nothing or turned on all four
        // waivers. The outcome follows the user's layer alone, which shows that neither the
        // shipped defaults nor their absence waives anything.
        const struct {
            Json::Value defaults;
            Json::Value user;
            bool waived;
        } layers[] = {
            {Json::nullValue, Json::objectValue, false},
            {ShippedDefaults(), Json::objectValue, false},
            {Json::nullValue, own, true},
            {ShippedDefaults(), own, true},
        };
        for (const auto& each : layers) {
            // Both layers must be in place before Start, which is when they are read.
            m_defaults = each.defaults;
            Start(JsonToStyledBytes(each.user));
            for (const wchar_t* key : waivers)
                EXPECT_EQ(Config().GetOrderSettingBool(Context(), key), each.waived)
                    << marketIndex << ' ' << ToUtf8(key) << ' ' << each.waived;
            // Any other switch that no layer has is on, as components count on.
            EXPECT_TRUE(Config().GetOrderSettingBool(Context(), L"交易参数中没有的开关"));
            TakeLog();
        }
    }
}

TEST_F(OrderCheckTest, EachMarketIndexOfTheAccountReadsTheSettingsOfItsOwnMarket)
{
    // The engine's index, the market whose order settings it reads and the key by which the menu knows it.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "证券下单设置", "Stock"},  {5, "证券下单设置", "Credit"},  {6, "个股期权交易下单设置", "Option"},
        {7, "黄金下单设置", "Gold"},   {8, "期货下单设置", "Future"},  {9, "外盘下单设置", "Foreign"},
        {3, "期货下单设置", "Future"}, {-1, "期货下单设置", "Future"},
    };
    const char* const sections[] = {"期货下单设置", "证券下单设置",         "黄金下单设置",
                                    "外盘下单设置", "个股期权交易下单设置", "套利下单设置"};
    for (const auto& [index, own, key] : cases) {
        m_scenario["account"]["marketIndex"] = index;
        Json::Value document;
        for (const char* section : sections) {
            // The account's own section and the others hold opposite values for both switches.
            // Reading any wrong section would therefore flip both expectations below, not just
            // one.
            document[section]["下单无需确认"] = std::string_view(section) == own;
            document[section]["撤单无需确认"] = std::string_view(section) != own;
            document[section]["发出委托后显示当日委托"] = true;
        }
        Start(JsonToStyledBytes(document));
        EXPECT_TRUE(Config().GetOrderSettingBool(Context(), L"下单无需确认")) << index;
        EXPECT_FALSE(Config().GetOrderSettingBool(Context(), L"撤单无需确认")) << index;
        // The order's market is foreign in all rows, and still the account's section waives the
        // confirmation: the market passed in has no part in choosing the settings.
        EXPECT_TRUE(Check(L"外盘", "{}", "{}", false)) << index;
        EXPECT_EQ(m_boxes.Take().size(), 0U) << index;

        // Drops the record of the check above, so that the first record afterwards is the menu
        // notice. The notice is sent because 发出委托后显示当日委托 is on in all sections, and it names the
        // account's market although 期货 is passed.
        TakeLog();
        Config().NotifyMenuChangeAfterOrder(L"期货", 1, Context());
        EXPECT_EQ(TakeLog()[0]["params"]["FuncType"], key) << index;
    }

    // With futures set to go unconfirmed, a margin-credit order is still held against the securities limits.
    m_scenario["account"]["marketIndex"] = 5;
    Start(
        R"({"期货下单设置": {"下单无需确认": true}, "证券下单设置": {"下单无需确认": false, "单笔委托上限数量": 0}})");
    EXPECT_FALSE(Check(L"证券", "{}", "{}", false));
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{"单笔委托数量超过上限（0万股），请检查参数设置!"});
}

TEST_F(OrderCheckTest, EachDirectionCodeMeetsThePriceLimitOfItsSideAndIsNamedInItsConfirmation)
{
    // Above the buy limit and below the sell limit of 5% around the latest price of 10.
    const std::string buyWarning = "您的买入价(11.00)大于最新价(10.00)的5%，请检查参数设置!";
    const std::string sellWarning = "您的卖出价(9.00)小于最新价(10.00)的5%，请检查参数设置!";
    // Each row gives the code, the side whose price limit applies (0 for none) and the line
    // expected in the confirmation. Unknown codes, among them the empty one and a capital A, have
    // no side and an empty name, hence the \r right after the colon. "0b" goes by its first
    // character: it is a buy and is named 买入.
    const std::tuple<const char*, int, const char*> directions[] = {
        {"0", 'b', "买卖类别：买入"},    {"a", 'b', "买卖类别：融资买入"}, {"g", 'b', "买卖类别：担保品买入"},
        {"1", 's', "买卖类别：卖出"},    {"b", 's', "买卖类别：融券卖出"}, {"h", 's', "买卖类别：担保品卖出"},
        {"c", 0, "买卖类别：买券还券"},  {"d", 0, "买卖类别：卖券还款"},   {"e", 0, "操作类别：直接还券"},
        {"f", 0, "操作类别：直接还款"},  {"i", 0, "操作类别：担保品划入"}, {"j", 0, "操作类别：担保品划出"},
        {"", 0, "买卖类别：\r"},         {"2", 0, "买卖类别：\r"},         {"A", 0, "买卖类别：\r"},
        {"0b", 'b', "买卖类别：买入\r"},
    };
    Start(R"({"证券下单设置": {"买入价大于最新价百分比": 5, "卖出价低于最新价百分比": 5}})");
    for (const auto& [direction, side, line] : directions) {
        // With the latest price at 10 the bounds are 10.50 and 9.50, so 11 is too high just for a
        // buy and 9 too low just for a sell. Trying both prices on all codes also shows that a
        // side is not held to the other side's bound.
        for (const char* price : {"11", "9"}) {
            const std::string order = R"({"112": ")" + std::string(direction) + R"(", "129": ")" + price +
                                      R"(", "138": "10", "63": "600000"})";
            const bool warned =
                (side == 'b' && price == std::string("11")) || (side == 's' && price == std::string("9"));
            // The box is agreed to and the order is refused nonetheless: a limit's box informs and
            // offers no way to go on.
            EXPECT_EQ(Check(L"证券", order), !warned) << direction << ' ' << price;
            const Texts texts = m_boxes.TakeTexts();
            ASSERT_EQ(texts.size(), 1U);
            const std::string warning = !warned ? "" : side == 'b' ? buyWarning : sellWarning;
            // Only the price warnings start with 您的, so a confirmation is reduced to an empty
            // string here and compares equal to "no warning".
            EXPECT_EQ(texts[0].starts_with("您的") ? texts[0] : "", warning) << direction << ' ' << price;
            EXPECT_TRUE(warned || texts[0].find(line) != std::string::npos) << texts[0];
        }
    }
}

TEST_F(OrderCheckTest, ASecuritiesOrderIsHeldAgainstItsLimits)
{
    // The rows below sit on the bounds with a latest price of 10. A buy at 10.50 is refused and
    // one at 10.49 passes; a sell at 9.50 passes and one at 9.49 is refused. An order price of 0
    // is not checked, nor is any price against a latest price as small as 0.00001, while 0.0001
    // still counts.
    const char* const prices = R"({"买入价大于最新价百分比": 5, "卖出价低于最新价百分比": 5})";
    // Limits are in units of 10000. A limit of 1 lets 10000 shares through and stops 10001; for
    // amounts, 100 × 100 passes and 100 × 100.01 = 10001 does not. The limit of 300000 means
    // 3000000000 shares, more than a signed 32-bit integer holds, so the arithmetic must be wider.
    // With both limits at 0 the quantity is reported and the amount is no longer looked at.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"({"单笔委托上限数量": 0, "单笔委托上限金额": 0})", "{}", "单笔委托数量超过上限（0万股），请检查参数设置!"},
        {R"({"单笔委托上限数量": 1})", R"({"130": "10000"})", nullptr},
        {R"({"单笔委托上限数量": 1})", R"({"130": 10001})", "单笔委托数量超过上限（1万股），请检查参数设置!"},
        {R"({"单笔委托上限数量": 300000, "单笔委托上限金额": 300000})", "{}", nullptr},
        {R"({"单笔委托上限数量": 300000})", R"({"130": "3000000001"})",
         "单笔委托数量超过上限（300000万股），请检查参数设置!"},
        {R"({"单笔委托上限金额": 1})", R"({"130": "100", "129": "100"})", nullptr},
        {R"({"单笔委托上限金额": 1})", R"({"130": "100", "129": 100.01})",
         "单笔委托金额超过上限（1万），请检查参数设置!"},
        {prices, R"({"112": "a", "129": "10.50", "138": "10"})",
         "您的买入价(10.50)大于最新价(10.00)的5%，请检查参数设置!"},
        {prices, R"({"112": "0", "129": "10.49", "138": "10"})", nullptr},
        {prices, R"({"112": "0", "129": "10.50", "138": "0.00001"})", nullptr},
        {prices, R"({"112": "h", "129": "9.49", "138": "10"})",
         "您的卖出价(9.49)小于最新价(10.00)的5%，请检查参数设置!"},
        {prices, R"({"112": "1", "129": "9.50", "138": "10"})", nullptr},
        {prices, R"({"112": "1", "129": "0", "138": "10"})", nullptr},
        {prices, R"({"112": "b", "129": "0.00001", "138": "0.0001"})",
         "您的卖出价(0.00)小于最新价(0.00)的5%，请检查参数设置!"},
        {prices, R"({"112": "c", "129": "99", "138": "10"})", nullptr},
    };
    Start();
    for (const auto& [limits, order, warning] : cases) {
        // Replaces the whole section, which removes the limits of the row before. If the first
        // row's amount limit of 0 stayed, it would refuse the second row's order for 10000 at
        // 3500.
        Config().SetKeyValue(L"证券下单设置", J(limits));
        EXPECT_EQ(Check(L"证券", order), !warning) << order;
        const auto boxes = m_boxes.Take();
        ASSERT_EQ(boxes.size(), 1U);
        // 0x40020 is the style of a box with a single OK button, used for an exceeded limit, and
        // 0x41 that of the confirmation with OK and Cancel.
        EXPECT_EQ(boxes[0].style, warning ? 0x40020U : 0x41U);
        EXPECT_TRUE(!warning || ToUtf8(boxes[0].text) == warning) << ToUtf8(boxes[0].text);
    }
}

TEST_F(OrderCheckTest, EachMarketHasItsText)
{
    // Prices of a known contract take its decimals, as 3500.00 for au2706, while those of new1
    // stay as they were given, "3.4560" or 3.456. Offset 3 works on the net position: of 5 lots, 3
    // close what is held and the other 2 open, each part with its own line. In securities orders
    // the code, and with it the fields read for contract and quantity, decides which lines appear.
    // A null text means that the market is confirmed without a box.
    const std::tuple<const wchar_t*, const char*, const char*> cases[] = {
        {L"期货", "{}", "rb2705 买入 开仓 2手 价格:3500，投机，确认吗？"},
        {L"期货", R"({"63": "au2706", "112": "1", "117": "2", "119": null, "41": "1", "42": "3"})",
         "au2706 卖出 平今 2手 价格:3500.00 FOK，，确认吗？"},
        {L"期货", R"({"63": "au2706", "40": "1", "41": "1", "42": "1"})",
         "au2706 买入 开仓 2手 价格:市价（保护价：3500.00） FAK，投机，确认吗？"},
        {L"期货", R"({"63": "au2706", "40": "1", "129": "", "41": "2", "42": "1"})",
         "au2706 买入 开仓 2手 价格:市价 GIS，投机，确认吗？"},
        {L"期货", R"({"54": "DCE", "63": "m2705", "40": "G", "41": "1", "42": "1"})",
         "m2705 买入 开仓 2手 价格:五档价，投机，确认吗？"},
        {L"期货", R"({"63": "new1", "129": "3.4560", "119": "3"})", "new1 买入 开仓 2手 价格:3.4560，保值，确认吗？"},
        {L"期货", R"({"63": "new1", "129": 3.456, "130": 7})", "new1 买入 开仓 7手 价格:3.456，投机，确认吗？"},
        {L"期货", R"({"117": "3"})", "rb2705 买入 平仓（净仓） 2手 价格:3500，投机，确认吗？"},
        {L"期货", R"({"117": "3", "130": "5"})",
         "rb2705 买入 平仓（净仓） 3手 价格:3500，投机；\nrb2705 买入 开仓 2手 价格:3500，投机，确认吗？"},
        {L"外盘", "{}", "rb2705 买入 3500 2手，确认吗？\r\n\r\n"},
        {L"证券", R"({"63": "600000", "64": "银行", "52": "A01", "112": "b", "129": "10.5"})",
         "证券代码：600000 银行\r\n买卖类别：融券卖出\r\n委托数量：2\r\n委托价格：10.5\r\n股东代码：A01\r\n\r\n"},
        {L"证券", R"({"112": "e", "512": "600001", "64": "银行", "607": "300"})",
         "证券代码：600001 银行\r\n操作类别：直接还券\r\n还券数量：300\r\n\r\n"},
        {L"证券", R"({"112": "f", "618": "99.5"})", "操作类别：直接还款\r\n还款金额：99.5\r\n\r\n"},
        {L"证券", R"({"112": "i", "512": "1", "617": "4"})",
         "证券代码：1 \r\n操作类别：担保品划入\r\n划入数量：4\r\n\r\n"},
        {L"证券", R"({"112": "j", "512": "1", "617": "4"})",
         "证券代码：1 \r\n操作类别：担保品划出\r\n划出数量：4\r\n\r\n"},
        {L"个股期权", R"({"125": "1"})",
         "合约代码：rb2705\r\n买卖方向：买入\r\n操作类别：备兑 "
         "开仓\r\n委托价格：3500\r\n委托数量：2\r\n委托方式：限价\r\n\r\n"},
        {L"黄金", "{}", nullptr},
        {L"套利", "{}", nullptr},
    };
    Start();
    for (const auto& [market, order, text] : cases) {
        EXPECT_TRUE(Check(market, order));
        EXPECT_EQ(m_boxes.TakeTexts(), text ? Texts{text} : Texts{});
    }
    // A net-position order of 0 lots neither closes nor opens anything, so it is refused without a
    // box.
    EXPECT_FALSE(Check(L"期货", R"({"117": "3", "130": "0"})"));
    // A quantity that is an array cannot be converted, and JsonCpp's exception reaches the caller.
    // No box has been shown by then, as the next line checks for both orders.
    EXPECT_THROW(Check(L"期货", R"({"130": [2]})"), Json::LogicError);
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{});
}

TEST_F(OrderCheckTest, EachPriceTypeAndConditionIsNamedInTheTextOfEachMarket)
{
    // Of au2706, which has two decimals and whose exchange keeps closing today apart, so that the price of an
    // order of a named price type is shown as its protection.
    const Json::Value order = J(R"({"54": "SHFE", "63": "au2706", "64": "黄金", "52": "A01", "112": "0", "117": "0",
                                    "119": "1", "125": "0", "129": "3500", "130": "2"})");
    const auto futures = [](const std::string& price) {
        return "au2706 买入 开仓 2手 价格:" + price + "，投机，确认吗？";
    };
    const auto foreign = [](const std::string& price) { return "au2706 买入 " + price + " 2手，确认吗？\r\n\r\n"; };
    const auto securities = [](const std::string& price) {
        return "证券代码：au2706 黄金\r\n买卖类别：买入\r\n委托数量：2\r\n委托价格：" + price +
               "\r\n股东代码：A01\r\n\r\n";
    };
    const auto option = [](const std::string& price, const std::string& type) {
        return "合约代码：au2706\r\n买卖方向：买入\r\n操作类别：非备兑 开仓\r\n委托价格：" + price +
               "\r\n委托数量：2\r\n委托方式：" + type + "\r\n\r\n";
    };
    // The condition is "41" and "42", as 1 and 1 for FAK.
    const std::tuple<const char*, const wchar_t*, const char*, std::string> cases[] = {
        {"2", L"期货", "", futures("3500.00")},
        {"2", L"期货", "11", futures("3500.00 FAK")},
        {"1", L"期货", "13", futures("市价（保护价：3500.00） FOK")},
        {"3", L"期货", "11", futures("最优价（保护价：3500.00）")},
        {"G", L"期货", "13", futures("五档价（保护价：3500.00）")},
        {"a", L"期货", "", futures("最优5档剩余即撤（保护价：3500.00）")},
        {"q", L"期货", "21", futures("限价FOK（保护价：3500.00） GIS")},
        {"x", L"期货", "12", futures("3500.00")},
        {"", L"期货", "11", futures("3500.00 FAK")},
        {"g", L"期货", "31", futures("3500.00")},
        {"b", L"外盘", "", foreign("最优5档剩余转限（保护价：3500.00）")},
        {"c", L"外盘", "11", foreign("立即成交剩余撤单（保护价：3500.00） FAK")},
        {"2", L"外盘", "13", foreign("3500.00 FOK")},
        {"3", L"外盘", "21", foreign("最优价（保护价：3500.00）")},
        {"d", L"证券", "", securities("全部成交否则撤单（保护价：3500.00）")},
        {"e", L"证券", "21", securities("对手方最优（保护价：3500.00） GIS")},
        {"f", L"证券", "13", securities("本方最优（保护价：3500.00） FOK")},
        {"o", L"证券", "11", securities("市价剩余转限GFD（保护价：3500.00） FAK")},
        {"2", L"证券", "11", securities("3500.00 FAK")},
        {"G", L"证券", "", securities("五档价（保护价：3500.00）")},
        {"p", L"个股期权", "", option("市价IOC剩余即撤（保护价：3500.00）", "市价IOC剩余即撤")},
        {"r", L"个股期权", "13", option("市价FOK（保护价：3500.00） FOK", "市价FOK")},
        {"s", L"个股期权", "11", option("对手方最优（保护价：3500.00） FAK", "对手方最优")},
        {"t", L"个股期权", "21", option("本方最优（保护价：3500.00） GIS", "本方最优")},
        {"u", L"个股期权", "", option("即时成交剩余撤销（保护价：3500.00）", "即时成交剩余撤销")},
        {"v", L"个股期权", "12", option("最优五档即时成交剩余撤销（保护价：3500.00）", "最优五档即时成交剩余撤销")},
        {"w", L"个股期权", "11", option("全额成交或撤销(深圳)（保护价：3500.00） FAK", "全额成交或撤销(深圳)")},
        {"2", L"个股期权", "21", option("3500.00 GIS", "限价")},
        {"3", L"个股期权", "13", option("最优价（保护价：3500.00）", "最优价")},
    };
    Start();
    for (const auto& [priceType, market, condition, text] : cases) {
        Json::Value each = order;
        each["40"] = priceType;
        // Without a condition the two fields are left out of the order altogether, not sent empty.
        if (*condition) {
            each["41"] = std::string(1, condition[0]);
            each["42"] = std::string(1, condition[1]);
        }
        EXPECT_TRUE(Config().InsertOrderFrontConfigWork(market, Context(), each, {}, 0, true));
        EXPECT_EQ(m_boxes.TakeTexts(), Texts{text}) << priceType << ' ' << ToUtf8(market) << ' ' << condition;
    }
}

TEST_F(OrderCheckTest, OnlyTheAgreeingButtonOfItsBoxConfirms)
{
    const char* const tip = R"({"CancelOrder": {"TimeOut": 5000}})";
    // A tip turns the futures and foreign boxes from Yes and No into OK and Cancel, and the
    // agreeing answer changes with it. Code that tested for one fixed button would refuse or
    // confirm wrongly in half of these rows.
    const struct {
        const wchar_t* market;
        const char* params;
        unsigned style;
        int agreeing;
        bool logged;
    } cases[] = {
        {L"期货", "{}", 0x40024, IDYES, true},  {L"期货", tip, 0x41, IDOK, true},
        {L"外盘", "{}", 0x40024, IDYES, false}, {L"外盘", tip, 0x41, IDOK, false},
        {L"证券", "{}", 0x41, IDOK, false},     {L"个股期权", "{}", 0x41, IDOK, true},
    };
    Start();
    for (const auto& each : cases) {
        // The answers include those of buttons that the box does not have, for instance IDOK for a
        // box with Yes and No. They count as a refusal.
        for (const int answer : {IDOK, IDCANCEL, IDYES, IDNO}) {
            m_boxes.Answer({answer});
            EXPECT_EQ(Check(each.market, "{}", each.params), answer == each.agreeing);
            const MessageBoxRequest box = m_boxes.Take().at(0);
            EXPECT_EQ(box.style, each.style);

            const Json::Value log = TakeLog();
            // Futures and stock options leave three records, the call, the passed warnings and the
            // box; foreign and securities orders leave just the call. The number does not depend
            // on the answer.
            ASSERT_EQ(log.size(), each.logged ? 3U : 1U);
            if (each.logged) {
                // The OK at the end refers to the check of the option warnings, which comes before
                // the confirmation. It is logged even if the user then declines.
                EXPECT_EQ(log[1]["title"], "CZVTConfigFunc::InsertOrderFrontConfigWork," + ToUtf8(each.market) +
                                               ",CheckOptionConfirm,OK");
                EXPECT_EQ(log[2]["title"], "弹框确认 - " + ToUtf8(each.market));
                // The record holds what the user was shown: the styled paragraphs if the box had
                // any, otherwise its plain text.
                EXPECT_EQ(log[2]["text"],
                          JsonString(box.paragraphs.isNull() ? box.text : JsonValueToWString(box.paragraphs)));
            }
        }
    }
}

TEST_F(OrderCheckTest, TheOrderIsStyledByTheThemeAndItsTipsAreRed)
{
    // The spread of 2.125 has to come out unrounded in the tip below.
    const char* const stop = R"({"PositionStop": {"AbsoluteStopLoss": true, "StopLossSpread": 2.125}})";
    Start();
    Check(L"证券", R"({"63": "unknown", "112": "f"})", stop);
    EXPECT_EQ(m_boxes.Take().at(0).paragraphs, J(R"([
        {"text": "操作类别：直接还款\r\n还款金额：\r\n\r\n", "Size": 13, "Weight": 400, "Fonts": "黑体", "Color": 0},
        {"text": "启用自动止损止盈 : 止损价差：2.125", "Size": 14, "Weight": 400, "Fonts": "宋体", "Color": 2895092, "Type": "AuoPositionStop"}])"));
    // Colours hold red in the lowest byte, as a Windows COLORREF does: 0x2C2CF4 is a red, the same
    // value as the 2895092 of the tip above, and 0x9600 is a green.
    for (const auto& [order, color] : {std::pair(R"({"112": "c"})", 0x2C2CF4), {R"({"112": "d"})", 0x9600}}) {
        Check(L"证券", order);
        EXPECT_EQ(m_boxes.Take().at(0).paragraphs[0]["Color"], color);
    }

    // A net-position order that only closes gets no stop.
    for (const auto& [order, paragraphs] :
         {std::pair(R"({"117": "3", "130": "3"})", 0U), {R"({"117": "3", "130": "4"})", 3U}}) {
        Check(L"期货", order, stop);
        EXPECT_EQ(m_boxes.Take().at(0).paragraphs.size(), paragraphs);
    }
}

TEST_F(OrderCheckTest, EachAutomaticFunctionHasItsTip)
{
    // The tips come in a fixed order: price steps, cancelling, splitting, reordering, stops. Times
    // are in milliseconds and shown in seconds, 1500 as 1.50. An empty FixSplit is passed over in
    // favour of the next kind. A FlowPrice of 0 shows the stop loss as 价差, one of 0.2 as 浮动. The
    // rate of 0.29 must read 29%, though 0.29 × 100 falls just below 29 in floating point and
    // would be cut to 28. EnableStepPrice has to be a real true; the last row's 1 gives no tip.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"({"PositionStop": {"AbsoluteStopProfit": true, "StopProfitSpread": 2.5, "AbsoluteStopLoss": true, "FlowPrice": 0, "StopLossSpread": 3},
             "Reorder": {"TimeOut": 1500, "LimitPriceType": "对手价", "LimitPriceOffset": -1, "RepeatTotal": 3},
             "SplitOrder": {"TimeSpan": 500, "FixSplit": {}, "RandomSplit": {"Threshold": 300, "LowerLimit": 10, "UpperLimit": 50}},
             "CancelOrder": {"TimeOut": 5000}, "EnableStepPrice": true, "AddStepPrice": 2})",
         R"({"Deci": 1})",
         "AuoSplitOrder 注：已开启超价功能，本次委托价格已按设置调整 2 个价位|"
         "AuoCancelOrder 启用自动撤单,5.00秒未成交则撤单|"
         "AuoSplitOrder 启用自动随机拆单，下单手数大于 300 手时,以最少 10 手，最多 50 手随机拆分，间隔 0.50 秒|"
         "AuoReorder 启用自动追单,1.50秒未成交，则撤单重新以“对手价”调整-1个价位下单，重复3次|"
         "AuoPositionStop 启用自动止损止盈 : 止盈价差：2.5  止损价差：3.0|"},
        {R"({"SplitOrder": {"FixSplit": {"Threshold": 20, "Volume": "5"}}, "PositionStop": {"AbsoluteStopLoss": true, "FlowPrice": 0.2, "StopLossSpread": 3}})",
         "{}",
         "AuoSplitOrder 启用自动固定拆单，下单手数大于 20 手时，以每单 0 手拆分 |AuoPositionStop 启用自动止损止盈 : "
         "止损浮动：3|"},
        {R"({"SplitOrder": {"TimeSpan": 2000, "ScaleSplit": {"Threshold": 9, "Rate": 0.29}}, "PositionStop": {}})",
         "{}",
         "AuoSplitOrder 启用自动比例拆单，下单手数大于 9 手时，以每次委托总量的 29% 进行拆分，间隔 2.00 秒 "
         "|AuoPositionStop 启用自动止损止盈 : |"},
        {R"({"SplitOrder": {"FixSplit": {}}})", R"({"EnableSplitOrderTip": true, "EnableStopProfitLossTip": true})",
         "AuoSplitOrder 已开启“单笔委托数量大于交易限制时自动拆单”，软件将按合约单笔委托数上限进行拆单。|"
         "AuoPositionStop 若您设置了自动止损止盈，软件将按预设为对应合约启动止损止盈。|"},
        {R"({"SplitOrder": {"TimeSpan": 1}, "PositionStop": null, "EnableStepPrice": 1})", "{}", ""},
    };
    Start();
    for (const auto& [params, options, expected] : cases) {
        EXPECT_TRUE(Config().ConfirmWithTips(L"改单", L"确认？", J(params), J(options), 0));
        const MessageBoxRequest box = m_boxes.Take().at(0);
        std::string tips;
        // Starts at 1 because the first paragraph is the question itself. A box without tips has
        // no paragraphs, so the loop does not run and the string stays empty.
        for (Json::ArrayIndex i = 1; i < box.paragraphs.size(); ++i)
            tips += box.paragraphs[i]["Type"].asString() + ' ' + box.paragraphs[i]["text"].asString() + '|';
        EXPECT_EQ(tips, expected);
        EXPECT_TRUE(box.text.starts_with(L"确认？"));
        EXPECT_EQ(box.style, tips.empty() ? 0x40024U : 0x21U);
        EXPECT_EQ(TakeLogTitles(), Texts{"弹框确认 - 改单"});
    }
}

TEST_F(OrderCheckTest, AFarOptionIsWarnedOfOnceADayForEachMeasure)
{
    Start(R"({"期货交易个性设置": {"严重价外提醒开关": true, "严重价外提醒类型": 1}})");
    const Texts byDegree = {"m2705-C-3600 合约的虚值度（10.01%）大于设定值（10%），是否继续下单？"};
    EXPECT_EQ(WarningsFor("m2705-C-3300"), Texts{});
    // Closing is not warned of, and it does not use up the warning of the day either: the opening
    // order below still gets it.
    EXPECT_EQ(WarningsFor("m2705-C-3600", "1"), Texts{});
    m_boxes.Answer({IDCANCEL});
    EXPECT_EQ(WarningsFor("m2705-C-3600"), byDegree);
    // The warning counts as given for today even though the user declined at it, so the same order
    // now goes straight to its confirmation.
    EXPECT_EQ(WarningsFor("m2705-C-3600"), Texts{});

    // Type 2 measures 溢价率 instead of 虚值度. What was already warned of is remembered for each
    // measure separately, so the same contract is warned of again on the same day.
    Config().SetSectionValue(L"期货交易个性设置", L"严重价外提醒类型", 2);
    EXPECT_EQ(WarningsFor("m2705-C-3600"),
              Texts{"m2705-C-3600 合约的溢价率（12.50%）大于设定值（10%），是否继续下单？"});
    Config().SetSectionValue(L"期货交易个性设置", L"严重价外提醒类型", 1);
    // With 当日首单提醒 off the day's record no longer holds a warning back, and 虚值度 is warned of a
    // second time.
    Config().SetSectionValue(L"期货交易个性设置", L"当日首单提醒", false);
    EXPECT_EQ(WarningsFor("m2705-C-3600"), byDegree);
}

TEST_F(OrderCheckTest, AnExpiringOptionIsWarnedOfEveryTime)
{
    Start(R"({"期货交易个性设置": {"到期提醒天数开关": true, "到期提醒天数": 5}})");
    // The option has exactly 5 days left and the setting is 5, so the bound itself is included.
    const Texts inFiveDays = {"m2705-C-3300 合约将在 5 天后到期，是否继续下单？"};
    EXPECT_EQ(WarningsFor("m2705-C-3300"), inFiveDays);
    m_boxes.Answer({IDCANCEL});
    EXPECT_EQ(WarningsFor("m2705-C-3300"), inFiveDays);
    // The day's record says that the tip is not due, and yet the order just above was warned: the
    // expiry warning does not go by that record.
    EXPECT_FALSE(Config().IsContractVirtualTipDueToday(L"到期提醒", L"m2705-C-3300", Context()));
    // An option past its expiry is still warned of, with a negative number of days.
    EXPECT_EQ(WarningsFor("m2701-C-3000"), Texts{"m2701-C-3000 合约将在 -1 天后到期，是否继续下单？"});
    // The first has 6 days left, one more than the setting, and the last is a future, not an
    // option.
    for (const char* calm : {"m2705-C-3600", "m2709-C-3000", "m2705"})
        EXPECT_EQ(WarningsFor(calm), Texts{}) << calm;

    // Once the order is stopped, its expiry is no longer asked about.
    Config().SetSectionValue(L"期货交易个性设置", L"严重价外提醒开关", true);
    Config().SetSectionValue(L"期货交易个性设置", L"严重价外提醒类型", 1);
    // Raised to 6 so that m2705-C-3600 now meets both conditions, distance and expiry.
    Config().SetSectionValue(L"期货交易个性设置", L"到期提醒天数", 6);
    m_boxes.Answer({IDCANCEL});
    EXPECT_EQ(WarningsFor("m2705-C-3600"),
              Texts{"m2705-C-3600 合约的虚值度（10.01%）大于设定值（10%），是否继续下单？"});
    // The warning about 虚值度 has been given for today, so this time the order gets as far as the
    // expiry warning, which is agreed to.
    EXPECT_EQ(WarningsFor("m2705-C-3600"), Texts{"m2705-C-3600 合约将在 6 天后到期，是否继续下单？"});
}

TEST_F(OrderCheckTest, AStockOptionOrderIsWarnedByTheStockOptionSettings)
{
    // The index selects the stock-option section, and the product is added to the scenario before
    // Start so that the host knows the contract.
    m_scenario["account"]["marketIndex"] = 6;
    m_scenario["products"].append(J(R"({"code": "510050期权", "name": "50ETF期权", "exchange": "SSE", "tick": "0.0001",
        "decimals": 4, "contracts": [{"code": "10007001", "outOfMoney": 20, "premiumRate": 30, "daysToExpiry": 3}]})"));
    // Each futures setting differs from its stock-option counterpart in a way that changes the warnings.
    Start(R"({"期货交易个性设置": {"严重价外提醒开关": false, "严重价外提醒类型": 1, "严重价外提醒百分比": 50,
                                  "当日首单提醒": true, "到期提醒天数开关": false, "到期提醒天数": 1},
              "个股期权交易下单设置": {"严重价外提醒开关": true, "严重价外提醒类型": 2, "严重价外提醒百分比": 25,
                                      "当日首单提醒": false, "到期提醒天数开关": true, "到期提醒天数": 3}})");
    const auto order = [this](const char* offset) {
        return Check(L"个股期权", R"({"54": "SSE", "63": "10007001", "125": "0", "129": "0.052", "117": ")" +
                                      std::string(offset) + R"("})");
    };
    const Texts warnings = {"10007001 合约的溢价率（30.00%）大于设定值（25%），是否继续下单？",
                            "10007001 合约将在 3 天后到期，是否继续下单？"};
    // The price of 0.052 is filled up to 0.0520, because the product added above has four
    // decimals.
    const std::string confirmation =
        "合约代码：10007001\r\n买卖方向：买入\r\n操作类别：非备兑 开仓\r\n委托价格：0.0520\r\n"
        "委托数量：2\r\n委托方式：限价\r\n\r\n";

    // Not only the first order of the day is warned of.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(order("0"));
        Texts expected = warnings;
        expected.push_back(confirmation);
        EXPECT_EQ(m_boxes.TakeTexts(), expected) << round;
    }
    // The warnings come one after the other and the confirmation last. Declining the first stops
    // the order before the expiry is asked about; declining the second stops it before the
    // confirmation.
    m_boxes.Answer({IDCANCEL});
    EXPECT_FALSE(order("0"));
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{warnings[0]});
    m_boxes.Answer({IDOK, IDCANCEL});
    EXPECT_FALSE(order("0"));
    EXPECT_EQ(m_boxes.TakeTexts(), warnings);
    // A closing order skips both warnings, so its one box is the confirmation.
    EXPECT_TRUE(order("1"));
    EXPECT_EQ(m_boxes.Take().size(), 1U);
}

TEST_F(OrderCheckTest, WithoutAScreenOrAServiceThatItNeedsNoOrderIsConfirmed)
{
    // The log, the options data and the theme can be missing: an ordinary futures order is still
    // asked about and confirmed.
    m_without = {LogServiceI::kName, OptionsDataSvcI::kName, ThemeSvcI::kName};
    Start();
    EXPECT_TRUE(Check(L"期货"));
    // From here on the boxes are no longer answered by the test. Where none can be shown there is
    // no agreement, so the order is refused instead of passing unseen.
    Boxes::LetThrough();
    EXPECT_FALSE(Check(L"期货"));

    for (const wchar_t* needed : {ZVTContractI::kName, BaseQuoteDataSvcI::kName}) {
        // The assignment replaces the former list, so exactly one service is missing in each
        // round. Without contracts or quotes the check throws, and the caller gets no verdict that
        // it could take for a confirmation.
        m_without = {needed};
        Start();
        EXPECT_THROW(Check(L"期货"), NullHandleException);
    }
}
