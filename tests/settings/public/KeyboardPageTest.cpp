/*
 * Exercises the keyboard order page, where a grid row ties a key to an action, a side and an
 * open/close choice. StartWithRows seeds the rows, OpenAndSave works the grid, and SavedColumn or
 * TakeBoxes reads the outcome. A cell is edited in place: ClickCell opens a key edit or a choice
 * list over it, and a click elsewhere or on 确定 commits the edit. A key is stored as a plain code,
 * 65 for A, with its modifiers apart in 控制键.
 */
#include <QApplication>
#include <QClipboard>
#include <QWheelEvent>

#include "ZelvoInterface/OptionServices.h"
#include "controls/MessageBox.h"
#include "res/Ids.h"
#include "support/Ui.h"

using namespace Ids::Keyboard;
using Ids::Step::IDC_VALUE;

namespace {

// The values are the grid's column indexes, so their order must match the page's.
enum Column { kKey, kAction, kSide, kOpenClose };

std::string Box(const char* caption, unsigned style, const char* text)
{
    return std::string(caption) + '|' + std::to_string(style) + '|' + text;
}

class KeyboardPageTest : public WindowTest {
protected:
    KeyboardPageTest()
    {
        // Three of the five switches are true, and those are the three actions that the list
        // offers; 15 and 16 send an order with and without confirmation. A false or missing 开关
        // leaves its action out.
        m_defaults = J(R"({"公共参数键盘下单设置": {"下单快捷键": [{"快捷键": 90}], "下单动作开关": [
            {"ID": 15, "开关": true}, {"ID": 16, "开关": true}, {"ID": 1, "开关": false}, {"ID": 7, "开关": true}, {"ID": 2}]}})");
        m_scenario["globalOptions"] = J(R"({"行情配置": {"系统.更新.快捷键内容": "Ctrl+U"}})");
    }

    // The 81, or Q, of 撤买快捷键 belongs to a group outside these rows. It must survive the saves and
    // does not count as a conflict.
    void StartWithRows(const std::string& rows)
    {
        Start(R"({"公共参数键盘下单设置": {"撤买快捷键": {"快捷键": 81}, "下单快捷键": )" + rows + "}}");
    }

    // The values of one member of the saved rows.
    Json::Value SavedColumn(const char* member) const
    {
        Json::Value column(Json::arrayValue);
        // The document needs a name: a loop straight over a member of Saved() could run over a
        // destroyed temporary. Being const, it also reads a missing member as null without
        // inserting it.
        const Json::Value document = Saved();
        for (const Json::Value& row : document["公共参数键盘下单设置"]["下单快捷键"])
            column.append(row[member]);
        return column;
    }

    // Of each box since the last call, which has to have an owner: its caption, its style and its text.
    Texts TakeBoxes()
    {
        Texts boxes;
        for (const MessageBoxRequest& box : m_boxes.Take()) {
            EXPECT_NE(box.parent, 0) << ToUtf8(box.text);
            boxes.push_back(Box(ToUtf8(box.caption).c_str(), box.style, ToUtf8(box.text).c_str()));
        }
        return boxes;
    }
};

}  // namespace

