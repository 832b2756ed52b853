/*
 * Drives the trade settings window as a user and the host would, then checks what it leaves in the
 * saved document, the log, the message boxes and the host's messages. A test puts defaults,
 * scenario and left-out services into the fixture, calls Start, and runs steps on the open window
 * through Open, OpenAndSave or InDialog. That setup has to come before Start, so a test that
 * changes it starts again. Log records and box texts are taken out as they are read, so a later
 * check sees just what came after the earlier one.
 */
#include <algorithm>
#include <sys/wait.h>

#include <QDesktopServices>
#include <QTabBar>
#include <QTreeWidget>
#include <QUrl>

#include "ZelvoInterface/RecordServices.h"
#include "ZelvoUtility/Exception.h"
#include "ZelvoUtility/JsonText.h"
#include "controls/DryRun.h"
#include "controls/WindowHandle.h"
#include "res/Ids.h"
#include "support/AllAnswers.h"
#include "support/Ui.h"

using namespace Ids;
using Window::IDC_HELP;

namespace {

// Holds the https scheme for as long as it lives, so that a click on help is recorded and opens no
// browser. The handler is shared by the whole process, hence the destructor gives the scheme back
// for the tests that follow.
class LinkCatcher : public QObject {
    Q_OBJECT

public:
    // Qt looks Catch up by this string when a link is opened. Renaming the method without the
    // string would still compile, but no link would be caught.
    LinkCatcher() { QDesktopServices::setUrlHandler("https", this, "Catch"); }
    ~LinkCatcher() override { QDesktopServices::unsetUrlHandler("https"); }

    Q_INVOKABLE void Catch(const QUrl& link) { opened.push_back(link.host().toStdString()); }

    Texts opened;
};

// What the window tells its current tab host of the clicks in it.
class RelayedClicks : public QObject {
public:
    // The watched host does not own the filter. Qt drops the connection when either object is
    // destroyed, so a test can keep this on its stack.
    explicit RelayedClicks(QWidget& host) { host.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (const WindowMessage* message = GetWindowMessage(*event); message && message->id == WM_RELAYED_CLICK) {
            const POINT point = UnpackPoint(message->wParam);
            points.emplace_back(point.x, point.y);
        }
        // The message goes on to the host, so watching the clicks does not change how they are
        // handled.
        return false;
    }

    std::vector<QPoint> points;
};

}  // namespace

TEST_F(WindowTest, TheTreeListsThePagesOfTheVariant)
{
    Start(R"({"显示自动登录": true})");
    // The pair 8 and 7 stands for 期货/自动撤单, which is why its seconds field is there before any step
    // has moved the window.
    Open(8, 7, [](Ui ui) {
        EXPECT_EQ(ui.Window().windowTitle(), " 交易参数设置");
        EXPECT_EQ(ui.Pages(), (Texts{"公共参数/下单设置", "公共参数/安全设置", "公共参数/键盘下单", "公共参数/快捷键",
                                     "公共参数/声音信息提示", "公共参数/交易自动登录退出", "公共参数/其他设置",
                                     "期货/下单设置", "期货/止损止盈", "期货/自动追单", "期货/自动撤单",
                                     "期货/常用参数", "期货/自动止损止盈", "期货/画线下单设置"}));
        EXPECT_TRUE(ui.Has(Cancel::IDC_SECONDS));
        ui.GoTo("公共参数/交易自动登录退出");
        // Controls are looked for on the current page: those of the page just left are gone, and
        // this page shows none of the first public page's either.
        EXPECT_FALSE(ui.Has(Cancel::IDC_SECONDS) || ui.Has(PublicOrder::IDC_STACKED));
        // Choosing the group's own entry shows the order settings, the first page listed under it.
        ui.GoTo("期货");
        EXPECT_TRUE(ui.Has(FutureOrder::IDC_HEDGE));
    });

    // The variant is part of the scenario, so it takes a new Start to have an effect on the tree.
    m_scenario["engineOptions"]["SoftwareType"] = 13;
    Start();
    Open(1003, 3, [](Ui ui) {
        EXPECT_EQ(ui.Pages(),
                  (Texts{"公共参数/下单设置", "公共参数/键盘下单", "公共参数/快捷键", "公共参数/声音信息提示",
                         "公共参数/其他设置", "期货/下单设置", "期货/止损止盈", "期货/风控管理", "期货/自动追单",
                         "期货/自动撤单", "期货/常用参数", "期货/自动止损止盈", "期货/画线下单设置"}));
        // In this variant the pair 1003 and 3 leads to a futures page, although 1003 with 0 opens
        // a public one elsewhere.
        EXPECT_EQ(ui.CurrentPage(), "期货/止损止盈");
        // One step down in the tree must change the page as a click would. It lands on 期货/风控管理, an
        // entry that the first variant's list does not have, and the stop page's validity field
        // goes away.
        ui.Press(Qt::Key_Down);
        EXPECT_EQ(ui.CurrentPage(), "期货/风控管理");
        EXPECT_FALSE(ui.Has(Stop::IDC_VALIDITY));
    });
}

TEST_F(WindowTest, EachLauncherChoosesItsOpeningPage)
{
    // The inner lambda copies the pointer, not a reference to the parameter, since it runs after
    // this call has returned. The pointers given to it are string literals.
    const auto expectPage = [](const char* page) { return [page](Ui ui) { EXPECT_EQ(ui.CurrentPage(), page); }; };
    // Market index, parameters, expected page. With index 8, ChildTab 6 finds 期货/自动追单 even without
    // a MainTab, while 5 matches no page and falls back to the first public one. With index 5 the
    // same ChildTab 6 falls back too, although MainTab says 8.
    const std::tuple<int, const char*, const char*> menuCases[] = {
        {8, R"({"ChildTab": 6})", "期货/自动追单"},
        {8, R"({"MainTab": 1003, "ChildTab": 13})", "公共参数/其他设置"},
        {8, R"({"ChildTab": 5})", "公共参数/下单设置"},
        {5, R"({"MainTab": 8, "ChildTab": 6})", "公共参数/下单设置"},
    };
    const HostMessage command = {1001, L"menu-701-"};
    for (const auto& [marketIndex, params, page] : menuCases) {
        m_scenario["account"]["marketIndex"] = marketIndex;
        Start();
        m_host->SetTradeLocked(true);  // which only the instruction minds
        m_host->WaitForDeliveries();
        // The call does not return until the window closes, so the expected page is checked from
        // inside the dialog, and the result 0 once it is gone.
        InDialog([&, json = J(params)] { EXPECT_EQ(Config().OnMessage(&command, Context(), json, 0), 0); },
                 expectPage(page));
    }
    // With an empty context and no parameters the answer is 1 instead of 0. A dialog still comes
    // up, and Return dismisses it.
    InDialog([&] { EXPECT_EQ(Config().OnMessage(&command, {}, {}, 0), 1); }, [](Ui ui) { ui.Press(Qt::Key_Return); });
    // Opened without a menu command, the window starts on the first public page.
    InDialog([&] { Config().ShowConfigDialog(); }, expectPage("公共参数/下单设置"));
}

