/*
 * Exercises two settings pages that list default values per futures product, one for lots and one
 * for stop distances, and the editor that a double-click on a row opens. A test seeds the user's
 * document with Start, works the pages inside Open or OpenAndSave, and reads back the rows, the
 * saved document or the boxes. Both pages write into the section 期货交易常用参数设置, so one page must keep
 * what the other stored. Rows also switches the exchange tab, and EditRow works on the tab that is
 * then current.
 */
#include <algorithm>

#include <QTabBar>
#include <QTableWidget>

#include "controls/WindowHandle.h"
#include "res/Ids.h"
#include "support/Ui.h"

using namespace Ids::Defaults;
using namespace Ids::RowEditor;
using DefaultValuesTest = WindowTest;

namespace {

// The cells of each row with blanks between them, and a star after a row that stands out.
Texts Rows(Ui ui, int tab)
{
    auto& tabs = ui.Get<QTabBar>(IDC_TABS);
    // The click decides which exchange the list shows, so a test may call Rows just for this
    // effect before EditRow.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
    const auto& list = ui.Get<QTableWidget>(IDC_LIST);
    Texts rows(list.rowCount());
    for (int row = 0; row < list.rowCount(); ++row) {
        for (int column = 0; column < list.columnCount(); ++column)
            rows[row].append(column ? " " : "").append(list.item(row, column)->text().toStdString());
        // The first cell's brush stands for the whole row.
        rows[row] += list.item(row, 0)->background() == Qt::NoBrush ? "" : "*";
    }
    return rows;
}

void EditRow(Ui ui, int row, const Steps& steps)
{
    InDialog([&] { ui.DoubleClickRow(IDC_LIST, row); }, steps);
}

}  // namespace

TEST_F(DefaultValuesTest, OnlyProductsThatCanBeTradedGetARowOnTheirExchangesTab)
{
    // late keeps its row because late2 is not marked as unlisted, noquote has no decimals and gets
    // no row, and far belongs to LME, which shows on none of the five tabs.
    for (const Json::Value& product : J(R"([
        {"code": "late", "name": "甲", "exchange": "INE", "decimals": 0, "contracts": [{"code": "late1", "listed": false}, "late2"]},
        {"code": "noquote", "name": "乙", "exchange": "INE", "contracts": ["noquote1"]},
        {"code": "only期权", "name": "丙期权", "exchange": "INE", "decimals": 0, "contracts": ["only1"]},
        {"code": "averylongproduct", "name": "丁", "exchange": "INE", "decimals": 0, "contracts": ["long1"]},
        {"code": "far", "name": "戊", "exchange": "LME", "decimals": 0, "contracts": ["far1"]}])"))
        m_scenario["products"].append(product);
    Start(
        R"({"期货交易常用参数设置": {"RB": {"合约类别": "螺纹"}, "r": {}, "m": {}, "m期权": 5, "late": {}, "noquote": {}, "only": {},
        "averylongproduct": {"默认手数": 4}, "far": {}, "if": {}, "支持交易所": {}, "unknown": {"mine": 1}, "INE标准套利": {"变动量": 3}}})");
    OpenAndSave(8, 8, [](Ui ui) {
        EXPECT_EQ(Rows(ui, 0), (Texts{"螺纹 RB 1 0 1", "上期所标准套利 上期所标准套利 1 0 1"}));
        EXPECT_EQ(Rows(ui, 1), (Texts{" m 1 0 1", " m期权 1 0 1", "大商所标准套利 大商所标准套利 1 0 1"}));
        EXPECT_EQ(Rows(ui, 2), Texts{});
        EXPECT_EQ(Rows(ui, 3), Texts{" if 1 0 1"});
        // The code is cut to 11 characters for display, and the stored 默认手数 of 4 shows as the
        // opening lots.
        EXPECT_EQ(Rows(ui, 4), (Texts{" averylongpr 4 0 1", " late 1 0 1", "INE标准套利 INE标准套利 1 0 3"}));
    });
    const Json::Value section = Saved()["期货交易常用参数设置"];
    // The shortened text must not become a key: the values are saved under the full code, with
    // 默认手数 replaced by 默认开仓手数 and the other two numbers filled in.
    EXPECT_EQ(section["averylongproduct"], J(R"({"默认开仓手数": 4, "默认平仓手数": 0, "变动量": 1})"));
    // A row shown in place of a value of another kind is stored; one that only shows what the file lacks is not.
    EXPECT_EQ(section["m期权"], J(R"({"默认开仓手数": 1, "默认平仓手数": 0, "变动量": 1})"));
    EXPECT_EQ(section["far"], J("{}"));
    EXPECT_EQ(section["unknown"], J(R"({"mine": 1})"));
    EXPECT_FALSE(section.isMember("averylongpr"));
}