TEST_F(KeyboardPageTest, ARowIsAddedEditedInPlaceSavedAndAnnounced)
{
    // Unusual values are normalized on save: 65601 is 65536 + 65 and ends as 65, the action given
    // as the string "1" becomes 0, 控制键 true becomes 0, and the 40 letters of 价格 are cut to 31.
    StartWithRows(R"([{"控制键": true, "快捷键": 65601, "动作": "1", "超价": -2, "买卖": 48, "开平": 49, "价格": ")" +
                  std::string(40, 'p') + R"("}])");
    const auto announced = MessageCount::Subscribe(*m_host, 58007019);
    OpenAndSave(1003, 4, [](Ui ui) {
        ui.Click(IDC_ADD);
        // A new row has no action yet, and until it has one its side cell opens no list.
        ui.ClickCell(IDC_GRID, 1, kSide);
        EXPECT_FALSE(ui.Has(IDC_CHOICES));
        ui.ClickCell(IDC_GRID, 1, kAction);
        EXPECT_EQ(ui.Entries(IDC_CHOICES), (Texts{"发出报单(需确认)", "发出报单(无需确认)", "增加下单数量"}));
        ui.Choose(IDC_CHOICES, "发出报单(无需确认)");
        ui.ClickCell(IDC_GRID, 1, kOpenClose);
        ui.Choose(IDC_CHOICES, "开仓");
        ui.ClickCell(IDC_GRID, 1, kKey);
        // Shift+1 arrives as an exclamation mark; the page turns it back into the digit and saves
        // 49 with the modifiers 5.
        ui.Press(Qt::Key_Exclam, Qt::ShiftModifier | Qt::AltModifier);
        EXPECT_EQ(ui.Text(IDC_KEY_EDIT), "Alt+Shift+1");
        ui.ClickCell(IDC_GRID, 1, kSide);
        ui.Press(Qt::Key_Down);  // committed by the click on 确定
        EXPECT_EQ(ui.Text(IDC_CHOICES), "卖");
    });
    EXPECT_EQ(Saved()["公共参数键盘下单设置"], J(R"({"撤买快捷键": {"快捷键": 81}, "下单快捷键": [
        {"控制键": 0, "快捷键": 65, "买卖": 48, "开平": 49, "超价": -2, "动作": 0, "备兑": 0, "增减下单数量": 0, "价格": ")" +
                                                 std::string(31, 'p') + R"("},
        {"控制键": 5, "快捷键": 49, "买卖": 49, "开平": 48, "超价": 0, "动作": 16, "备兑": 0, "增减下单数量": 0, "价格": "对手价"}]})"));
    // A row reads modifiers, key, side, open/close and action. 48 and 49 appear as 0 and 1, so the
    // second row's 买卖 49 and 开平 48 give 1,0.
    EXPECT_EQ(TakeUsage()["jysz11"], "0,A,0,1,0|5,1,1,0,16|");
    EXPECT_EQ(announced->count, 1);
}

TEST_F(KeyboardPageTest, AnOpenCloseCellLeftWithoutAChoiceKeepsWhatItShowed)
{
    // 开平 '2' is none of the three choices; the cell shows it as 自动 and a list that selects nothing stores nothing.
    StartWithRows(
        R"([{"动作": 16, "开平": 51, "快捷键": 65}, {"动作": 15, "开平": 48, "买卖": 49}, {"动作": 16, "开平": 50},
                      {"动作": 1, "开平": 49}])");
    const auto drawn = [](Ui ui, int row) {
        Texts cells;
        for (const int column : {kKey, kAction, kSide, kOpenClose})
            cells.push_back(ui.DrawnText(IDC_GRID, row, column));
        return cells;
    };
    OpenAndSave(1003, 4, [&](Ui ui) {
        ui.Click(IDC_ADD);
        EXPECT_EQ(drawn(ui, 4), (Texts{" ", "", "", ""}));
        ui.ClickCell(IDC_GRID, 4, kAction);
        ui.Choose(IDC_CHOICES, "发出报单(无需确认)");

        // Row 3 is left out because 激活合约 shows no side or open/close. Row 2 holds the 50 that
        // matches no choice, so its list selects nothing and closing it must leave the 50 alone.
        const std::tuple<int, const char*, const char*> rows[] = {{0, "自动", "发出报单(无需确认)"},
                                                                  {1, "开仓", "发出报单(需确认)"},
                                                                  {2, "", "发出报单(无需确认)"},
                                                                  {4, "自动", "发出报单(无需确认)"}};
        for (const auto& [row, selected, action] : rows) {
            ui.ClickCell(IDC_GRID, row, kOpenClose);
            EXPECT_EQ(ui.Text(IDC_CHOICES), selected) << row;
            EXPECT_EQ(ui.Entries(IDC_CHOICES), (Texts{"自动", "开仓", "平仓"}));
            ui.Click(IDC_NOTE_NET);
            EXPECT_FALSE(ui.Has(IDC_CHOICES));
        }
        EXPECT_EQ(drawn(ui, 0), (Texts{" A", "发出报单(无需确认)", "买  ", "自动"}));
        EXPECT_EQ(drawn(ui, 1), (Texts{" ", "发出报单(需确认)", "  卖", "开仓"}));
        EXPECT_EQ(drawn(ui, 2), (Texts{" ", "发出报单(无需确认)", "买  ", "自动"}));
        EXPECT_EQ(drawn(ui, 3), (Texts{" ", "激活合约", "", ""}));
        EXPECT_EQ(drawn(ui, 4), (Texts{" ", "发出报单(无需确认)", "买  ", "自动"}));
    });
    EXPECT_EQ(SavedColumn("开平"), J("[51, 48, 50, 49, 51]"));
    // Rows 0 and 2 save 0 although they are drawn as 买, because drawing a default does not store
    // it. The new row gets 48 once it has an action.
    EXPECT_EQ(SavedColumn("买卖"), J("[0, 49, 0, 0, 48]"));
}

