#include <csignal>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimeEdit>

#include "res/Ids.h"
#include "support/Ui.h"

using namespace Ids::Sound;
using SoundPageTest = WindowTest;

namespace {

// Clicks the right edge of a part of the time that the picker shows (0 the hour, 2 the second), just before the
// separator, and answers the text that the click selected.
std::string ClickPart(QTimeEdit& picker, int part)
{
    auto& edit = *picker.findChild<QLineEdit*>();
    const QString text = edit.text();
    const QStringList parts = text.split(':');
    // For part 1 of "8:20:40" this is "8:", so x lands one pixel inside the right end of "20".
    // Measuring with the font of the field keeps the click in place whatever the digit widths are.
    const QString before = parts.mid(0, part).join(':') + (part > 0 ? ":" : "");
    const QFontMetrics metrics(edit.font());
    const int x = edit.contentsRect().left() + edit.textMargins().left() + 2 + metrics.horizontalAdvance(before) +
                  metrics.horizontalAdvance(parts[part]) - 1;
    QTest::mouseClick(&edit, Qt::LeftButton, {}, {x, edit.height() / 2});
    return edit.selectedText().toStdString();
}

// As on a keyboard, where ":" comes with Shift.
void TypeKeys(const char* keys)
{
    // Looked up once, so the whole text goes to this widget even if a key moves the focus.
    QWidget* focus = QApplication::focusWidget();
    for (const char key : std::string_view(keys)) {
        if (key != ':') {
            QTest::keyClick(focus, key);
            continue;
        }
        // Shift arrives as a key event of its own between the digits, so an entry such as "9:5"
        // has to survive it.
        QTest::keyPress(focus, Qt::Key_Shift);
        QTest::keyClick(focus, Qt::Key_Colon, Qt::ShiftModifier);
        QTest::keyRelease(focus, Qt::Key_Shift, Qt::ShiftModifier);
    }
}

}  // namespace

TEST_F(SoundPageTest, EventsAreLoadedByNameAndSavedInOrderWithWhatWasEntered)
{
    // The path is longer than 300 characters while each part stays below the usual limit of 255
    // bytes for a file name. The emoji takes two UTF-16 units in a QString and four bytes in
    // UTF-8, so a cut or a wrong conversion would show in the saved text.
    const std::string typed = (m_sandbox / std::string(200, 'd') / (std::string(100, 'f') + "声😀.wav")).string();
    const std::string chosen = (m_sandbox / "chosen.wav").string();
    // The typed file has to exist to be kept: "no such file", entered for row 1 below, leaves its
    // "old.wav" in place.
    WriteBytes(typed, "");
    WriteBytes(chosen, "");
    // The two events are stored out of order and by name only. They have to turn up at rows 11 and
    // 1 of the fixed list of 14.
    Start(R"({"公共参数交易声音设置": {"启用预警通知": 7, "声音事件": [
        {"事件": "指定时间2", "触发时间": "9:5", "启用声音": true}, {"事件": "下单失败", "声音对应文件": "old.wav"}]}})");
    OpenAndSave(1003, 3, [&](Ui ui) {
        EXPECT_FALSE(ui.IsEnabled(IDC_EVENTS) || ui.IsEnabled(IDC_FILE) || ui.IsEnabled(IDC_PREVIEW));
        ui.Click(IDC_ENABLED);
        auto& list = ui.Get<QListWidget>(IDC_EVENTS);
        // With Ctrl a click can deselect a row. Row 0 must still be the one that receives the path
        // typed next, as events[0] shows at the end.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list.visualItemRect(list.item(0)).center());
        ui.Type(IDC_FILE, typed);
        // Switching sounds off blanks the field but must not lose the entry, which returns when
        // they are switched on again.
        ui.Click(IDC_ENABLED);
        EXPECT_EQ(ui.Text(IDC_FILE), "");
        ui.Click(IDC_ENABLED);
        EXPECT_EQ(ui.Text(IDC_FILE), typed);

        ui.ClickCell(IDC_EVENTS, 1, 0, true);
        EXPECT_EQ(ui.Text(IDC_FILE), "old.wav");
        EXPECT_FALSE(ui.Has(IDC_TIME));
        ui.Type(IDC_FILE, "no such file");

        ui.ClickCell(IDC_EVENTS, 11);
        // The stored "9:5" is read as 9:05:00, and Up raises the hour, which gives the saved
        // "10:05:00".
        QTest::keyClick(&ui.Get<QTimeEdit>(IDC_TIME), Qt::Key_Up);
        InDialog([&] { ui.Click(IDC_BROWSE); },
                 [&](Ui chooser) {
                     // This is the object name inside Qt's own file dialog; a native dialog would
                     // have no such child.
                     chooser.Window().findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(chosen));
                     chooser.Press(Qt::Key_Return);
                 });
    });

    const Json::Value section = Saved()["公共参数交易声音设置"];
    EXPECT_EQ(section["用声音提示"], true);
    EXPECT_EQ(section["启用预警通知"], 7);
    const Json::Value& events = section["声音事件"];
    ASSERT_EQ(events.size(), 14U);
    EXPECT_EQ(events[0], J(R"({"事件": "下单成功", "启用声音": false, "声音对应文件": ")" + typed + R"("})"));
    EXPECT_EQ(events[1], J(R"({"事件": "下单失败", "启用声音": true, "声音对应文件": "old.wav"})"));
    EXPECT_EQ(events[11], J(R"({"事件": "指定时间2", "启用声音": true, "触发时间": "10:05:00", "声音对应文件": ")" +
                            chosen + R"("})"));
    // An event that was neither stored nor touched keeps an empty time and is not saved as
    // midnight.
    EXPECT_EQ(events[13], J(R"({"事件": "指定时间4", "启用声音": false, "触发时间": "", "声音对应文件": ""})"));
}

