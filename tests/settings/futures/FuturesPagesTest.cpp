/*
 * Exercises the futures settings pages for order entry, stops, automatic chasing, automatic
 * cancelling and drawing orders. A test seeds the user's document with Start, opens a page by its
 * group and number, works the controls by id and compares what was saved. The pages differ in how
 * they treat members they do not know: order entry and drawing keep them, while chase and cancel
 * write their section anew. Warnings and notices gather in m_boxes until they are taken, so a
 * count covers what came since the last call.
 */
#include <algorithm>

#include <QTextBlock>
#include <QTextEdit>
#include <QtMath>

#include "res/Ids.h"
#include "support/Ui.h"

using FuturesPagesTest = WindowTest;
using Ids::Window::IDC_RESTORE;

TEST_F(FuturesPagesTest, OrderEntrySavesEveryControlAndKeepsOtherMembers)
{
    using namespace Ids::FutureOrder;
    // Price type 105 is not offered on the board, so its list shows 对手价, though the quick keys do
    // offer it as 停板价. The stored -500 ticks come back as -100, the same limit that cuts a typed
    // 250 to 100. The 9 is not touched and must pass through the save unchanged.
    Start(
        R"({"期货下单设置": {"单笔委托上限数量": 9, "下单板下单价格类型": 105, "快捷键下单价格类型": 105, "平仓优先级": 7,
                             "快捷键下单价格调整价位": -500, "发出委托后显示当日委托": true, "下单板显示开仓手续费": false}})");
    OpenAndSave(8, 1, [](Ui ui) {
        EXPECT_EQ(ui.Entries(IDC_BOARD_PRICE), (Texts{"对手价", "最新价", "挂单价", "涨停价", "跌停价"}));
        EXPECT_EQ(ui.Text(IDC_BOARD_PRICE) + ui.Text(IDC_QUICK_PRICE), "对手价停板价");
        EXPECT_TRUE(ui.IsChecked(IDC_OLDER_FIRST));
        ui.Click({IDC_RESET_OPEN, IDC_CANCEL_SELF_TRADE, IDC_RESET_VOLUME, IDC_SPLIT_OVER_LIMIT, IDC_INPUT_QUICK,
                  IDC_OPEN_FIRST, IDC_CLOSE_UNCONFIRMED});
        ui.Choose(IDC_BOARD_PRICE, "跌停价");
        ui.Choose(IDC_HEDGE, "保值");
        ui.Choose(IDC_OUTSIDE_HOURS, "不转为云开盘触发单");
        ui.Type(IDC_BOARD_TICKS, "250");
        EXPECT_EQ(ui.Text(IDC_BOARD_TICKS), "100");
    });
    EXPECT_EQ(Saved()["期货下单设置"], J(R"({"单笔委托上限数量": 9, "平仓后恢复为开仓状态": false,
        "自动撤销导致自成交的反向委托": false, "下单后将数量恢复为默认手数": false,
        "下单板显示开仓手续费": false, "单笔委托数量大于交易限制时自动拆单": true,
        "平仓优先级": 122, "价格输入模式": 1, "下单板下单价格类型": 101, "下单板下单价格调整价位": 100, "快捷键下单价格类型": 105,
        "快捷键下单价格调整价位": -100, "快捷反手选中类型": 1, "投保类别": 51, "非交易时段下单是否提示转为预埋": 49,
        "全平无需确认": true, "发出委托后显示当日委托": true})"));
    EXPECT_EQ(
        TakeUsage(),
        J(R"({"jysz12": "1", "jysz13": "0", "jysz14": "1", "jysz15": "0", "jysz16": "101", "jysz17": "1", "jysz18": "1", "jysz19": "0|0|1|0|"})"));
}

