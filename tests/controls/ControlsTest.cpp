/*
 * Checks message boxes, dialogs and key translation by acting as the user in real windows.
 * InDialog takes two callables: the first makes the modal call and checks its answer, the second
 * presses, clicks and reads through Ui while that window is open. The dialog tests build their
 * windows from one shared template, and the key table needs no window at all.
 */
#include <future>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "controls/CaptionDialog.h"
#include "controls/Edit.h"
#include "controls/KeyState.h"
#include "support/Ui.h"

namespace {

enum : int { IDC_NUMBER = 100, IDC_SPIN, IDC_OTHER };
// OK is the default button, which is why Return in the number field can end the dialog with IDOK.
constexpr ControlTemplate kControls[] = {
    {IDC_NUMBER, ControlKind::Edit, L"", {10, 20, 40, 13}},
    {IDC_SPIN, ControlKind::Spin},
    {IDC_OTHER, ControlKind::Button, L"其他", {10, 40, 35, 13}},
    {IDOK, ControlKind::Button, L"确定", {50, 40, 35, 13}, kDefault},
};
constexpr DialogTemplate kLayout = {1, DialogKind::Popup, 100, 60, kControls};

}  // namespace

TEST(MessageBoxTest, EscAndTheCloseBoxNeverConfirm)
{
    const Steps escape = [](Ui ui) { ui.Press(Qt::Key_Escape); };
    // Esc answers IDCANCEL even for MB_YESNO and MB_OK, which have no cancel button. A caller must
    // therefore compare with the confirming answer; testing for "not IDNO" would take Esc as a
    // yes.
    const std::tuple<unsigned, Steps, int> cases[] = {
        {MB_YESNO, [](Ui ui) { ui.Click(IDYES); }, IDYES},
        {MB_YESNO, [](Ui ui) { ui.Press(Qt::Key_Return); }, IDYES},
        {MB_YESNO, [](Ui ui) { ui.Press(Qt::Key_Tab), ui.Press(Qt::Key_Return); }, IDNO},
        {MB_YESNO, escape, IDCANCEL},
        {MB_OK, escape, IDCANCEL},
        {MB_OKCANCEL, [](Ui ui) { ui.Click(IDCLOSE); }, IDCANCEL},
        {MB_OKCANCEL, [](Ui ui) { ui.Window().close(); }, IDCANCEL},
        // The Enter that sent the order is still down.
        {MB_OKCANCEL,
         [](Ui ui) {
             // The last argument marks the press as an auto-repeat. Such a press must not trigger
             // the focused button, so the box stays open and the answer is not IDOK.
             QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, {}, {}, true);
             QApplication::sendEvent(ui.Window().focusWidget(), &held);
             EXPECT_TRUE(ui.IsOpen());
         },
         IDCANCEL},
    };
    for (const auto& each : cases)
        InDialog([&] { EXPECT_EQ(ZVUI_MsgBox(0, L"问", L"题", 0, std::get<0>(each)), std::get<2>(each)); },
                 std::get<1>(each));
}

TEST(MessageBoxTest, ARichBoxShowsItsTextAsItIsAndScrollsWhenItIsLong)
{
    // Color holds red in its lowest byte, so 255 is pure red, as checked below; read as 0xRRGGBB
    // it would be blue.
    Json::Value paragraphs =
        J(R"([{"text": "<b>a & b</b> 一行放得下的文字不会折成两行\r\n", "Color": 255, "Size": 20}])");
    // The short box has to come first, because the 100 lines are appended to the same array and
    // stay there.
    for (const bool isLong : {false, true}) {
        for (int i = 0; isLong && i < 100; ++i)
            paragraphs.append(J(R"({"text": "行"})"));
        InDialog([&] { EXPECT_EQ(ZVUI_MsgBoxEx(0, paragraphs, L"提示", 0x41, {L"确认开启"}), IDOK); },
                 [&](Ui ui) {
                     const auto* view = ui.Window().findChild<QTextEdit*>();
                     // Had the text been parsed as HTML, the first fragment would start with "a &
                     // b" and the tags would be gone.
                     const QTextFragment first = view->document()->begin().begin().fragment();
                     EXPECT_TRUE(first.text().startsWith("<b>a & b</b>"));
                     EXPECT_EQ(view->document()->begin().layout()->lineCount(), 1);
                     // A long text must open at its top, not scrolled to the end.
                     EXPECT_EQ(view->verticalScrollBar()->value(), 0);
                     EXPECT_EQ(first.charFormat().foreground().color(), Qt::red);
                     EXPECT_EQ(first.charFormat().font().pixelSize(), 20);
                     EXPECT_EQ(view->verticalScrollBar()->maximum() > 0, isLong);
                     EXPECT_EQ(ui.Text(IDOK), "确认开启");
                     // One label was passed, so there is one button, IDOK, and it carries that
                     // label.
                     EXPECT_FALSE(ui.Has(IDCANCEL));
                     ui.Click(IDOK);
                 });
    }
}