TEST_F(WindowTest, OkSavesLogsAndAnnouncesWhileCancelLeavesNoTrace)
{
    // Both sections exist but are empty. That matters for the result below: a section the copy has
    // gets just the changed keys, while a missing one would be written whole.
    const char* const copy = R"({"画线下单设置": {}, "期货交易自动撤单设置": {}})";
    Start(copy);
    const auto changes = MessageCount::Subscribe(*m_host, 58007014);
    // Cancel, the close button and Escape must all throw the edit away. Each round ticks a box
    // first, so there is a change that could leak.
    for (const Steps& cancel : {Steps([](Ui ui) { ui.Click(IDCANCEL); }), Steps([](Ui ui) { ui.Click(IDCLOSE); }),
                                Steps([](Ui ui) { ui.Press(Qt::Key_Escape); })}) {
        Open(8, 7, [&](Ui ui) {
            ui.Click(Cancel::IDC_BOARD_ORDERS);
            cancel(ui);
            EXPECT_FALSE(ui.IsOpen());
        });
    }
    EXPECT_EQ(Saved(), J(copy));
    EXPECT_EQ(TakeLog(), J("[]"));
    EXPECT_EQ(changes->count, 0);

    // Edits on two pages, one of them already left when OK is clicked, have to be saved together
    // and announced once.
    OpenAndSave(8, 12, [](Ui ui) {
        ui.Click(Drawing::IDC_AUTO_STOP);
        ui.GoTo("期货/自动撤单");
        ui.Click(Cancel::IDC_BOARD_ORDERS);
    });
    EXPECT_EQ(changes->count, 1);
    // Only what the user changed is stored; each page's record has the whole section that it shows.
    EXPECT_EQ(Saved(),
              J(R"({"画线下单设置": {"画线下单自动止损": true}, "期货交易自动撤单设置": {"下单板下单": true}})"));

    // Encodes twice: the value becomes compact JSON text, and that text becomes a JSON string.
    // {"a":1} turns into "{\"a\":1}", quotes included, which can be spliced into the raw literals
    // below as a field's value.
    const auto text = [](const Json::Value& value) {
        return ToUtf8(JsonToCompactText(JsonString(JsonToCompactText(value))));
    };
    const Json::Value log = TakeLog();
    // Three records from the pages and three from the window itself. The assertion stops the test
    // here, before the loops index into a shorter log.
    ASSERT_EQ(log.size(), 6U);
    const std::string account = R"({"EAccountID": "A1"})";
    // A page that records its section before it stores it does so before the save, the others after it.
    const std::pair<const char*, const std::string*> pages[] = {
        {"期货下单参数设置", &account},
        {"自动撤单参数设置 - 期货交易自动撤单设置", nullptr},
        {"参数设置 - 画线下单设置", nullptr},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(log[i]["title"], pages[i].first);
        // The log is const, so reading a context that is absent gives null and adds nothing. A
        // null in the table therefore means that the record has no context.
        EXPECT_EQ(log[i]["context"], pages[i].second ? J(*pages[i].second) : Json::Value());
    }
    // The record's text is JSON in itself. It lists all four settings of the page, though just
    // 下单板下单 was changed and stored.
    EXPECT_EQ(
        J(log[1]["text"].asString()),
        J(R"({"下单板下单": true, "快捷下单": false, "自动撤单时间": 5, "仅当用对手价,挂单价,最新价下单时进行自动撤单": true})"));
    EXPECT_EQ(J(log[2]["text"].asString())["画线下单自动止损"], true);
    Json::Value window(Json::arrayValue);
    for (int i = 3; i < 6; ++i)
        window.append(log[i]);
    // The window's own records are two operations and one for the account. The first and the last
    // carry the whole document as it was saved, so they can be right only if they are made after
    // the changes are in.
    EXPECT_EQ(
        window,
        J(R"([{"kind": "operation", "type": 6, "module": "交易参数组件", "title": "交易参数设置更新", "context": )" +
          account + R"(, "text": )" + text(Saved()) + R"(},
           {"kind": "operation", "type": 6, "module": "交易参数组件", "title": "交易参数设置更新", "text": ""},
           {"kind": "account", "account": "A1", "operation": 40, "type": 6, "title": "期货下单参数设置", "summary": "交易参数调整", "text": )" +
          text(Saved()) + "}]"));
}

TEST_F(WindowTest, AFailingPageCanBeNeitherLeftNorSaved)
{
    Start();
    Open(1003, 0, [&](Ui ui) {
        ui.GoTo("期货/自动撤单");
        ui.Click(Cancel::IDC_QUICK_ORDERS);
        // Zero is below the least delay of one second. Leaving the page has to check it: the tree
        // stays on this page, and the focus goes to the field at fault.
        ui.Force(Cancel::IDC_SECONDS, "0");
        ui.GoTo("公共参数/其他设置");
        EXPECT_EQ(ui.CurrentPage(), "期货/自动撤单");
        EXPECT_TRUE(ui.HasFocus(Cancel::IDC_SECONDS));
        // An empty field is a different mistake with its own message, and OK must refuse it just
        // as a change of page does. Hence the two texts, in this order.
        ui.Type(Cancel::IDC_SECONDS, "");
        ui.Click(IDOK);
        EXPECT_TRUE(ui.IsOpen());
    });
    EXPECT_EQ(m_boxes.TakeTexts(), (Texts{"撤单时间应（>=1秒）。", "请输入延后撤单时间（>=1秒）。"}));
    // The valid tick beside the bad field is held back as well; a page is saved as a whole or not
    // at all.
    EXPECT_FALSE(Saved().isMember("期货交易自动撤单设置"));
}

TEST_F(WindowTest, ASaveRepairsWrongKindsAndNeedsNeitherLogNorUsage)
{
    // Named before Start, so that the component starts without these services and OK has nowhere
    // to record to.
    m_without = {LogServiceI::kName, UserBehaviorSvcI::kName, EntityAccountMgrI::kName};
    // Three wrong kinds: a number and a text where sections belong, and the text "7" where a
    // number belongs. The key "mine" belongs to no page and has to survive the repair.
    Start(
        R"({"期货下单设置": 5, "期货交易个性设置": {"到期提醒天数": "7", "mine": 1}, "公共参数交易声音设置": "text"})");
    OpenAndSave(8, 1, [](Ui ui) { ui.GoTo("公共参数/声音信息提示"); });
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{});
    EXPECT_EQ(Saved()["期货下单设置"]["平仓优先级"], 121);
    // The text "7" is turned into the number 7 and keeps its meaning; it is not replaced by a
    // default.
    EXPECT_EQ(Saved()["期货交易个性设置"]["到期提醒天数"], 7);
    EXPECT_EQ(Saved()["期货交易个性设置"]["mine"], 1);
    EXPECT_EQ(Saved()["公共参数交易声音设置"]["用声音提示"], false);
}