TEST_F(FuturesPagesTest, ASwitchThatSkipsAConfirmationTurnsOnOnlyAfterItsWarning)
{
    using namespace Ids;
    const struct {
        int page;
        int id;
        const char* label;
        const char* key;
    } switches[] = {
        {1, FutureOrder::IDC_ORDER_UNCONFIRMED, "下单板下单无需确认", "下单无需确认"},
        {1, FutureOrder::IDC_CANCEL_UNCONFIRMED, "撤单无需确认", "撤单无需确认"},
        {1, FutureOrder::IDC_CLOSE_UNCONFIRMED, "快捷平仓无需确认", "全平无需确认"},
        {1, FutureOrder::IDC_MODIFY_UNCONFIRMED, "改单无需确认", "改单无需确认"},
        {12, Drawing::IDC_ORDER_UNCONFIRMED, "画线下单无需确认", "画线下单无需确认"},
        {12, Drawing::IDC_DRAG_UNCONFIRMED, "持仓线拖动止损止盈线无需确认", "持仓线拖动止损止盈线无需确认"},
    };
    Start();
    for (const auto& each : switches) {
        // One visit to the page: set the answer to a warning, click the switch once, save, and
        // read the stored switch back. The switch carries over between calls, so their order below
        // matters.
        const auto clickAndSave = [&](int answer) {
            m_boxes.Answer({answer});
            OpenAndSave(8, each.page, [&](Ui ui) { ui.Click(each.id); });
            bool on = false;
            Config().GetSectionBool(each.page == 1 ? L"期货下单设置" : L"画线下单设置", FromUtf8(each.key), on, true);
            return on;
        };
        EXPECT_EQ(clickAndSave(IDCANCEL), false);
        EXPECT_EQ(clickAndSave(IDOK), true);
        // The switch is on by now and turning it off asks nothing, which is why three clicks leave
        // two warnings.
        EXPECT_EQ(clickAndSave(IDCANCEL), false);

        const auto warnings = m_boxes.Take();
        ASSERT_EQ(warnings.size(), 2U);
        EXPECT_TRUE(ToUtf8(warnings[0].text).starts_with("启动「" + std::string(each.label) + "」后"));
        EXPECT_EQ(warnings[0].buttonTexts, std::vector<std::wstring>{L"确认开启"});
        EXPECT_EQ(warnings[0].paragraphs.size(), 4U);
        EXPECT_EQ(warnings[0].paragraphs[1],
                  J(R"({"text": "风险提示：", "Color": 255, "Size": 13, "Weight": 400, "Fonts": "黑体"})"));
    }
}

TEST_F(FuturesPagesTest, TurningToAutomaticConversionIsExplained)
{
    Start();
    Open(8, 1, [](Ui ui) {
        // Only a change to automatic conversion brings the notice: the first and the fourth choice
        // do, the repeat and the change back do not, which makes two.
        for (const char* entry :
             {"自动转为云开盘触发单", "自动转为云开盘触发单", "不转为云开盘触发单", "自动转为云开盘触发单"})
            ui.Choose(Ids::FutureOrder::IDC_OUTSIDE_HOURS, entry);
    });
    const Texts notices = m_boxes.TakeTexts();
    ASSERT_EQ(notices.size(), 2U);
    EXPECT_TRUE(notices[0].starts_with("非交易时间段下单自动转为云开盘触发单功能提示：\n1、"));
}

// Each line after the first starts with six tabs; the lines that it wraps onto keep its indent.
TEST_F(FuturesPagesTest, TheConversionNoticeIndentsTheLinesThatItsTabsIndent)
{
    Start();
    // A real window is needed here, because the test measures text as it is laid out.
    Boxes::LetThrough();
    Open(8, 1, [](Ui ui) {
        InDialog([&] { ui.Choose(Ids::FutureOrder::IDC_OUTSIDE_HOURS, "自动转为云开盘触发单"); },
                 [](Ui notice) {
                     const auto& view = *notice.Window().findChild<QTextEdit*>();
                     const auto left = [&view](int position) {
                         QTextCursor at(view.document());
                         at.setPosition(position);
                         return view.cursorRect(at).left();
                     };
                     const auto start = [&view](const char* number) {
                         return view.document()->find(QString::fromUtf8(number)).selectionStart();
                     };
                     const int first = left(start("1、"));
                     const int indented = left(start("2、"));
                     // Six tabs must move the text by at least six average characters. The
                     // position of 2、 then sets the indent that 3、 and 4、 have to match.
                     EXPECT_GE(indented - first, 6 * view.fontMetrics().averageCharWidth());
                     for (const char* number : {"2、", "3、", "4、"}) {
                         SCOPED_TRACE(number);
                         EXPECT_EQ(left(start(number)), indented);
                         const QTextBlock line = view.document()->findBlock(start(number));
                         // A paragraph that fits on one line would leave the loop below nothing to
                         // check. A failure here returns from the lambda, not from the test.
                         ASSERT_GT(line.layout()->lineCount(), 1);
                         // textStart counts from the start of the block, so the block's position
                         // is added to get a position in the document.
                         for (int i = 1; i < line.layout()->lineCount(); ++i)
                             EXPECT_EQ(left(line.position() + line.layout()->lineAt(i).textStart()), indented);
                     }
                     EXPECT_LE(qCeil(view.document()->idealWidth()), view.viewport()->width());
                 });
    });
}