// An order's text ends with an empty line that sets it off from the tips below it.
TEST(MessageBoxTest, AParagraphThatEndsWithALineBreakIsFollowedOnTheNextLine)
{
    // A break is added between two paragraphs only if the first doesn't end with one. "甲\r\n\r\n"
    // gets none, so one empty line remains; "甲" followed by an empty paragraph gets one after
    // each, which also leaves an empty line. Breaks at the end of the last paragraph are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"text": "甲\r\n\r\n"}, {"text": "乙"}])", "甲\n\n乙"},
        {R"([{"text": "甲"}, {"text": "乙\n"}, {"text": "丙"}])", "甲\n乙\n丙"},
        {R"([{"text": "甲"}, {"text": ""}, {"text": "乙"}])", "甲\n\n乙"},
        {R"([{"text": "甲\r\n\r\n"}])", "甲"},
    };
    std::wstring seen;
    SetMessageBoxHook([&](const MessageBoxRequest& box) {
        seen = box.text;
        // No answer from the hook means that the box is still shown, so hook text and window text
        // can be compared for the same call.
        return std::nullopt;
    });
    for (const auto& testCase : cases) {
        const char* paragraphs = testCase.first;
        const char* shown = testCase.second;
        InDialog([&] { ZVUI_MsgBoxWithScrollBar_Var(0, J(paragraphs), L"提示", MB_OKCANCEL); },
                 [&](Ui ui) {
                     EXPECT_EQ(ui.Window().findChild<QTextEdit*>()->toPlainText().toStdString(), shown) << paragraphs;
                 });
        // What a hook reads is what the box shows.
        EXPECT_EQ(QString::fromStdWString(seen).replace("\r\n", "\n").trimmed().toStdString(), shown);
    }
    // The hook holds a reference to the local `seen`, so it has to be removed before this test
    // returns.
    SetMessageBoxHook({});
}

TEST(MessageBoxTest, AWorkerThreadGetsItsAnswerFromTheUiThread)
{
    InDialog(
        [] {
            auto answer = std::async(std::launch::async, [] { return MessageBoxW(0, L"问", L"题", MB_YESNO); });
            // qWait keeps the event loop running, so that this thread can show the worker's box.
            // Calling get() straight away would block it, and each thread would wait for the
            // other.
            while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                QTest::qWait(10);
            EXPECT_EQ(answer.get(), IDNO);
        },
        [](Ui ui) { ui.Click(IDNO); });
}

TEST(DialogTest, AnExceptionOfAHandlerComesOutOfDoModal)
{
    CCustomCaption2Dlg dialog(kLayout, nullptr);
    // Qt doesn't support exceptions passing through its event loop, so the dialog has to close,
    // keep the exception and raise it again from DoModal.
    dialog.OnClicked(IDC_OTHER, [] { throw std::range_error("from the handler"); });
    InDialog([&] { EXPECT_THROW(dialog.DoModal(), std::range_error); },
             [](Ui ui) {
                 ui.Click(IDC_OTHER);
                 EXPECT_FALSE(ui.IsOpen());
             });
}