TEST_F(WindowTest, ASaveThatFailsIsReportedOnce)
{
    m_without = {LogServiceI::kName, UserBehaviorSvcI::kName};
    Start("{}");
    Open(8, 7, [](Ui ui) {
        ui.Click(Cancel::IDC_BOARD_ORDERS);
        ui.GoTo("公共参数/其他设置");
        // The limit lasts from here to the end of the steps, so it covers the save that OK starts
        // and is lifted before the checks read the file.
        const FileSizeLimit limit(10);
        ui.Click(IDOK);
    });
    // Two pages were visited and one was changed, yet the user gets a single box.
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{"部分交易参数未能保存到文件，请检查磁盘空间和目录权限。"});
    // The failed write must leave the earlier file as it was, neither cut short nor emptied.
    EXPECT_EQ(Saved(), J("{}"));
}

TEST_F(WindowTest, ABatchThatTheServiceRefusesKeepsTheWindowOpenAndIsNotRecorded)
{
    Start(R"({"期货交易自动撤单设置": {}})");
    // Counts from before the refused OK, so an announcement sent by mistake at that point would
    // show in the final count.
    const auto changed = MessageCount::Subscribe(*m_host, 58007014);
    Open(8, 7, [&](Ui ui) {
        ui.Click(Cancel::IDC_QUICK_ORDERS);
        {
            // The service refuses the batch as it would one that it could not store, and changes nothing.
            const DryRun refusing;
            ui.Click(IDOK);
            // The order matters: first the one batch for the changed section, then the box that
            // tells the user. The dry run notes both and lets neither through, which is why no box
            // text is left for the check further down.
            EXPECT_EQ(refusing.Refused(), (std::vector<std::wstring>{
                                              L"setter: 期货交易自动撤单设置",
                                              L"message box: 交易参数未能保存，所做的修改均未生效，请检查后再试。"}));
        }
        // The second OK needs the window, so the steps end here if it has closed.
        ASSERT_TRUE(ui.IsOpen());
        // Only what a page tells before its first write is out: the futures order page's record.
        EXPECT_EQ(TakeLogTitles(), Texts{"期货下单参数设置"});
        // The tick was not made again. The window still holds the user's edit after the refusal,
        // and now that the dry run has ended the same OK stores it.
        ui.Click(IDOK);
    });
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{});
    EXPECT_EQ(Saved()["期货交易自动撤单设置"]["快捷下单"], true);
    // The futures order page records itself again at the second OK, since the first record was
    // already taken. The last entry has the same title but is the account's record.
    EXPECT_EQ(TakeLogTitles(), (Texts{"期货下单参数设置", "自动撤单参数设置 - 期货交易自动撤单设置", "交易参数设置更新",
                                      "交易参数设置更新", "期货下单参数设置"}));
    // Messages may still be on their way after the window has closed; without the wait the count
    // could be read too early.
    m_host->WaitForDeliveries();
    EXPECT_EQ(changed->count, 1);
}

TEST_F(WindowTest, TheLogIsToldThatOkCouldNotSaveOnceTheSaveIsDone)
{
    const Handle<CountingLog> log = StartWithCountingLog("{}");
    const std::filesystem::path lock = m_sandbox.UserCopy().string() + ".lock";
    // With a folder in the lock's place the file cannot be saved, though the change can still take
    // effect in memory.
    std::filesystem::create_directory(lock);
    {
        const Watchdog watchdog("确定");
        OpenAndSave(8, 7, [](Ui ui) { ui.Click(Cancel::IDC_BOARD_ORDERS); });
    }
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{"部分交易参数未能保存到文件，请检查磁盘空间和目录权限。"});
    EXPECT_EQ(log->failures, 1);
    // The options in effect hold the tick although no file was written, and they also hold the
    // log's own entry with the one failure that it was told of.
    EXPECT_EQ(Config().GetAllOptions()["期货交易自动撤单设置"]["下单板下单"], true);
    EXPECT_EQ(Config().GetAllOptions()["log"], J(R"({"failures": 1})"));
}

TEST_F(WindowTest, OneOkSavesOnceAndARefusalSavesAndTellsNothing)
{
    const std::string copy = R"({"公共参数交易下单设置": {}, "画线下单设置": {}, "期货交易自动撤单设置": {}})";
    // Changes three pages and passes through a fourth, 公共参数/键盘下单, without touching it. It ends on
    // 期货/自动撤单, so a caller can go on with that page's fields.
    const Steps editThreePages = [](Ui ui) {
        ui.Click(PublicOrder::IDC_CONFIRM_FOLLOWS);
        ui.GoTo("公共参数/键盘下单");
        ui.GoTo("期货/画线下单设置");
        ui.Click(Drawing::IDC_AUTO_STOP);
        ui.GoTo("期货/自动撤单");
        ui.Click(Cancel::IDC_QUICK_ORDERS);
    };
    Start(copy);
    const auto keys = MessageCount::Subscribe(*m_host, 58007019);
    Open(1003, 0, [&](Ui ui) {
        editThreePages(ui);
        // The page that is current fails its check while two earlier ones hold valid edits. OK has
        // to check before it writes anything, or those two sections would be saved on their own.
        ui.Type(Cancel::IDC_SECONDS, "");
        ui.Click(IDOK);
        EXPECT_TRUE(ui.IsOpen());
        ui.Click(IDCANCEL);
    });
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{"请输入延后撤单时间（>=1秒）。"});
    EXPECT_EQ(Saved(), J(copy));
    EXPECT_EQ(TakeLog(), J("[]"));
    // The usage record stays empty too, so a refused OK leaves no trace in any of the places a
    // save reports to.
    EXPECT_EQ(TakeUsage(), J("{}"));
    m_host->WaitForDeliveries();
    EXPECT_EQ(keys->count, 0);

    // The same edits without the empty field: one OK stores all three sections.
    OpenAndSave(1003, 0, editThreePages);
    EXPECT_EQ(Saved()["公共参数交易下单设置"]["确认弹窗跟随下单键"], true);
    EXPECT_EQ(Saved()["画线下单设置"]["画线下单自动止损"], true);
    EXPECT_EQ(Saved()["期货交易自动撤单设置"]["快捷下单"], true);
    m_host->WaitForDeliveries();
    EXPECT_EQ(keys->count, 1);

    // Each save that fails tells the log why, so the log counts the saves.
    TakeLog();
    Start(copy);
    const auto keysAgain = MessageCount::Subscribe(*m_host, 58007019);
    // Replaced after Start has read the copy. A folder under the file's own name makes the write
    // fail, while the lock beside it can still be taken.
    std::filesystem::remove(m_sandbox.UserCopy());
    std::filesystem::create_directory(m_sandbox.UserCopy());
    OpenAndSave(1003, 0, editThreePages);
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{"部分交易参数未能保存到文件，请检查磁盘空间和目录权限。"});
    Json::Value failures(Json::arrayValue);
    Texts titles;
    // One pass gathers all the titles and, apart from them, the texts of the failure records.
    for (const Json::Value& record : TakeLog()) {
        titles.push_back(record["title"].asString());
        if (record["title"] == "交易参数保存失败")
            failures.append(record["text"]);
    }
    // Three changed pages and one failure mean that they went out in one save. The check also has
    // to hold before the first element is read.
    ASSERT_EQ(failures.size(), 1U);
    // The text has to name the file that could not be written, and is printed if it does not.
    EXPECT_NE(failures[0].asString().find(m_sandbox.UserCopy().string()), std::string::npos) << failures[0].asString();
    // What was changed is in effect all the same, and goes out with the next save.
    EXPECT_EQ(std::ranges::count(titles, "参数设置 - 画线下单设置"), 1);
    m_host->WaitForDeliveries();
    EXPECT_EQ(keysAgain->count, 1);
    // Starts as false, so a getter that reports success without filling in the value fails the
    // check.
    bool autoStop = false;
    EXPECT_TRUE(Config().GetSectionBool(L"画线下单设置", L"画线下单自动止损", autoStop, true) && autoStop);
}