TEST_F(FuturesPagesTest, TheRestrictedVariantLeavesOutWhatItHides)
{
    m_scenario["engineOptions"]["SoftwareType"] = 13;
    // The stored 50 has no control in this variant and stays, whereas 105, which the shorter chase
    // list lacks, is dropped on save and reported as 0 in the first field of jysz21.
    Start(R"({"期货下单设置": {"投保类别": 50}, "期货交易自动追单设置": {"自动追单价格类型": 105, "快捷下单": true}})");
    OpenAndSave(8, 1, [](Ui ui) {
        EXPECT_FALSE(ui.Has(Ids::FutureOrder::IDC_HEDGE));
        // Passing through the stop page brings it into the save; otherwise the check for its
        // missing member could hold merely because nothing was written.
        ui.GoTo("期货/止损止盈");
        ui.GoTo("期货/自动追单");
        EXPECT_EQ(ui.Entries(Ids::Chase::IDC_PRICE_TYPE), (Texts{"对手价", "最新价", "挂单价"}));
    });
    EXPECT_EQ(Saved()["期货下单设置"]["投保类别"], 50);
    EXPECT_FALSE(Saved()["期货下单设置"].isMember("发出委托后显示当日委托"));
    EXPECT_FALSE(Saved()["期货交易自动追单设置"].isMember("自动追单价格类型"));
    EXPECT_FALSE(Saved()["期货交易止损止盈设置"].isMember("止损止盈先撤销该合约平仓挂单在止损止盈"));
    EXPECT_EQ(TakeUsage()["jysz21"], "0|1|1|3|1|10|1");
}

TEST_F(FuturesPagesTest, AutomaticCancelIsCheckedOnlyWhileASceneIsOn)
{
    using namespace Ids::Cancel;
    Start(R"({"期货交易自动撤单设置": {"dropped": 1}})");
    OpenAndSave(8, 7, [](Ui ui) {
        EXPECT_FALSE(ui.IsEnabled(IDC_SECONDS) || ui.IsEnabled(IDC_QUOTED_PRICES_ONLY));
        ui.Click({IDC_QUICK_ORDERS, IDC_BOARD_ORDERS});
        // With a scene on, 0 seconds is refused on OK and the window stays open for the
        // correction. 20000 is then cut to 10000 in the save.
        ui.Force(IDC_SECONDS, "0");
        ui.Click(IDOK);
        ui.Type(IDC_SECONDS, "20000");
    });
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{"撤单时间应（>=1秒）。"});
    EXPECT_EQ(Saved()["期货交易自动撤单设置"], J(R"({"自动撤单时间": 10000, "下单板下单": true, "快捷下单": true,
        "仅当用对手价,挂单价,最新价下单时进行自动撤单": true})"));
    Json::Value usage = TakeUsage();
    EXPECT_EQ(usage["jysz22"].asString() + ' ' + usage["jysz23"].asString(), "下单板下单,快捷下单 10000|1");

    OpenAndSave(8, 7, [](Ui ui) {
        // Blanked before the scenes go off, because the field is disabled without a scene. The
        // blank is then stored as 1 instead of being refused, and the usage entry for the seconds
        // is empty.
        ui.Type(IDC_SECONDS, "");
        ui.Click({IDC_QUICK_ORDERS, IDC_BOARD_ORDERS});
    });
    EXPECT_EQ(Saved()["期货交易自动撤单设置"]["自动撤单时间"], 1);
    EXPECT_EQ(TakeUsage()["jysz23"], "");
}