TEST_F(SoundPageTest, RestoringForgetsWhatWasTyped)
{
    WriteBytes("typed.wav", "");
    m_defaults = ShippedDefaults();
    Start();
    OpenAndSave(1003, 3, [](Ui ui) {
        ui.Click(IDC_ENABLED);
        ui.Type(IDC_FILE, "typed.wav");
        // The file is typed for two events, so the restore has to drop the entry of the selected
        // row as well as the one kept for row 0.
        ui.ClickCell(IDC_EVENTS, 10, 0, true);
        ui.Type(IDC_FILE, "typed.wav");
        ui.Click(Ids::Window::IDC_RESTORE);
    });
    EXPECT_EQ(Saved()["公共参数交易声音设置"], m_defaults["公共参数交易声音设置"]);
}

TEST_F(SoundPageTest, APreviewPlaysUntilThePageIsLeft)
{
    // The leading dash, the spaces and the $( ) reach the player unchanged only if the name is
    // passed as a single argument, without a shell, and with "./" in front so that it does not
    // read as an option.
    const std::string file = "-x $(touch hacked).wav";
    WriteBytes(file, "");
    // The script notes its process id, the number of arguments and the first of them. Because of
    // exec, sleep takes over the same id, so the noted number still names the running player; its
    // full path is needed as PATH will hold only "players".
    WriteBytes("players/aplay", "#!/bin/sh\nprintf '%s|%s|%s\\n' $$ $# \"$1\" >played\nexec /bin/sleep 60\n");
    std::filesystem::permissions("players/aplay", std::filesystem::perms::owner_all);
    // PATH belongs to the whole process, so it is put back once the previews are done.
    const QByteArray path = qgetenv("PATH");

    Start(R"({"公共参数交易声音设置": {"用声音提示": true}})");
    Open(1003, 3, [&](Ui ui) {
        ui.Type(IDC_FILE, "missing.wav");
        ui.Click(IDC_PREVIEW);
        EXPECT_EQ(m_boxes.TakeTexts(), Texts{"指定的声音文件不存在。  "});

        ui.Type(IDC_FILE, file);
        qputenv("PATH", "nowhere");
        testing::internal::CaptureStderr();
        ui.Click(IDC_PREVIEW);
        EXPECT_TRUE(testing::internal::GetCapturedStderr().starts_with("zvt-host: no sound player"));

        // A second preview ends the first.
        qputenv("PATH", "players");
        pid_t player = 0;
        for (const bool second : {false, true}) {
            const pid_t before = player;
            ui.Click(IDC_PREVIEW);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    // On the second round the file still holds the line of the first player, so a
                    // new id has to be awaited. The newline is checked first: it shows the line is
                    // complete and keeps std::stoi from throwing on empty text.
                    const std::string line = ReadBytes("played");
                    return line.ends_with('\n') && std::stoi(line) != before;
                },
                60000));
            player = std::stoi(ReadBytes("played"));
            EXPECT_EQ(ReadBytes("played"), std::to_string(player) + "|1|./" + file + '\n');
            // Signal 0 sends nothing and only asks whether the process exists. An ended child that
            // has not been waited for still counts as existing, so the failures expected below
            // mean that the player was ended and reaped.
            EXPECT_EQ(kill(player, 0), 0);
            if (second) {
                EXPECT_NE(kill(before, 0), 0);
            }
        }
        qputenv("PATH", path);
        ui.GoTo("期货/止损止盈");
        EXPECT_NE(kill(player, 0), 0);
    });
}