// What a page shows and what its 恢复默认 sets is learnt by going through its save, which must then reach no
// setter and no box: they would refuse, and the log would say so.
TEST_F(WindowTest, ShowingOrRestoringAnyPageStoresAndAsksNothing)
{
    m_defaults = ShippedDefaults();
    m_scenario = ShippedScenario();
    // The switch for the automatic login page is on, so that variant 0 lists that page as well.
    Json::Value copy = m_defaults;
    copy["显示自动登录"] = true;
    for (const int variant : {0, 13}) {
        SCOPED_TRACE(variant);
        m_scenario["engineOptions"]["SoftwareType"] = variant;
        Start(JsonToStyledBytes(copy));
        // Read after Start, so the comparison below covers just what the window does, not what
        // starting may have changed.
        const Json::Value before = Saved();
        int pages = 0;
        Open(1003, 0, [&](Ui ui) {
            for (const std::string& page : ui.Pages()) {
                ui.GoTo(page);
                ui.Click(Window::IDC_RESTORE);
                // A page counts only if it is still the current one after its restore. One that
                // refuses to be left keeps the others from being reached, and the total falls
                // short.
                pages += ui.CurrentPage() == page;
            }
            ui.Click(IDCANCEL);
        });
        // Variant 13 has neither 公共参数/安全设置 nor 公共参数/交易自动登录退出 but adds 期货/风控管理: 14 - 2 + 1 = 13.
        EXPECT_EQ(pages, variant == 13 ? 13 : 14);
        EXPECT_EQ(m_boxes.TakeTexts(), Texts{});
        EXPECT_EQ(TakeLog(), J("[]"));
        EXPECT_EQ(Saved(), before);
    }
}

TEST_F(WindowTest, HostMessagesCloseItWhenTradingIsLockedOrOver)
{
    Start();
    Open(8, 1, [&](Ui ui) {
        // Neither message closes the window while trading is unlocked. The second one, sent again
        // after the lock, does.
        Post(58007064);
        Post(58007065);
        EXPECT_TRUE(ui.IsOpen());
        m_host->SetTradeLocked(true);
        Post(58007065);
        EXPECT_FALSE(ui.IsOpen());
    });
    const Json::Value cancelled =
        J(R"([{"kind": "engine", "type": 6, "title": "取消交易参数设置", "text": "", "module": ""}])");
    EXPECT_EQ(TakeLog(), cancelled);

    m_host->SetTradeLocked(false);
    // The warning has to come up as a real dialog here, because the next message must arrive while
    // it is open.
    Boxes::LetThrough();
    Open(8, 1, [&](Ui ui) {
        // Two dialogs are nested at this point. The message has to end the inner one and the
        // window below it, and does so without trading being locked.
        InDialog([&] { ui.Click(FutureOrder::IDC_ORDER_UNCONFIRMED); },
                 [&](Ui warning) {
                     Post(10000570);
                     EXPECT_FALSE(warning.IsOpen() || ui.IsOpen());
                 });
    });
    // The record was taken after the first part, so this is a second one: both ways of closing
    // from outside are logged as one cancellation.
    EXPECT_EQ(TakeLog(), cancelled);
    // Null means that no user copy exists at all, so the click that raised the warning was not
    // stored.
    EXPECT_TRUE(Saved().isNull());
}

TEST_F(WindowTest, HelpComesFromThePageOrTheWindowButNeverFromTheUsersDocument)
{
    // Stands before the first click on help, so that no link gets past it.
    LinkCatcher links;
    Start(R"({"参数设置说明链接": "https://user.test"})");
    Open(8, 3, [](Ui ui) { ui.Click(IDC_HELP); });
    // The link in the user's document is ignored. The defaults have none at this point, so the
    // window says that there is no help.
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{"暂无帮助说明。"});

    m_defaults = J(R"({"参数设置说明链接": "https://window.test", "止损止盈单使用帮助说明链接": "https://stop.test",
        "自动止损止盈设置说明链接": "https://distances.test", "画线下单设置说明链接": "https://drawing.test"})");
    Start();
    Open(8, 1, [](Ui ui) {
        for (const char* page :
             {"期货/止损止盈", "期货/常用参数", "期货/自动止损止盈", "期货/画线下单设置", "公共参数/快捷键"}) {
            ui.GoTo(page);
            ui.Click(IDC_HELP);
        }
    });
    // One link for each of the five pages, in the order visited. 期货/常用参数 falls back to the
    // window's link, while 公共参数/快捷键 shares the one of the drawing page.
    EXPECT_EQ(links.opened, (Texts{"stop.test", "window.test", "distances.test", "drawing.test", "drawing.test"}));
}

TEST_F(WindowTest, TabGoesFromTheTreeThroughThePageToTheButtons)
{
    Start();
    Open(8, 3, [](Ui ui) {
        // Eight presses of Tab make a full circle: from the tree through the page's three fields
        // and the four buttons, back to the tree.
        for (const int id :
             std::initializer_list<int>{Stop::IDC_LOSS_ORDER, Stop::IDC_PROFIT_ORDER, Stop::IDC_VALIDITY,
                                        Window::IDC_RESTORE, IDC_HELP, IDOK, IDCANCEL, Window::IDC_TREE}) {
            ui.Press(Qt::Key_Tab);
            EXPECT_TRUE(ui.HasFocus(id)) << id;
        }
    });
}