TEST_F(KeyboardPageTest, EachConflictHasItsMessageAndItsOutcome)
{
    // Row 1 starts as B beside an A in row 0. A key that the host uses leaves B, a duplicate
    // clears the key to 0, as Tab does without a box, and function keys, a lone Shift, Return and
    // Escape change nothing. Ctrl+A is no duplicate of A, since modifiers count, and neither is B
    // pressed on its own row.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        Texts boxes;
        int keyAfterwards;
    } cases[] = {
        {Qt::Key_X,
         Qt::ControlModifier,
         {Box("提示", MB_ICONINFORMATION, "与开启/关闭键盘下单快捷键冲突，请重新设置！")},
         'B'},
        {Qt::Key_A, {}, {Box("提示", MB_OK, "快捷键重复!")}, 0},
        {Qt::Key_U,
         Qt::ControlModifier,
         {Box("冲突提示", MB_ICONERROR, "快捷键（Ctrl+U）已经存在，请重新设置！")},
         'B'},
        {Qt::Key_B, {}, {}, 'B'},
        {Qt::Key_A, Qt::ControlModifier, {}, 'A'},
        {Qt::Key_Q, {}, {}, 'Q'},  // the keys of the other groups are not loaded
        {Qt::Key_Tab, {}, {}, 0},
        {Qt::Key_F5, {}, {}, 'B'},
        {Qt::Key_F6, {}, {}, 'B'},
        {Qt::Key_F12, {}, {}, 'B'},
        {Qt::Key_Shift, Qt::ShiftModifier, {}, 'B'},
        {Qt::Key_Return, {}, {}, 'B'},
        {Qt::Key_Escape, {}, {}, 'B'},
    };
    for (const auto& each : cases) {
        StartWithRows(R"([{"快捷键": 65}, {"快捷键": 66}])");
        OpenAndSave(1003, 4, [&](Ui ui) {
            ui.ClickCell(IDC_GRID, 1, kKey);
            ui.Press(each.key, each.modifiers);
            // Return and Escape must not close the window while a key is being captured.
            EXPECT_TRUE(ui.IsOpen()) << each.key;
        });
        EXPECT_EQ(TakeBoxes(), each.boxes);
        EXPECT_EQ(SavedColumn("快捷键"), J("[65, " + std::to_string(each.keyAfterwards) + ']')) << each.key;
    }
}

TEST_F(KeyboardPageTest, WithoutTheGlobalOptionsNoKeyOfTheHostIsRefused)
{
    m_without = {GlobalOptionSvcI::kName};
    // Qt codes a letter by its capital's character code, so the number can be compared with the
    // saved one directly.
    for (const int key : {Qt::Key_X, Qt::Key_U}) {
        StartWithRows(R"([{"快捷键": 65}, {"快捷键": 66}])");
        OpenAndSave(1003, 4, [&](Ui ui) {
            ui.ClickCell(IDC_GRID, 1, kKey);
            ui.Press(key, Qt::ControlModifier);
        });
        EXPECT_EQ(TakeBoxes(), Texts{});
        EXPECT_EQ(SavedColumn("快捷键"), J("[65, " + std::to_string(key) + ']')) << key;
    }
}

TEST_F(KeyboardPageTest, ADeletedRowFreesItsKeyAndNoRowsAreStoredAsNull)
{
    StartWithRows(R"([{"快捷键": 65}, {"快捷键": 66}])");
    OpenAndSave(1003, 4, [](Ui ui) {
        // No cell has been clicked yet, so this removes no row. The second delete takes the row of
        // A while its key edit is open, and A can then go to the row that remains without a
        // duplicate box.
        ui.Click(IDC_DELETE);
        ui.ClickCell(IDC_GRID, 0, kKey);
        ui.Click(IDC_DELETE);
        ui.ClickCell(IDC_GRID, 0, kKey);
        ui.Press(Qt::Key_A);
    });
    EXPECT_EQ(SavedColumn("快捷键"), J("[65]"));

    OpenAndSave(1003, 4, [](Ui ui) { ui.Click(Ids::Window::IDC_RESTORE); });
    EXPECT_EQ(SavedColumn("快捷键"), J("[90]"));
    OpenAndSave(1003, 4, [](Ui ui) {
        ui.ClickCell(IDC_GRID, 0, kSide);
        ui.Click(IDC_DELETE);
    });
    EXPECT_EQ(Saved()["公共参数键盘下单设置"], J(R"({"撤买快捷键": {"快捷键": 81}, "下单快捷键": null})"));
}