TEST_F(FuturesPagesTest, AStoredSceneEnablesTheSettingsOfItsFunctionUntilTheDefaultsAreRestored)
{
    Start(R"({"期货交易自动追单设置": {"快捷下单": true}, "期货交易自动撤单设置": {"下单板下单": true}})");
    const std::pair<int, int> pages[] = {{6, Ids::Chase::IDC_GAP}, {7, Ids::Cancel::IDC_QUOTED_PRICES_ONLY}};
    for (const auto& [page, id] : pages) {
        // Some compilers refuse to capture a structured binding in a lambda; a plain copy avoids
        // that.
        const int setting = id;
        Open(8, page, [setting](Ui ui) {
            EXPECT_TRUE(ui.IsEnabled(setting));
            ui.Click(IDC_RESTORE);
            EXPECT_FALSE(ui.IsEnabled(setting));
        });
    }
}

TEST_F(FuturesPagesTest, AutomaticChaseRefusesMissingNumbersAndTakesNoMoreThanItStores)
{
    using namespace Ids::Chase;
    Start(R"({"期货交易自动追单设置": {"期货交易自动追单设置": true, "dropped": 1, "自动追单价格类型": 50}})");
    OpenAndSave(8, 6, [](Ui ui) {
        EXPECT_EQ(ui.Text(IDC_PRICE_TYPE), "对手价");
        ui.Click({IDC_BOARD_ORDERS, IDC_CHECK_GAP});
        // A blank and a 0 have different messages, which gives four boxes. OK checks the seconds
        // before the repeats, so the seconds must be valid before a fault in the repeats can show;
        // 500, cut to 100, serves for that.
        for (const int id : {IDC_SECONDS, IDC_REPEATS}) {
            for (const char* text : {"", "0"}) {
                ui.Force(id, text);
                ui.Click(IDOK);
                EXPECT_TRUE(ui.HasFocus(id));
            }
            ui.Type(id, "500");
            EXPECT_EQ(ui.Text(id), "100");
        }
        ui.Choose(IDC_PRICE_TYPE, "停板价");
        ui.Type(IDC_TICKS, "-4");
    });
    EXPECT_EQ(m_boxes.TakeTexts(), (Texts{"请输入追单触发时间（>=1秒）！", "追单触发时间应（>=1秒）！",
                                          "请输入重复追加次数（>=1次）！", "重复追加次数应>=1次！"}));
    EXPECT_EQ(Saved()["期货交易自动追单设置"],
              J(R"({"期货交易自动追单设置": true, "自动追单价格类型": 105, "自动追单调整价位数": -4,
        "自动追单发出委托后仍未成交经过的时间": 100, "自动追单最多重复追价次数": 100, "重新下单与首次下单价格之差值": 10,
        "是否检查重新下单与首次下单价格之差值": false, "下单板下单": true, "快捷下单": false, "仅当用对手价,挂单价,最新价下单时进行自动追单": true})"));
    // The fields are price type, ticks, seconds, repeats, gap check, gap and the switch for quoted
    // prices, in that order.
    EXPECT_EQ(TakeUsage()["jysz21"], "105|-4|100|100|0|10|1");
    EXPECT_EQ(std::ranges::count(TakeLogTitles(), "自动追单参数设置 - 期货交易自动追单设置"), 1);
}