TEST_F(SoundPageTest, ATimeIsTypedAsItReadsAndStoredAsItIsShown)
{
    // Each case starts from 8:20:40. A full part passes the entry on, so "143015" fills all three;
    // "930" goes on after the 9, as no hour begins with it. For "25" the 5 starts the hour again,
    // since 25 is no hour. In "59:1" the colon must not skip the second that 59 already led to.
    // Seconds have no next part, so "145" ends as 05. A letter changes nothing.
    const struct {
        int part;  // -1: all of it, by Ctrl+A after a click on the second
        const char* keys;
        const char* shown;
    } cases[] = {
        {-1, "14:30:15", "14:30:15"}, {0, "14", "14:20:40"},  {0, "143015", "14:30:15"}, {0, "9:5", "9:05:40"},
        {0, "930", "9:30:40"},        {0, "1", "1:20:40"},    {0, "25", "5:20:40"},      {0, "0 7", "0:07:40"},
        {1, "7", "8:07:40"},          {1, "59:1", "8:59:01"}, {1, "6", "8:06:40"},       {2, "145", "8:20:05"},
        {2, "x", "8:20:40"},
    };
    Start(
        R"({"公共参数交易声音设置": {"用声音提示": true, "声音事件": [{"事件": "指定时间1", "触发时间": "8:20:40"}]}})");
    OpenAndSave(1003, 3, [&](Ui ui) {
        ui.ClickCell(IDC_EVENTS, 10);
        auto& picker = ui.Get<QTimeEdit>(IDC_TIME);
        const std::string parts[] = {"8", "20", "40"};
        for (const auto& each : cases) {
            picker.setTime({8, 20, 40});
            const int clicked = each.part < 0 ? 2 : each.part;
            EXPECT_EQ(ClickPart(picker, clicked), parts[clicked]);
            if (each.part < 0)
                ui.Press(Qt::Key_A, Qt::ControlModifier);
            TypeKeys(each.keys);
            EXPECT_EQ(picker.text().toStdString(), each.shown) << each.part << ' ' << each.keys;
            // Text and value are compared separately: the picker has to hold the shown time while
            // typing is still under way, without Enter or a change of focus.
            EXPECT_EQ(picker.time().toString("H:mm:ss").toStdString(), each.shown) << each.part << ' ' << each.keys;
        }

        // The arrows step a part and move between parts, and Backspace clears one.
        ClickPart(picker, 0);
        // From 8:20:40 the hour goes to 9, the minute to 19 and the hour to 10; End then moves to
        // the second, which Backspace sets to 00.
        ui.Press(Qt::Key_Up);
        ui.Press(Qt::Key_Right);
        ui.Press(Qt::Key_Down);
        ui.Press(Qt::Key_Left);
        ui.Press(Qt::Key_Up);
        ui.Press(Qt::Key_End);
        ui.Press(Qt::Key_Backspace);
        EXPECT_EQ(picker.text().toStdString(), "10:19:00");

        // Typed over all of one time, and into the hour of another that had none, which is left for 确定.
        ClickPart(picker, 2);
        ui.Press(Qt::Key_A, Qt::ControlModifier);
        TypeKeys("14:30:15");
        // The same picker serves both events, so changing the row has to store 14:30:15 for row 10
        // before it shows row 12.
        ui.ClickCell(IDC_EVENTS, 12);
        EXPECT_EQ(picker.text().toStdString(), "0:00:00");
        ClickPart(picker, 0);
        TypeKeys("14");
    });
    const Json::Value events = Saved()["公共参数交易声音设置"]["声音事件"];
    EXPECT_EQ(events[10]["触发时间"], "14:30:15");
    EXPECT_EQ(events[12]["触发时间"], "14:00:00");
}