TEST_F(DefaultValuesTest, BothPagesEditOneSectionWithoutUndoingEachOther)
{
    Start(
        R"({"期货交易常用参数设置": {"IF": {"合约类别": "沪深300", "默认开仓手数": 2, "变动量": 5, "买": {"回落": 7}, "卖": {"止盈价位": 0.25}}}})");
    OpenAndSave(8, 8, [&](Ui ui) {
        Rows(ui, 3);
        EditRow(ui, 0, [](Ui editor) {
            EXPECT_FALSE(editor.IsEnabled(IDC_STEP) || editor.Has(IDC_PROFIT));
            EXPECT_EQ(SendWindowMessage(HandleOfWindow(&editor.Window()), 40311), 1);
            // On leaving the field 0 opening lots become 1, so two steps up give the 3 expected
            // below. A blank closing field becomes 0, and a step down does not take it lower.
            editor.Type(IDC_OPEN, "0");
            editor.Type(IDC_CLOSE, "");
            EXPECT_EQ(editor.Text(IDC_OPEN), "1");
            editor.ClickSpin(IDC_OPEN_SPIN, true);
            editor.ClickSpin(IDC_OPEN_SPIN, true);
            EXPECT_EQ(editor.Text(IDC_CLOSE), "0");
            editor.ClickSpin(IDC_CLOSE_SPIN, false);
            editor.Click(IDOK);
        });
        // Left without 确定; the arrows stop at the most lots that the edit shows whole.
        EditRow(ui, 0, [](Ui editor) {
            editor.Type(IDC_OPEN, "999999999");
            editor.ClickSpin(IDC_OPEN_SPIN, true);
            EXPECT_EQ(editor.Text(IDC_OPEN), "999999999");
        });
        EXPECT_EQ(Rows(ui, 3), Texts{"沪深300 IF 3 0 5"});

        ui.GoTo("期货/自动止损止盈");
        // 0.25 shows as 0.2 at one decimal, while the save below still holds 0.25. The star marks
        // the row that has a distance set.
        EXPECT_EQ(Rows(ui, 3), (Texts{"沪深300 IF 买 0.0 0.0 0.0", "沪深300 IF 卖 0.2 0.0 0.0*"}));
        EditRow(ui, 0, [](Ui editor) {
            // The tick is 0.2, as the later step from 8 to 8.2 shows, so 1.1 is refused in all
            // three fields. OK stops at the first faulty field and focuses it, which is why
            // correcting them one at a time yields three boxes in this order.
            for (const int id : {IDC_PROFIT, IDC_LOSS, IDC_TRAILING})
                editor.Type(id, "1.1");
            for (const auto& [id, text] : {std::pair(IDC_PROFIT, "12"), {IDC_LOSS, "8"}, {IDC_TRAILING, "0"}}) {
                editor.Click(IDOK);
                EXPECT_TRUE(editor.HasFocus(id));
                editor.Type(id, text);
            }
            editor.ClickSpin(IDC_LOSS_SPIN, true);
            editor.ClickSpin(IDC_TRAILING_SPIN, false);
            editor.Click(IDOK);
        });
        EXPECT_EQ(TakeUsage(), J(R"({"jycs4": true})"));
        // Within the tolerance of a tick, a distance is kept as typed.
        EditRow(ui, 0, [](Ui editor) {
            editor.Type(IDC_PROFIT, "12.00001");
            editor.Click(IDOK);
        });
        EXPECT_EQ(TakeUsage(), J("{}"));
    });
    EXPECT_EQ(m_boxes.TakeTexts(),
              (Texts{"止盈价差不是该合约最小变动价位的整数倍！", "止损价差不是该合约最小变动价位的整数倍！",
                     "浮动价差不是该合约最小变动价位的整数倍！"}));
    // The lots come from the first page and the distances from the second. 回落, which has no field
    // here, survives, and the untouched zeros are not written.
    EXPECT_EQ(Saved()["期货交易常用参数设置"], J(R"({"IF": {"合约类别": "沪深300", "默认开仓手数": 3, "变动量": 5,
        "买": {"回落": 7, "止盈价位": 12.00001, "止损价位": 8.2}, "卖": {"止盈价位": 0.25}}})"));
    EXPECT_EQ(TakeUsage()["jysz24"], "IF|买|12.00|8.20|0.00|IF|卖|0.25|0.00|0.00|");
    EXPECT_EQ(std::ranges::count(TakeLogTitles(), "默认下单参数设置 - 期货交易常用参数设置"), 2);
}