TEST_F(KeyboardPageTest, AQuantityActionAsksForItsStep)
{
    // The number is the step after each answer, and it carries over to the next visit. The stored
    // 9 gives way to 1 once the action is chosen. Typing -6x00 leaves 600, which is over the limit
    // and becomes 500. The dialog starts at 1 even when 500 is stored. The pasted -3 gets past the
    // filter on typed characters, is refused as negative and ends as 0.
    const std::pair<Steps, int> answers[] = {
        {[](Ui dialog) { dialog.Press(Qt::Key_Escape); }, 1},
        {[](Ui dialog) { dialog.Type(IDC_VALUE, "-6x00"), dialog.Click(IDOK); }, 500},
        {[](Ui dialog) { EXPECT_EQ(dialog.Text(IDC_VALUE), "1"); }, 500},
        // A blank step would be taken as 0; refused, the dialog is closed and the step stays.
        {[](Ui dialog) {
             dialog.Type(IDC_VALUE, "");
             dialog.Click(IDOK);
             EXPECT_TRUE(dialog.IsOpen() && dialog.HasFocus(IDC_VALUE));
         },
         500},
        {[](Ui dialog) {
             QApplication::clipboard()->setText("-3");
             dialog.Press(Qt::Key_V, Qt::ControlModifier);
             dialog.Press(Qt::Key_Return);
         },
         0},
    };
    StartWithRows(R"([{"动作": 15, "增减下单数量": 9}])");
    for (const auto& answer : answers) {
        OpenAndSave(1003, 4, [&](Ui ui) {
            ui.ClickCell(IDC_GRID, 0, kAction);
            InDialog([&] { ui.Choose(IDC_CHOICES, "增加下单数量"); }, answer.first);
            EXPECT_EQ(ui.DrawnText(IDC_GRID, 0, kAction), "增加下单数量（" + std::to_string(answer.second) + "）");
        });
        EXPECT_EQ(SavedColumn("增减下单数量")[0], answer.second);
    }
    EXPECT_EQ(TakeBoxes(),
              (Texts{Box("数量设置", MB_OK, "不能输入大于500的数！"), Box("数量设置", MB_OK, "请输入数量（0至500）！"),
                     Box("数量设置", MB_OK, "不能输入负数！")}));
}

TEST_F(KeyboardPageTest, OnlyAClickOutsideClosesAnEditorAlsoLeftOfTheMainScreen)
{
    StartWithRows(R"([{"动作": 15}])");
    OpenAndSave(1003, 4, [&](Ui ui) {
        const auto relay = [&](const QWidget& target, const QPoint& offset) {
            const QPoint point = target.mapToGlobal(offset);
            MSG click = {.message = WM_RBUTTONDOWN, .pt = {point.x(), point.y()}};
            Config().PreTranslateMessage(&click);
        };
        ui.Window().move(-900, -700);
        ui.ClickCell(IDC_GRID, 0, kKey);
        const QWidget& edit = ui.Get(IDC_KEY_EDIT);
        // The point just past the lower right pixel still counts as inside, while one pixel to the
        // left of the edit does not. The window stands at negative screen coordinates meanwhile.
        relay(edit, {edit.width(), edit.height()});
        EXPECT_TRUE(ui.Has(IDC_KEY_EDIT));
        relay(edit, {-1, 0});
        EXPECT_FALSE(ui.Has(IDC_KEY_EDIT));

        ui.Window().move(0, 0);
        ui.ClickCell(IDC_GRID, 0, kAction);
        // Neither the wheel nor a click in the popup, which is a window of its own, may close the
        // editor or change the action. The 15 saved below shows the latter.
        QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&ui.Get(IDC_CHOICES), &wheel);
        ui.Click(IDC_CHOICES);
        relay(*QApplication::activePopupWidget(), {10, 30});
        EXPECT_TRUE(ui.Has(IDC_CHOICES));
        ui.Click(IDC_NOTE_NET);
        EXPECT_FALSE(ui.Has(IDC_CHOICES));
    });
    EXPECT_EQ(SavedColumn("动作"), J("[15]"));
}

TEST_F(KeyboardPageTest, ASecondWindowOverTheFirstDoesNotTakeItsRows)
{
    StartWithRows(R"([{"快捷键": 65}])");
    // The second window is opened and cancelled while the first is still up. The first then saves
    // with OK, and its row must still be there.
    OpenAndSave(1003, 4,
                [&](Ui) { InDialog([&] { Config().ShowConfigDialog(); }, [](Ui second) { second.Click(IDCANCEL); }); });
    EXPECT_EQ(SavedColumn("快捷键"), J("[65]"));
}