TEST_F(WindowTest, AMissingServiceEndsTheWindowWithItsException)
{
    m_without = {ZVTContractI::kName};
    Start(R"({"期货交易常用参数设置": {"rb": {}}})");
    // The window opens without the service. The exception arises once the steps go to 期货/常用参数, and
    // has to come out of ShowConfigDialog to its caller.
    InDialog([&] { EXPECT_THROW(Config().ShowConfigDialog(), NullHandleException); },
             [](Ui ui) { ui.GoTo("期货/常用参数"); });
    // It would reach the window that is gone if that were still taken for the current one.
    MSG click = {.message = WM_LBUTTONDOWN};
    EXPECT_FALSE(Config().PreTranslateMessage(&click));
}

TEST_F(WindowTest, WithoutAnAccountManagerOkLeavesOutOnlyTheAccountsRecord)
{
    m_without = {EntityAccountMgrI::kName};
    Start();
    OpenAndSave(8, 7, [](Ui ui) { ui.Click(Cancel::IDC_BOARD_ORDERS); });
    EXPECT_EQ(Saved()["期货交易自动撤单设置"]["下单板下单"], true);
    // The list is one entry shorter than with an account manager: the closing 期货下单参数设置, which is
    // the account's record, is missing. The page's own record of that title still comes first.
    EXPECT_EQ(TakeLogTitles(), (Texts{"期货下单参数设置", "自动撤单参数设置 - 期货交易自动撤单设置", "交易参数设置更新",
                                      "交易参数设置更新"}));
}

TEST_F(WindowTest, OnAFirstStartSavingEveryPageUntouchedChangesNoAnswer)
{
    m_defaults = ShippedDefaults();
    m_scenario = ShippedScenario();
    Start();
    // Collects what the component answers for six markets with two orders each, twelve entries in
    // all. One order is for a single contract, the other for a spread.
    const auto answers = [&] {
        Json::Value all;
        for (const wchar_t* market : {L"期货", L"证券", L"黄金", L"外盘", L"个股期权", L"套利"}) {
            for (const char* order :
                 {R"({"54": "SHFE", "63": "au2705", "117": "1"})", R"({"54": "DCE", "63": "SP m2705&m2709"})"})
                all.append(AllAnswers(Config(), market, J(order)));
        }
        return all;
    };
    const Json::Value before = answers();
    // Each page is shown once and left untouched, so that OK has every page to deal with and not
    // just the first.
    OpenAndSave(1003, 0, [](Ui ui) {
        for (const std::string& page : ui.Pages())
            ui.GoTo(page);
    });
    EXPECT_EQ(answers(), before);
    // What the pages only show is no change, so nothing was written; the first copy comes at the stop.
    EXPECT_TRUE(Saved().isNull());
    // Stopping writes the copy even though nothing was changed, which is why the two checks around
    // it differ.
    Stop();
    EXPECT_FALSE(Saved().isNull());
}

TEST_F(WindowTest, AWindowLeftOpenPutsBackNothingThatAnotherProcessSaved)
{
    m_defaults = ShippedDefaults();
    m_scenario = ShippedScenario();
    Json::Value copy = m_defaults;
    copy["期货交易自动撤单设置"]["自动撤单时间"] = 7;
    // Reads the file anew at each call, so the checks before and after Stop do not share a result.
    const auto saved = [&] { return Saved()["期货交易自动撤单设置"]; };
    // How the window is closed, and whether 下单板下单 is set afterwards. Just the last one makes a
    // change, and that change must not take the stale seconds along.
    const std::pair<Steps, bool> closings[] = {
        {[](Ui ui) { ui.Click(IDCANCEL); }, false},
        {[](Ui ui) { ui.Click(IDOK); }, false},
        {[](Ui ui) {
             ui.Click({Cancel::IDC_BOARD_ORDERS, IDOK});
         },
         true},
    };
    for (const auto& [close, ticked] : closings) {
        Start(JsonToStyledBytes(copy));
        Open(8, 7, [&, &close = close](Ui ui) {
            EXPECT_EQ(ui.Text(Cancel::IDC_SECONDS), "7");
            // The window goes on showing 7 while the file now says 42. The user did not touch the
            // field, so the 7 must not be written.
            EXPECT_EQ(SetInAnotherProcess("期货交易自动撤单设置 自动撤单时间 42"), 0);
            close(ui);
            EXPECT_FALSE(ui.IsOpen());
        });
        EXPECT_EQ(saved()["自动撤单时间"], 42);
        // Stop can write the file as well, so the value has to hold once more after it.
        Stop();
        EXPECT_EQ(saved()["自动撤单时间"], 42);
        EXPECT_EQ(saved()["下单板下单"], ticked);
    }

    // A page that saves after another page's save has read the file again still puts back nothing.
    copy["期货下单设置"]["下单无需确认"] = true;
    Start(JsonToStyledBytes(copy));
    OpenAndSave(8, 1, [&](Ui ui) {
        ui.GoTo("期货/自动撤单");
        // The page already shows the box as ticked when the other process clears it. The save in
        // the next step reads the file again, and the later OK must still not take the old tick
        // for a change.
        EXPECT_EQ(SetInAnotherProcess("期货下单设置 下单无需确认 false"), 0);
        EXPECT_TRUE(Config().SetSectionValue(L"期货交易自动撤单设置", L"自动撤单时间", 42));
    });
    EXPECT_EQ(saved()["自动撤单时间"], 42);
    EXPECT_EQ(Saved()["期货下单设置"]["下单无需确认"], false);
}

TEST_F(WindowTest, ARepairOfWhatAPageCouldNotShowKeepsWhatAnotherProcessSavedSince)
{
    struct Field {
        int group;
        int page;
        std::string section;
        std::string key;
        int edit;
        // The field cannot show the stored 1000000, so it shows its upper limit, and saving the
        // page repairs the value to that.
        std::string shown;  // of what is stored out of the field's range
    };
    const Field fields[] = {
        {8, 7, "期货交易自动撤单设置", "自动撤单时间", Cancel::IDC_SECONDS, "10000"},
        {8, 1, "期货下单设置", "下单板下单价格调整价位", FutureOrder::IDC_BOARD_TICKS, "100"},
        {1003, 1, "公共参数交易安全设置", "定时锁屏分钟数", Safety::IDC_IDLE_MINUTES, "10000"},
    };
    // Whether another process saves a good value while the window is open, and whether this
    // process has read that value back before OK.
    enum class Other { kNone, kSaved, kSavedAndReadBack };
    for (const Field& field : fields) {
        for (const Other other : {Other::kNone, Other::kSaved, Other::kSavedAndReadBack}) {
            SCOPED_TRACE(field.key + " " + std::to_string(static_cast<int>(other)));
            Json::Value copy;
            copy[field.section][field.key] = 1000000;
            // An unrelated setting with a known value, so that setting it to true further down is
            // a real change. For the first field it shares the section with the value under test.
            copy["期货交易自动撤单设置"]["下单板下单"] = false;
            Start(JsonToStyledBytes(copy));
            OpenAndSave(field.group, field.page, [&](Ui ui) {
                EXPECT_EQ(ui.Text(field.edit), field.shown);
                if (other != Other::kNone) {
                    EXPECT_EQ(SetInAnotherProcess(field.section + " " + field.key + " 8"), 0);
                }
                // A save of this process reads the other's value back before the page is saved.
                if (other == Other::kSavedAndReadBack) {
                    EXPECT_TRUE(Config().SetSectionValue(L"期货交易自动撤单设置", L"下单板下单", true));
                }
            });
            // Untouched, 1000000 is repaired to what was shown, such as 10000. If the other
            // process has put 8 there, the repair has lost its reason and 8 stays. J turns the
            // shown text into a number, as the file holds it.
            EXPECT_EQ(Saved()[field.section][field.key], other == Other::kNone ? J(field.shown) : J("8"));
            int answer = 0;
            EXPECT_TRUE(Config().GetSectionInt(FromUtf8(field.section), FromUtf8(field.key), answer, true));
            // What this process answers has to match the file, or the two would drift apart until
            // the next start.
            EXPECT_EQ(Json::Value(answer), Saved()[field.section][field.key]);
        }
    }
}