TEST_F(SoundPageTest, AMoveToAnotherPartForgetsTheDigitTypedSoFar)
{
    enum class Move { kTab, kBacktab, kLeft, kRight, kUp, kDown, kWheelUp, kArrowButton, kClick };
    // Each case types 1, moves, then types 2. Were the 1 remembered, the two would join to 12;
    // instead the 2 starts afresh. With kUp the hour goes from 1 to 2 and the typed 2 replaces it,
    // while kTab leaves 1 in the hour and puts 02 in the minute.
    const struct {
        int part;  // clicked before the first digit
        Move move;
        const char* shown;
    } cases[] = {
        {0, Move::kTab, "1:02:40"},     {1, Move::kBacktab, "2:01:40"},     {1, Move::kLeft, "2:01:40"},
        {0, Move::kRight, "1:02:40"},   {0, Move::kUp, "2:20:40"},          {0, Move::kDown, "2:20:40"},
        {0, Move::kWheelUp, "2:20:40"}, {0, Move::kArrowButton, "2:20:40"}, {0, Move::kClick, "1:02:40"},
    };
    Start(
        R"({"公共参数交易声音设置": {"用声音提示": true, "声音事件": [{"事件": "指定时间1", "触发时间": "8:20:40"}]}})");
    Open(1003, 3, [&](Ui ui) {
        ui.ClickCell(IDC_EVENTS, 10);
        auto& picker = ui.Get<QTimeEdit>(IDC_TIME);
        for (const auto& each : cases) {
            picker.setTime({8, 20, 40});
            ClickPart(picker, each.part);
            TypeKeys("1");
            switch (each.move) {
            case Move::kTab: ui.Press(Qt::Key_Tab); break;
            case Move::kBacktab: ui.Press(Qt::Key_Backtab, Qt::ShiftModifier); break;
            case Move::kLeft: ui.Press(Qt::Key_Left); break;
            case Move::kRight: ui.Press(Qt::Key_Right); break;
            case Move::kUp: ui.Press(Qt::Key_Up); break;
            case Move::kDown: ui.Press(Qt::Key_Down); break;
            case Move::kWheelUp: {
                const QPoint inside(picker.width() / 4, picker.height() / 2);
                // An angle delta of 120 is one notch of a usual wheel, turned away from the user.
                QWheelEvent wheel(inside, picker.mapToGlobal(inside), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(&picker, &wheel);
                break;
            }
            // The point lies near the top right corner, where the up arrow sits in styles that
            // stack the two buttons at that side.
            case Move::kArrowButton: QTest::mouseClick(&picker, Qt::LeftButton, {}, {picker.width() - 4, 3}); break;
            case Move::kClick: ClickPart(picker, 1); break;
            }
            // The focus is looked up anew here, so Tab and Backtab must have moved between the
            // parts without leaving the picker.
            TypeKeys("2");
            EXPECT_EQ(picker.text().toStdString(), each.shown) << each.part << ' ' << static_cast<int>(each.move);
        }
    });
}