// Where the user's copy lacks the section, the first page writes it whole and the second adds to that.
TEST_F(DefaultValuesTest, BothPagesWriteASectionThatTheCopyLacksWithoutUndoingEachOther)
{
    m_scenario["privateOptions"] =
        J(R"({"期货交易常用参数设置": {"IF": {"合约类别": "沪深300", "默认开仓手数": 2, "变动量": 1}}})");
    Start("{}");
    OpenAndSave(8, 8, [](Ui ui) {
        Rows(ui, 3);
        EditRow(ui, 0, [](Ui editor) {
            editor.Type(IDC_OPEN, "4");
            editor.Click(IDOK);
        });
        ui.GoTo("期货/自动止损止盈");
        Rows(ui, 3);
        EditRow(ui, 1, [](Ui editor) {
            editor.Type(IDC_PROFIT, "0.4");
            editor.Click(IDOK);
        });
    });
    const Json::Value product = Saved()["期货交易常用参数设置"]["IF"];
    EXPECT_EQ(product["合约类别"], "沪深300");
    EXPECT_EQ(product["默认开仓手数"], 4);
    EXPECT_EQ(product["卖"]["止盈价位"], 0.4);
}

TEST_F(DefaultValuesTest, TheEditorStepsByTheTickItFindsAndElseKeepsTheRowsDecimals)
{
    Start(
        R"({"期货交易常用参数设置": {"m": {"合约类别": "豆粕"}, "m期权": {"合约类别": "豆粕期权"}, "au": {"合约类别": "别名", "买": {"止盈价位": 0.2}}}})");
    Open(8, 11, [](Ui ui) {
        // The au row goes from 0.2 to 1.20, a step of 1 with two decimals, while m steps by 1 and
        // m期权 by 0.5. A product takes a 买 row and then a 卖 row, so row 2 on tab 1 is the 买 row of
        // m期权.
        for (const auto& [tab, row, stepped] : {std::tuple(0, 0, "1.20"), {1, 0, "1"}, {1, 2, "0.5"}}) {
            Rows(ui, tab);
            EditRow(ui, row, [expected = stepped](Ui editor) {
                editor.Press(Qt::Key_Up);
                EXPECT_EQ(editor.Text(IDC_PROFIT), expected);
            });
        }
    });
}

TEST_F(DefaultValuesTest, RestoringResetsTheProductsButNotTheArbitrageRows)
{
    Start(
        R"({"期货交易常用参数设置": {"m": {"默认开仓手数": 4, "买": {"浮动": 3}}, "大商所标准套利": {"默认开仓手数": 6}}})");
    Open(8, 8, [](Ui ui) {
        Rows(ui, 1);
        ui.Click(Ids::Window::IDC_RESTORE);
        // Checked before Rows, which clicks the tab itself and would hide a jump to another one.
        EXPECT_EQ(ui.Get<QTabBar>(IDC_TABS).currentIndex(), 1);
        EXPECT_EQ(Rows(ui, 1), (Texts{" m 1 0 1", "大商所标准套利 大商所标准套利 6 0 1"}));
        ui.GoTo("期货/自动止损止盈");
        ui.Click(Ids::Window::IDC_RESTORE);
        EXPECT_EQ(Rows(ui, 1), (Texts{" m 买 0 0 0", " m 卖 0 0 0"}));
    });
}