TEST_F(FuturesPagesTest, StopsCarryTheirHiddenSettingsAndDropAPriceThatIsNotOffered)
{
    using namespace Ids::Stop;
    // 52 is the code of 挂单价, as the second visit below shows. The list does not offer it at first,
    // so the save leaves that member out. 12000 is cut to 9999 and the validity 52 becomes 51,
    // while the -7 and the false switch pass through.
    Start(
        R"({"期货交易止损止盈设置": {"触发止损时发出委托的价格类型": 52, "触发止损的笔数": 12000, "触发止盈时委托价格调整价位": -7,
                                    "止损止盈的默认有效期": 52, "止损止盈先撤销该合约平仓挂单在止损止盈": false}})");
    OpenAndSave(8, 3, [](Ui ui) {
        EXPECT_EQ(ui.Entries(IDC_LOSS_ORDER), (Texts{"对手价", "对手价超一", "停板价"}));
        ui.Choose(IDC_PROFIT_ORDER, "对手价超一");
    });
    EXPECT_EQ(Saved()["期货交易止损止盈设置"],
              J(R"({"触发止损的价格类型": 53, "触发止损的笔数": 9999, "触发止损时委托价格调整价位": 2,
        "触发止盈的价格类型": 49, "触发止盈的笔数": 2, "触发止盈时发出委托的价格类型": 50, "触发止盈时委托价格调整价位": -7,
        "止损止盈的默认有效期": 51, "止损止盈先撤销该合约平仓挂单在止损止盈": false})"));
    EXPECT_EQ(std::ranges::count(TakeLogTitles(), "止损止盈设置 - 期货交易止损止盈设置"), 1);

    // With this option on, 挂单价 joins the list and its code can be stored.
    Config().SetKeyValue(L"条件单/止损止盈单支持挂单价", true);
    OpenAndSave(8, 3, [](Ui ui) { ui.Choose(IDC_LOSS_ORDER, "挂单价"); });
    EXPECT_EQ(Saved()["期货交易止损止盈设置"]["触发止损时发出委托的价格类型"], 52);
}

TEST_F(FuturesPagesTest, DrawingOrdersKeepAPriceTypeThatTheListLacks)
{
    Start(
        R"({"画线下单设置": {"画线下单价格类别": 51, "画线下单有效时长": 52, "画线下单使用默认手数": true, "mine": 1}})");
    OpenAndSave(8, 12, [](Ui ui) {
        // The list shows a blank for the stored 51, yet the save keeps that number, unlike the
        // stop page, which drops an order price it cannot show.
        EXPECT_EQ(ui.Text(Ids::Drawing::IDC_PRICE_TYPE), "");
        ui.Click(Ids::Drawing::IDC_AUTO_STOP);
    });
    EXPECT_EQ(Saved()["画线下单设置"],
              J(R"({"画线下单价格类别": 51, "画线下单有效时长": 51, "画线下单使用默认手数": true, "mine": 1,
        "画线下单自动止损": true})"));
}

TEST_F(FuturesPagesTest, RestoringShowsTheDefaultsOfTheCurrentPageAndStoresNothingUntilOk)
{
    // The stored and the installed value differ in each row, so the value found afterwards tells
    // which of the two documents it came from.
    const std::tuple<int, const char*, const char*, Json::Value, Json::Value> pages[] = {
        {1, "期货下单设置", "下单板下单价格调整价位", 5, 6},
        {3, "期货交易止损止盈设置", "止损止盈的默认有效期", 53, 51},
        {6, "期货交易自动追单设置", "自动追单最多重复追价次数", 5, 6},
        {7, "期货交易自动撤单设置", "自动撤单时间", 15, 16},
        {12, "画线下单设置", "画线下单价格类别", 48, 50},
    };
    Json::Value user;
    for (const auto& [page, section, key, stored, installed] : pages) {
        user[section][key] = stored;
        m_defaults[section][key] = installed;
    }
    Start(user.toStyledString());
    for (const auto& [page, section, key, stored, installed] : pages) {
        // Cancelling after a restore must leave the user's value. This visit goes first because
        // the next one overwrites that value.
        Open(8, page, [](Ui ui) { ui.Click({IDC_RESTORE, IDCANCEL}); });
        EXPECT_EQ(Config().GetAllOptions()[section][key], stored);
        OpenAndSave(8, page, [](Ui ui) { ui.Click(IDC_RESTORE); });
        EXPECT_EQ(Saved()[section][key], installed);
    }
}
