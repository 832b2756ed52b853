/*
 * Drives the public settings pages through an open dialog and checks what reaches the saved JSON,
 * the usage record, the message boxes and the config getters. A test sets m_defaults where it
 * needs its own, calls Start with the stored settings, works the page in the callback of Open or
 * OpenAndSave, and reads the results after that call returns. Password prompts come up on top of
 * the page: InDialog takes the click that raises the prompt together with the steps that answer
 * it, which EnterPasswords builds.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>

#include "controls/PasswordCheck.h"
#include "res/Ids.h"
#include "support/Ui.h"

using PublicPagesTest = WindowTest;
using Ids::Window::IDC_RESTORE;

namespace {

// Each attempt in turn. The dialog is cancelled if it is still open then.
Steps EnterPasswords(const Texts& attempts, const char* promptStart)
{
    // The steps run after this function has returned, so they hold their own copy of attempts, and
    // a caller may pass a braced temporary. Only the pointer of promptStart is copied; the text
    // behind it has to outlive the steps, as a literal does.
    return [=](Ui dialog) {
        EXPECT_TRUE(dialog.Window().findChild<QLabel*>()->text().startsWith(promptStart));
        const auto* field = dialog.Window().findChild<QLineEdit*>();
        EXPECT_EQ(field->echoMode(), QLineEdit::Password);
        for (const std::string& attempt : attempts) {
            // The field's object name is its control id in decimal, which is how Type addresses
            // it.
            dialog.Type(field->objectName().toInt(), attempt);
            dialog.Press(Qt::Key_Return);
            // The field is read after the accepted password too, so the dialog object must outlive
            // its own closing until these steps end. Right and wrong attempts alike have to leave
            // the field cleared.
            EXPECT_EQ(field->text(), "");
        }
    };
}

}  // namespace

TEST_F(PublicPagesTest, OrderEntrySavesBothSections)
{
    using namespace Ids::PublicOrder;
    Start(
        R"({"公共参数交易下单设置": {"版面设置": 3, "交易登录后默认显示主交易界面": true}, "期货交易个性设置": {"严重价外提醒开关": false, "mine": 1}})");
    OpenAndSave(1003, 0, [](Ui ui) {
        // The stored layout 3 belongs to neither choice, so both start clear. The click on
        // IDC_SIDE_BY_SIDE further down turns it into 2.
        EXPECT_FALSE(ui.IsChecked(IDC_STACKED) || ui.IsChecked(IDC_SIDE_BY_SIDE));
        EXPECT_FALSE(ui.IsEnabled(IDC_EXPIRY_DAYS) || ui.IsEnabled(IDC_PERCENT) || ui.IsEnabled(IDC_MEASURE) ||
                     ui.IsEnabled(IDC_FIRST_ORDER));
        // IDC_FIRST_ORDER is still disabled when the page opens, so the two reminder switches are
        // clicked before it. The clicks toggle: IDC_FIRST_ORDER and IDC_SYNC_QUOTE end up saved as
        // false because the page showed them on without a stored value.
        ui.Click(
            {IDC_EXPIRY, IDC_OUT_OF_MONEY, IDC_FIRST_ORDER, IDC_CONFIRM_FOLLOWS, IDC_SYNC_QUOTE, IDC_SIDE_BY_SIDE});
        // Both numbers lie outside their range and are pulled to its nearest end: 0 days is saved
        // as 1, and 150 percent reads 100 in the field at once.
        ui.Type(IDC_EXPIRY_DAYS, "0");
        ui.Type(IDC_PERCENT, "150");
        EXPECT_EQ(ui.Text(IDC_PERCENT), "100");
        ui.Choose(IDC_MEASURE, "溢价率");
    });
    // What stays as the page showed it, and the file lacks, stays out of the file.
    EXPECT_EQ(Saved(), J(R"({
        "公共参数交易下单设置": {"版面设置": 2, "交易登录后默认显示主交易界面": true, "同步切换行情窗口中的合约": false,
            "确认弹窗跟随下单键": true},
        "期货交易个性设置": {"mine": 1, "到期提醒天数开关": true, "到期提醒天数": 1, "严重价外提醒开关": true, "严重价外提醒类型": 2,
            "严重价外提醒百分比": 100, "当日首单提醒": false}})"));
    EXPECT_EQ(TakeUsage(), J(R"({"jysz1": "1", "jysz2": "1", "jysz3": "0", "jysz4": "1"})"));

    m_defaults = J(R"({"期货交易个性设置": {"到期提醒天数": 30, "严重价外提醒百分比": 20}})");
    Start();
    OpenAndSave(1003, 0, [](Ui ui) { ui.Click(IDC_RESTORE); });
    // The default of 30 days is answered as 7, while the default of 20 percent comes back
    // unchanged.
    EXPECT_EQ(Config().GetExpireRemindDays(L"期货"), 7);
    EXPECT_EQ(Config().GetDeepOutOfMoneyRemindPercent(L"期货"), 20);
}

TEST_F(PublicPagesTest, SafetyShowsItsOwnDefaultsAndRefusesEmptyCounts)
{
    using namespace Ids::Safety;
    m_defaults = J(R"({"公共参数交易安全设置": {"解锁失败次数": 4}})");
    Start(R"({"公共参数交易安全设置": {"屏蔽位数": 3, "自动弹出交易登录窗口": true}})");
    OpenAndSave(1003, 1, [](Ui ui) {
        // The stored section has no failure count, and the page then shows 10, not the 4 from
        // m_defaults. That 4 appears only on a restore, as
        // RestoringACheckThatIsOffAsksForNoPassword shows.
        EXPECT_EQ(ui.Text(IDC_FAILURES), "10");
        ui.Type(IDC_FAILURES, "");
        ui.Type(IDC_IDLE_MINUTES, "");
        // Neither changing the page nor IDOK may get through while a count is empty. The two tries
        // bring one box each, failures first and minutes second, and both fields end at "1", which
        // joined make the "11" below.
        ui.GoTo("期货/止损止盈");
        ui.Click(IDOK);
        EXPECT_EQ(ui.Text(IDC_FAILURES) + ui.Text(IDC_IDLE_MINUTES), "11");
        ui.Type(IDC_IDLE_MINUTES, "30");
        // The count is empty again at the final save, yet no third box follows: exit on failure is
        // switched off right after, and the count is stored as 1.
        ui.Type(IDC_FAILURES, "");
        ui.Click({IDC_EXIT_ON_FAILURE, IDC_HIDE_ACCOUNT_BAR});
    });
    EXPECT_EQ(m_boxes.TakeTexts(), (Texts{"请输入密码验证失败次数（>=1次）！", "请输入锁屏时间（>=1分钟）！"}));
    EXPECT_EQ(Saved()["公共参数交易安全设置"],
              J(R"json({"屏蔽位数": 3, "自动弹出交易登录窗口": true, "交易窗口最小化时隐藏账户信息栏": true,
        "定时锁屏分钟数": 30, "解锁失败退出交易": false, "解锁失败次数": 1})json"));
    const Json::Value usage = TakeUsage();
    std::string states;
    // A code missing from the usage adds an empty string, so the joined text would come out
    // shorter than six digits and the comparison would fail.
    for (const char* code : {"jysz5", "jysz6", "jysz7", "jysz8", "jysz9", "jysz10"})
        states += usage[code].asString();
    EXPECT_EQ(states, "001101");
}

TEST_F(PublicPagesTest, OnlyTheRightPasswordChangesThePasswordSwitch)
{
    // Each row starts from what the previous one left, so their order matters. The switch stays
    // off after a wrong password, goes on once the right one follows, stays on when the prompt is
    // cancelled or the password differs only in the case of a letter, and goes off when the
    // restore is confirmed.
    const struct {
        int button;
        Texts attempts;
        const char* prompt;
        bool onAfterwards;
    } steps[] = {
        {Ids::Safety::IDC_VERIFY_EACH_TRADE, {"wrong"}, "您正在进行启用", false},
        {Ids::Safety::IDC_VERIFY_EACH_TRADE, {"wrong", "secret"}, "您正在进行启用", true},
        {Ids::Safety::IDC_VERIFY_EACH_TRADE, {}, "您正在进行取消", true},
        {IDC_RESTORE, {"Secret"}, "您正在进行取消", true},
        {IDC_RESTORE, {"secret"}, "您正在进行取消", false},
    };
    Start();
    for (const auto& step : steps) {
        OpenAndSave(1003, 1, [&](Ui ui) {
            InDialog([&] { ui.Click(step.button); }, EnterPasswords(step.attempts, step.prompt));
        });
        EXPECT_EQ(Config().GetVerifyPasswordEachTrade(0), step.onAfterwards);
    }
    // Leaving out the first letter finds both spellings typed above.
    EXPECT_EQ(ReadBytes(m_sandbox.UserFolder() / "log.jsonl").find("ecret"), std::string::npos);

    // Without an account nothing is asked; without a verifier nothing is verified.
    const HostMessage command = {1001, L"-701"};
    for (const bool withAccount : {true, false}) {
        SetPasswordVerifier({});
        InDialog(
            [&] {
                // The command is sent directly because the context has to be replaced by null in
                // the second round.
                Config().OnMessage(&command, withAccount ? Context() : Json::Value(),
                                   J(R"({"MainTab": 1003, "ChildTab": 1})"), 0);
            },
            [](Ui ui) {
                ui.Click({Ids::Safety::IDC_VERIFY_EACH_TRADE, IDOK});
            });
        // The table above left the switch off. With an account the missing verifier refuses the
        // change; with null in its place the same click turns the switch on.
        EXPECT_EQ(Config().GetVerifyPasswordEachTrade(0), !withAccount);
    }
}

TEST_F(PublicPagesTest, RestoringACheckThatIsOffAsksForNoPassword)
{
    using namespace Ids::Safety;
    // Restoring here turns the check on, since the stored false gives way to the default true.
    // That needs no password, unlike the restore in the test above, which turns the check off.
    m_defaults = J(R"({"公共参数交易安全设置": {"每次交易时校验密码": true, "解锁失败次数": 4}})");
    Start(R"({"公共参数交易安全设置": {"每次交易时校验密码": false}})");
    SetPasswordVerifier({});  // a check that asked would be refused at once
    OpenAndSave(1003, 1, [](Ui ui) {
        ui.Click(IDC_RESTORE);
        EXPECT_TRUE(ui.IsChecked(IDC_VERIFY_EACH_TRADE));
        EXPECT_EQ(ui.Text(IDC_FAILURES), "4");
    });
    EXPECT_EQ(Saved()["公共参数交易安全设置"]["每次交易时校验密码"], true);
}

TEST_F(PublicPagesTest, WrongPasswordsAddUpUntilTheStoredLimitEndsTrading)
{
    using namespace Ids::Safety;
    Start(R"({"公共参数交易安全设置": {"解锁失败退出交易": true, "解锁失败次数": 2}})");
    // Kept now because Context() is null once trading has ended, and the last check needs the
    // account again.
    const Json::Value account = Context();
    Open(1003, 1, [&](Ui ui) {
        // The 99 is typed but not saved, so the stored limit of 2 still applies.
        ui.Type(IDC_FAILURES, "99");
        InDialog([&] { ui.Click(IDC_VERIFY_EACH_TRADE); }, EnterPasswords({"a", "b"}, ""));
        EXPECT_FALSE(Context().isNull());
        // Failures carry over from one prompt to the next: "a" and "b" use up the 2 allowed, and
        // "c" as the third ends trading.
        InDialog([&] { ui.Click(IDC_VERIFY_EACH_TRADE); }, EnterPasswords({"c"}, ""));
        EXPECT_TRUE(Context().isNull());
        // The settings window may close only after control is back in the event loop, hence the
        // wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.IsOpen(); }));
    });
    EXPECT_FALSE(Config().GetVerifyPasswordEachTrade(0));

    // Back in, the account may fail as often again.
    InDialog([&] { EXPECT_EQ(ZVUI_CheckPwd2(account, L"?", true, 2), 0); },
             [](Ui dialog) {
                 // Had the three earlier failures still counted against the limit of 2, this one
                 // would have closed the dialog.
                 EnterPasswords({"d"}, "?")(dialog);
                 EXPECT_TRUE(dialog.IsOpen());
             });
}

TEST_F(PublicPagesTest, AbbreviationsAreAddedReplacedAndDeleted)
{
    using namespace Ids::Abbreviations;
    const std::string longLine = "longerkey = " + std::string(30, 'x');
    m_defaults = J(R"({"公共参数交易快捷键设置": {"快捷键详细配置": ["d = 默认", "e = 其他"]}})");
    Start(R"({"公共参数交易快捷键设置": {"快捷键详细配置": ["ab = x", "a = y", ")" + longLine + R"("]}})");
    OpenAndSave(1003, 2, [&](Ui ui) {
        // The first three pairs are refused with a box each. Then "a" replaces its line, " A " is
        // trimmed and added as a key of its own because case counts, and "1234567" is cut to
        // "123456". Only the first pair names its type; its members are const char*, so the check
        // of the button goes through std::string to compare text and not pointers.
        for (const auto& [key, text] :
             {std::pair(" ", "t"), {"k", " "}, {"a=b", "t"}, {"a", "z"}, {" A ", "螺纹 <&>"}, {"1234567", "t"}}) {
            ui.Type(IDC_KEY, key);
            ui.Type(IDC_TEXT, text);
            EXPECT_EQ(ui.Text(IDC_ADD), key == std::string("a") ? "修改" : "添加");
            ui.Click(IDC_ADD);
        }
        EXPECT_EQ(ui.Text(IDC_KEY), "");
        ui.Click(IDC_DELETE);
        // Row 2 holds the long line. Sending it through the fields unchanged must keep its
        // nine-character key and its text whole, although typed keys are cut to six.
        ui.ClickCell(IDC_LIST, 2);
        ui.Click(IDC_ADD);
        ui.ClickCell(IDC_LIST, 0);
        EXPECT_EQ(ui.Text(IDC_KEY) + ui.Text(IDC_TEXT) + ui.Text(IDC_ADD), "abx修改");
        // The first answer keeps "ab = x" and the second deletes it, so two equal boxes stand for
        // one deletion.
        m_boxes.Answer({IDNO, IDYES});
        ui.Click({IDC_DELETE, IDC_DELETE});
    });
    EXPECT_EQ(m_boxes.TakeTexts(), (Texts{"请输入快捷键。", "请输入被代表的字符串。", "快捷键不能包含等号。",
                                          "请选择一个快捷键设置。", "删除选中的快捷键？", "删除选中的快捷键？"}));
    EXPECT_EQ(Saved()["公共参数交易快捷键设置"],
              J(R"({"快捷键详细配置": ["a = z", ")" + longLine + R"(", "A = 螺纹 <&>", "123456 = t"]})"));
    EXPECT_EQ(TakeUsage()["jycs1"], true);

    OpenAndSave(1003, 2, [](Ui ui) {
        ui.Click(IDC_RESTORE);
        EXPECT_EQ(ui.Entries(IDC_LIST), (Texts{"d = 默认", "e = 其他"}));
        // Two default lines are left: after the first deletion the button stays enabled for the
        // other one, after the second it is disabled.
        for (const bool lineLeft : {true, false}) {
            ui.ClickCell(IDC_LIST, 0);
            ui.Click(IDC_DELETE);
            EXPECT_EQ(ui.IsEnabled(IDC_DELETE), lineLeft);
        }
    });
    // The fallback "absent" tells a missing section from a null one: an emptied list must leave
    // the section in the file with the value null.
    EXPECT_EQ(Saved().get("公共参数交易快捷键设置", "absent"), Json::Value());
}

TEST_F(PublicPagesTest, OtherSettingsSaveAnUnknownChoiceAsTheFirstAndExplainTheEquity)
{
    using namespace Ids::Other;
    m_defaults = J(R"({"客户权益栏当前权益的计算及显示方式说明": "<i>说明</i>"})");
    Start(R"({"其他设置": {"登录时提示交易信息频率": 5, "mine": 1}})");
    OpenAndSave(1003, 13, [](Ui ui) {
        // The stored 5 matches no entry, so the box shows no choice; saving without touching it
        // writes 0.
        EXPECT_EQ(ui.Text(IDC_REMINDER), "");
        ui.Choose(IDC_EQUITY, "市值权益");

        QWidget& label = ui.Get(IDC_EQUITY_LABEL);
        EXPECT_EQ(label.cursor().shape(), Qt::WhatsThisCursor);
        // Sending the event directly shows the tip without waiting for the mouse to rest on the
        // label.
        QHelpEvent resting(QEvent::ToolTip, {}, label.mapToGlobal(QPoint()));
        QApplication::sendEvent(&label, &resting);
        const auto* tip = label.findChild<QLabel*>();
        // The text must be plain, or the tags would be rendered as italics and not shown as
        // written.
        EXPECT_TRUE(tip->isVisible() && tip->text() == "<i>说明</i>" && tip->textFormat() == Qt::PlainText);
    });
    EXPECT_EQ(Saved()["其他设置"],
              J(R"({"登录时提示交易信息频率": 0, "客户权益栏当前权益的计算及显示方式": 1, "mine": 1})"));
    EXPECT_EQ(TakeLogTitles().at(0), "参数设置 - 其他设置");
}