TEST_F(WindowTest, ARepairOverAChangeThatIsStillToBeSavedKeepsItWhenAnotherProcessSavesMeanwhile)
{
    Start(R"({"期货交易自动撤单设置": {"自动撤单时间": 5}})");
    // Every save fails at once while a folder stands where the lock belongs.
    const std::filesystem::path lock = m_sandbox.UserCopy().string() + ".lock";
    std::filesystem::create_directory(lock);
    // The call reports failure, but the value is in effect and waits for the next save. The window
    // shows 10000 for that reason; from the file it would show 5.
    EXPECT_FALSE(Config().SetSectionValue(L"期货交易自动撤单设置", L"自动撤单时间", 1000000));
    OpenAndSave(8, 7, [](Ui ui) { EXPECT_EQ(ui.Text(Cancel::IDC_SECONDS), "10000"); });
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{"部分交易参数未能保存到文件，请检查磁盘空间和目录权限。"});
    // Saving works again from here on. The other process writes first, to a section that has
    // nothing to do with the waiting change.
    std::filesystem::remove(lock);
    EXPECT_EQ(SetInAnotherProcess("公共参数交易安全设置 定时锁屏分钟数 8"), 0);

    // The next save finds the other's copy, which still holds 5, and lays the change and then its repair over it.
    EXPECT_TRUE(Config().SetSectionValue(L"期货下单设置", L"下单无需确认", true));
    // Neither the 5 from the file nor the 1000000 that was set first. The other process's 8 in the
    // next check shows that its copy was merged and not overwritten.
    EXPECT_EQ(Saved()["期货交易自动撤单设置"]["自动撤单时间"], 10000);
    EXPECT_EQ(Saved()["公共参数交易安全设置"]["定时锁屏分钟数"], 8);
    int seconds = 0;
    EXPECT_TRUE(Config().GetSectionInt(L"期货交易自动撤单设置", L"自动撤单时间", seconds, true));
    EXPECT_EQ(seconds, 10000);
}

TEST_F(WindowTest, ASectionThatTheCopyLacksIsWrittenWholeAsItIsInEffect)
{
    // These values come from the scenario and are in effect although the user's copy has neither
    // section.
    m_scenario["privateOptions"] = J(R"({"期货交易自动撤单设置": {"自动撤单时间": 10, "下单板下单": true},
        "公共参数交易声音设置": {"用声音提示": true, "其他组件": "x"}})");
    Start(R"({"期货下单设置": {}})");
    OpenAndSave(8, 7, [](Ui ui) {
        EXPECT_EQ(ui.Text(Cancel::IDC_SECONDS), "10");
        ui.Click(Cancel::IDC_QUICK_ORDERS);
        // A page that stores its section key by key.
        ui.GoTo("公共参数/声音信息提示");
        ui.Click(Sound::IDC_ENABLED);
    });
    // The click changed just 快捷下单. The rest is what was in effect, since a section holding that
    // key alone would hide the 10 and the true that came from elsewhere.
    EXPECT_EQ(Saved()["期货交易自动撤单设置"], J(R"({"自动撤单时间": 10, "下单板下单": true, "快捷下单": true,
        "仅当用对手价,挂单价,最新价下单时进行自动撤单": true})"));
    const Json::Value sounds = Saved()["公共参数交易声音设置"];
    EXPECT_EQ(sounds["用声音提示"], false);
    // A key that belongs to another component goes along when the section is first written.
    EXPECT_EQ(sounds["其他组件"], "x");
    EXPECT_EQ(sounds["声音事件"].size(), 14U);

    // Started without a document, the component goes on with the copy just saved, so the window
    // has to show the same values from there.
    Start();
    Open(8, 7, [](Ui ui) {
        EXPECT_EQ(ui.Text(Cancel::IDC_SECONDS), "10");
        EXPECT_TRUE(ui.IsChecked(Cancel::IDC_QUICK_ORDERS) && ui.IsChecked(Cancel::IDC_BOARD_ORDERS));
    });
    int seconds = 0;
    EXPECT_TRUE(Config().GetSectionInt(L"期货交易自动撤单设置", L"自动撤单时间", seconds, true));
    EXPECT_EQ(seconds, 10);
}

namespace {

// On a page of default values: edits the row of the product called `name` on tab `tab`, or the `nth` row below
// it, as 1 for its sell side on the page of distances.
Steps EditProduct(int tab, const std::string& name, int nth, int id, const std::string& text)
{
    // Captures by value, because the steps are kept and run long after the arguments are gone.
    return [=](Ui ui) {
        auto& tabs = ui.Get<QTabBar>(Defaults::IDC_TABS);
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
        const Texts names = ui.Entries(Defaults::IDC_LIST);
        const auto row = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()) + nth;
        // A name that is not in the list gives the index one past the end, so this check stops the
        // steps before a row that does not exist is clicked.
        ASSERT_LT(row, std::ssize(names)) << name;
        // The double click opens the row's editor as a dialog of its own and returns when it is
        // closed, so the new value is in the table when these steps end.
        InDialog([&] { ui.DoubleClickRow(Defaults::IDC_LIST, row); },
                 [&](Ui editor) {
                     editor.Type(id, text);
                     editor.Click(IDOK);
                 });
    };
}

}  // namespace