TEST(DialogTest, ItIsDraggedByItsCaption)
{
    CCustomCaption2Dlg dialog(kLayout, nullptr);
    InDialog(
        [&] { dialog.DoModal(); },
        [&](Ui) {
            // The grip at y = 100 is below the caption and must leave the window in place; the one
            // at y = 10 is on it and moves the window by the mouse's own (30, 5).
            for (const auto& [grip, moved] : {std::pair(QPoint(20, 100), QPoint()), {QPoint(20, 10), QPoint(30, 5)}}) {
                const QPoint before = dialog.pos();
                QTest::mousePress(&dialog, Qt::LeftButton, {}, grip);
                QTest::mouseMove(&dialog, grip + QPoint(30, 5));
                // Positions are relative to the window. Once it has followed the mouse by (30, 5),
                // the pointer is over `grip` again.
                QTest::mouseRelease(&dialog, Qt::LeftButton, {}, grip);
                EXPECT_EQ(dialog.pos() - before, moved);
            }
        });
}

TEST(DialogTest, ASpinStepsItsEditWithinItsRange)
{
    CCustomCaption2Dlg dialog(kLayout, nullptr);
    dialog.Item<CZvEdit2>(IDC_NUMBER).SetStyle(kSpinSigned);
    dialog.Item<CZvSpin2>(IDC_SPIN).SetRange32(-2, 9);
    InDialog([&] { EXPECT_EQ(dialog.DoModal(), IDOK); },
             [](Ui ui) {
                 // The letter and the point are refused while the minus is kept, since the edit
                 // has the signed style.
                 ui.Type(IDC_NUMBER, "-x1.");
                 EXPECT_EQ(ui.Text(IDC_NUMBER), "-1");
                 ui.Press(Qt::Key_Down);
                 // Down has already taken -1 to -2, the lower bound, so this further step down
                 // changes nothing. The two steps up that follow give -1 and 0.
                 ui.ClickSpin(IDC_SPIN, false);
                 EXPECT_EQ(ui.Text(IDC_NUMBER), "-2");
                 ui.ClickSpin(IDC_SPIN, true);
                 ui.Press(Qt::Key_Up);
                 EXPECT_EQ(ui.Text(IDC_NUMBER), "0");
                 // The number is too large for 32 bits; the next step must land on the upper
                 // bound, 9, and not on an overflowed value.
                 ui.Type(IDC_NUMBER, "99999999999");
                 ui.Press(Qt::Key_Up);
                 EXPECT_EQ(ui.Text(IDC_NUMBER), "9");
                 ui.Press(Qt::Key_Return);
             });
}

TEST(KeyStateTest, AKeyPressGivesTheCodeOfTheKeyNotOfItsCharacter)
{
    // Expected values are Windows virtual-key codes. Shift with "!" gives '1', and "/" with scan
    // code 16 gives '7', the key that was struck. The keypad's plus (0x6B) differs from the main
    // one (0xBB), Backtab counts as Tab, and a key without a code here gives 0.
    const std::tuple<int, Qt::KeyboardModifiers, unsigned, unsigned> cases[] = {
        {Qt::Key_Exclam, Qt::ShiftModifier, 0, '1'},   {Qt::Key_Slash, Qt::ShiftModifier, 16, '7'},
        {Qt::Key_1, Qt::KeypadModifier, 0, 0x61},      {Qt::Key_Plus, Qt::KeypadModifier, 0, 0x6B},
        {Qt::Key_Plus, Qt::ShiftModifier, 0, 0xBB},    {Qt::Key_Home, Qt::KeypadModifier, 0, 0x24},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0, 0x09}, {Qt::Key_F11, {}, 0, 0x7A},
        {Qt::Key_Z, Qt::AltModifier, 0, 'Z'},          {Qt::Key_VolumeUp, {}, 0, 0},
    };
    // The native virtual key is passed as 0, so the result can come only from the key, the
    // modifiers and the scan code.
    for (const auto& [key, modifiers, scanCode, expected] : cases)
        EXPECT_EQ(GetVirtualKey(QKeyEvent(QEvent::KeyPress, key, modifiers, scanCode, 0, 0)), expected) << key;
}