TEST_F(WindowTest, AWindowLeftOpenKeepsWhatAnotherProcessSavedBesideWhatTheUserChanged)
{
    m_defaults = ShippedDefaults();
    m_scenario = ShippedScenario();

    // What the other process sets. Below a section it can only set a product as a whole, so a leaf of one is
    // changed by setting the product as it is with that leaf in it.
    const std::string ifShown =
        R"(期货交易常用参数设置 IF '{"合约类别":"沪深300","默认开仓手数":1,"默认平仓手数":0,"变动量":1,"卖":{"止损价位":1.0}}')";
    // 默认开仓手数 is not on the page of distances. Saving that page must carry the 7 along although the
    // user never sees it there.
    const std::string ifHidden =
        R"(期货交易常用参数设置 IF '{"合约类别":"沪深300","默认开仓手数":7,"默认平仓手数":0,"变动量":1}')";
    const std::string ifWhole =
        R"(期货交易常用参数设置 IF '{"变动量":1,"合约类别":"沪深300","默认平仓手数":0,"默认开仓手数":7,"卖":{"止损价位":1.0,"止盈价位":2.0,"浮动":0.5}}')";
    const std::string cuShown =
        R"(期货交易常用参数设置 cu '{"合约类别":"沪铜","默认开仓手数":1,"默认平仓手数":3,"变动量":1}')";
    const std::string cuHidden =
        R"(期货交易常用参数设置 cu '{"合约类别":"沪铜","默认开仓手数":1,"默认平仓手数":0,"变动量":1,"卖":{"止损价位":20.0}}')";
    const std::string cuWhole =
        R"(期货交易常用参数设置 cu '{"合约类别":"沪铜","默认开仓手数":1,"默认平仓手数":2,"变动量":3,"买":{"止盈价位":30.0,"止损价位":20.0,"浮动":0.0}}')";
    const std::string cancelShown = "期货交易自动撤单设置 自动撤单时间 42";
    const std::string cancelHidden = "期货交易自动撤单设置 条件单下单 true";
    // No key between the section and the value: the other process replaces the section as a whole.
    const std::string cancelWhole =
        R"(期货交易自动撤单设置 '{"下单板下单":false,"快捷下单":false,"自动撤单时间":9,"仅当用对手价,挂单价,最新价下单时进行自动撤单":true}')";
    const std::string publicShown = "公共参数交易下单设置 同步切换行情窗口中的合约 false";
    const std::string publicHidden = "公共参数交易下单设置 下单板透明度 80";
    // A key that the page stores on its own before it stores the rest of that section.
    const std::string expiryDays = "期货交易个性设置 到期提醒天数 3";
    const std::string soundOn = "公共参数交易声音设置 用声音提示 true";
    const std::string publicWhole =
        R"(公共参数交易下单设置 '{"不合法数据提示":true,"同步切换行情窗口中的合约":true,"买入后自动加入自选股":true,)"
        R"("点击买卖价显示买卖按钮":true,"确认弹窗跟随下单键":false,"版面设置":2,"下单板位置":1}')";

    // What the user changes beside it.
    const Steps ifSellProfit = EditProduct(3, "沪深300", 1, RowEditor::IDC_PROFIT, "0.4");
    const Steps ifBuyProfit = EditProduct(3, "沪深300", 0, RowEditor::IDC_PROFIT, "0.4");
    const Steps cuOpens = EditProduct(0, "沪铜", 0, RowEditor::IDC_OPEN, "5");
    const Steps boardOrders = [](Ui ui) { ui.Click(Cancel::IDC_BOARD_ORDERS); };
    const Steps confirmFollows = [](Ui ui) { ui.Click(PublicOrder::IDC_CONFIRM_FOLLOWS); };

    struct Row {
        int group;
        int page;
        // Refers to the strings above and does not copy them, so they have to outlive the table.
        const std::string& theirs;
        // On disk at the end, compared member by member of each section: a product as a whole, a flat
        // section by the settings listed.
        std::string onDisk;
        Steps mine;  // null for nothing
    };
    // Each change from outside is tried alone and then beside an edit by the user, and the result
    // has to hold both. For ifShown the other process sets a sell stop of 1.0 and the user a sell
    // profit of 0.4; the product ends up with both under 卖. Taking either side's product whole
    // would lose one of them.
    const Row rows[] = {
        {8, 11, ifShown,
         R"({"期货交易常用参数设置": {"IF": {"合约类别": "沪深300", "默认开仓手数": 1, "默认平仓手数": 0,
             "变动量": 1, "卖": {"止损价位": 1.0}}}})",
         nullptr},
        {8, 11, ifShown,
         R"({"期货交易常用参数设置": {"IF": {"合约类别": "沪深300", "默认开仓手数": 1, "默认平仓手数": 0,
             "变动量": 1, "卖": {"止损价位": 1.0, "止盈价位": 0.4}}}})",
         ifSellProfit},
        {8, 11, ifHidden,
         R"({"期货交易常用参数设置": {"IF": {"合约类别": "沪深300", "默认开仓手数": 7, "默认平仓手数": 0,
             "变动量": 1}}})",
         nullptr},
        {8, 11, ifHidden,
         R"({"期货交易常用参数设置": {"IF": {"合约类别": "沪深300", "默认开仓手数": 7, "默认平仓手数": 0,
             "变动量": 1, "卖": {"止盈价位": 0.4}}}})",
         ifSellProfit},
        {8, 11, ifWhole,
         R"({"期货交易常用参数设置": {"IF": {"合约类别": "沪深300", "默认开仓手数": 7, "默认平仓手数": 0,
             "变动量": 1, "卖": {"止损价位": 1.0, "止盈价位": 2.0, "浮动": 0.5}}}})",
         nullptr},
        {8, 11, ifWhole,
         R"({"期货交易常用参数设置": {"IF": {"合约类别": "沪深300", "默认开仓手数": 7, "默认平仓手数": 0,
             "变动量": 1, "卖": {"止损价位": 1.0, "止盈价位": 2.0, "浮动": 0.5}, "买": {"止盈价位": 0.4}}}})",
         ifBuyProfit},

        {8, 8, cuShown, R"({"期货交易常用参数设置": {"cu": {"合约类别": "沪铜", "默认开仓手数": 1, "默认平仓手数": 3,
             "变动量": 1}}})",
         nullptr},
        {8, 8, cuShown, R"({"期货交易常用参数设置": {"cu": {"合约类别": "沪铜", "默认开仓手数": 5, "默认平仓手数": 3,
             "变动量": 1}}})",
         cuOpens},
        {8, 8, cuHidden, R"({"期货交易常用参数设置": {"cu": {"合约类别": "沪铜", "默认开仓手数": 1, "默认平仓手数": 0,
             "变动量": 1, "卖": {"止损价位": 20.0}}}})",
         nullptr},
        {8, 8, cuHidden, R"({"期货交易常用参数设置": {"cu": {"合约类别": "沪铜", "默认开仓手数": 5, "默认平仓手数": 0,
             "变动量": 1, "卖": {"止损价位": 20.0}}}})",
         cuOpens},
        {8, 8, cuWhole, R"({"期货交易常用参数设置": {"cu": {"合约类别": "沪铜", "默认开仓手数": 1, "默认平仓手数": 2,
             "变动量": 3, "买": {"止盈价位": 30.0, "止损价位": 20.0, "浮动": 0.0}}}})",
         nullptr},
        {8, 8, cuWhole, R"({"期货交易常用参数设置": {"cu": {"合约类别": "沪铜", "默认开仓手数": 5, "默认平仓手数": 2,
             "变动量": 3, "买": {"止盈价位": 30.0, "止损价位": 20.0, "浮动": 0.0}}}})",
         cuOpens},

        {8, 7, cancelShown, R"({"期货交易自动撤单设置": {"自动撤单时间": 42, "下单板下单": false}})", nullptr},
        {8, 7, cancelShown, R"({"期货交易自动撤单设置": {"自动撤单时间": 42, "下单板下单": true}})", boardOrders},
        {8, 7, cancelHidden, R"({"期货交易自动撤单设置": {"条件单下单": true, "下单板下单": false}})", nullptr},
        {8, 7, cancelHidden, R"({"期货交易自动撤单设置": {"条件单下单": true, "下单板下单": true}})", boardOrders},
        {8, 7, cancelWhole, R"({"期货交易自动撤单设置": {"自动撤单时间": 9, "下单板下单": false}})", nullptr},
        {8, 7, cancelWhole, R"({"期货交易自动撤单设置": {"自动撤单时间": 9, "下单板下单": true}})", boardOrders},

        {1003, 0, publicShown,
         R"({"公共参数交易下单设置": {"同步切换行情窗口中的合约": false, "确认弹窗跟随下单键": false}})", nullptr},
        {1003, 0, publicShown,
         R"({"公共参数交易下单设置": {"同步切换行情窗口中的合约": false, "确认弹窗跟随下单键": true}})",
         confirmFollows},
        {1003, 0, publicHidden, R"({"公共参数交易下单设置": {"下单板透明度": 80, "确认弹窗跟随下单键": false}})",
         nullptr},
        {1003, 0, publicHidden, R"({"公共参数交易下单设置": {"下单板透明度": 80, "确认弹窗跟随下单键": true}})",
         confirmFollows},
        {1003, 0, publicWhole, R"({"公共参数交易下单设置": {"版面设置": 2, "确认弹窗跟随下单键": false}})", nullptr},
        {1003, 0, publicWhole, R"({"公共参数交易下单设置": {"版面设置": 2, "确认弹窗跟随下单键": true}})",
         confirmFollows},
        {1003, 0, expiryDays, R"({"期货交易个性设置": {"到期提醒天数": 3}})", nullptr},
        {1003, 3, soundOn, R"({"公共参数交易声音设置": {"用声音提示": true}})", nullptr},
    };

    // Compares just the members listed and prints the section and member that differ. The saved
    // document is const, so a missing member reads as null and fails.
    const auto expectOnDisk = [&](const Json::Value& expected) {
        const Json::Value saved = Saved();
        for (const std::string& section : expected.getMemberNames()) {
            for (const std::string& member : expected[section].getMemberNames())
                EXPECT_EQ(saved[section][member], expected[section][member]) << section << " " << member;
        }
    };
    // Without the expiry reminder, which the public page then shows as the service answers it.
    Json::Value start = m_defaults;
    for (const char* key : {"到期提醒天数", "到期提醒天数开关"})
        start["期货交易个性设置"].removeMember(key);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.theirs + (row.mine ? ", and the user's change" : ""));
        Start(JsonToStyledBytes(start));
        OpenAndSave(row.group, row.page, [&](Ui ui) {
            // Happens after the page has been filled and before the user's edit, so the page works
            // from values that are already out of date.
            EXPECT_EQ(SetInAnotherProcess(row.theirs), 0);
            if (row.mine)
                row.mine(ui);
        });
        EXPECT_EQ(m_boxes.TakeTexts(), Texts{});
        const Json::Value expected = J(row.onDisk);
        expectOnDisk(expected);
        // The same comparison before and after Stop, since stopping must not bring the window's
        // old values back either.
        Stop();
        expectOnDisk(expected);
    }
}

TEST_F(WindowTest, WhatIsSetInTheWindowSurvivesARestartAndShowsInAConfirmation)
{
    m_defaults = ShippedDefaults();
    m_scenario = ShippedScenario();
    Start();
    OpenAndSave(8, 11, [](Ui ui) {
        const Texts names = ui.Entries(Defaults::IDC_LIST);
        const auto row = static_cast<int>(std::find(names.begin(), names.end(), "沪金") - names.begin());
        InDialog([&] { ui.DoubleClickRow(Defaults::IDC_LIST, row); },
                 [](Ui editor) {
                     editor.Type(RowEditor::IDC_LOSS, "1.24");
                     editor.Press(Qt::Key_Return);
                 });
        ui.GoTo("期货/自动撤单");
        ui.Click(Cancel::IDC_BOARD_ORDERS);
        ui.Type(Cancel::IDC_SECONDS, "12");
    });

    // A new start without a document: from here on the values can come only from what the window
    // saved.
    Start();
    const Json::Value order = J(
        R"({"54": "SHFE", "63": "au2705", "112": "0", "117": "0", "119": "1", "129": "760", "130": "1", "245": "0.02"})");
    Json::Value params;
    EXPECT_TRUE(Config().GetAutoCancelOrder(L"期货", params, L"下单板下单"));
    // Adds to the parameters that the call before it filled. The confirmation needs both, one for
    // the cancel line and one for the stop line.
    EXPECT_TRUE(Config().GetPositionStopParam(Context(), L"期货", params, order, L"0"));
    EXPECT_EQ(params["PositionStop"]["StopLossSpread"], 1.24);
    EXPECT_TRUE(Config().InsertOrderFrontConfigWork(L"期货", Context(), order, params, 0, false));
    // The 12 typed in the window appears as 12.00 seconds and the 1.24 from the row editor as the
    // stop distance. The profit was left alone and is not mentioned.
    EXPECT_EQ(
        m_boxes.TakeTexts(),
        Texts{"au2705 买入 开仓 1手 价格:760.00，投机，确认吗？\n启用自动撤单,12.00秒未成交则撤单\n启用自动止损止盈 : "
              "止损价差：1.24"});
}

TEST_F(WindowTest, TheTabHostHearsOfEachClickOnceAndWhere)
{
    Start();
    Open(8, 7, [](Ui ui) {
        RelayedClicks relayed(*ui.Window().findChild<QWidget*>("17014"));
        // A label and a disabled edit leave the press to their parents, a check box leaves the right button.
        const std::pair<int, Qt::MouseButton> clicks[] = {{17313, Qt::LeftButton},
                                                          {Cancel::IDC_SECONDS, Qt::LeftButton},
                                                          {Cancel::IDC_BOARD_ORDERS, Qt::RightButton}};
        for (const auto& [id, button] : clicks) {
            // Emptied for each click, so a vector of exactly one point proves that the click was
            // told once, even where the press passes through several parents.
            relayed.points.clear();
            QTest::mouseClick(&ui.Get(id), button, {}, {3, 4});
            // The host is told the place in screen coordinates, so the spot inside the widget is
            // mapped before it is compared.
            EXPECT_EQ(relayed.points, std::vector{ui.Get(id).mapToGlobal(QPoint(3, 4))}) << id;
        }
    });
}

#include "WindowTest.moc"
