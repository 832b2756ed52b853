// What happens to windows and boxes when the application quits while they are open, and once its exec() has
// returned. Each case quits the application, so it runs in a process of its own.
#include <future>
#include <thread>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "ZelvoUtility/JsonText.h"
#include "controls/PasswordCheck.h"
#include "res/Ids.h"
#include "support/Ui.h"

namespace {

// Runs `steps` in an exec() of the application, which quits after them.
void InEventLoop(const std::function<void()>& steps)
{
    QTimer::singleShot(0, qApp, [&] {
        steps();
        QCoreApplication::quit();
    });
    QApplication::exec();
}

int Ask()
{
    return MessageBoxW(0, L"问", L"题", MB_YESNO);
}

int AskFromAnotherThread()
{
    auto answer = std::async(std::launch::async, Ask);
    // However long a loaded machine takes; an answer that never comes is left to the tests' timeout.
    while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        QTest::qWait(10);
    return answer.get();
}

class UiThreadTest : public HostTest {
protected:
    UiThreadTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // A futures order that asks to be confirmed, with `params` of its automatic functions.
    bool CheckOrder(std::string_view params)
    {
        const Json::Value order = J(
            R"({"54": "SHFE", "63": "rb2705", "112": "0", "117": "0", "119": "1", "40": "2", "129": "3500", "130": "2"})");
        return Config().InsertOrderFrontConfigWork(L"期货", Context(), order, J(params), 0, false);
    }

    // The settings window on the page of automatic cancel, as the host's menu opens it: 1 after 确定.
    int OpenSettingsByMenu()
    {
        const HostMessage menuCommand = {HostMessage::kMenuCommand, L"menu-701"};
        return Config().OnMessage(&menuCommand, Context(), J(R"({"MainTab": 8, "ChildTab": 7})"), 0);
    }
};

// Once a modal window other than the one now in front is active, does `act` in it.
void InNextWindow(const Steps& act)
{
    auto* watch = new QTimer(qApp);
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    QObject::connect(watch, &QTimer::timeout, [watch, before, act] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || window == before || QApplication::activeWindow() != window)
            return;
        watch->stop();
        watch->deleteLater();
        act(Ui(*window));
    });
    watch->start(0);
}

}  // namespace

TEST_F(UiThreadTest, ABoxIsRefusedAtOnceAfterQuittingAndShownAgainInANewLoop)
{
    Boxes::LetThrough();
    const auto run = [] {
        InEventLoop([] {});
        const int onUiThread = Ask();
        const int fromAnother = AskFromAnotherThread();
        // The host's own hook answers without a window, so its answer still counts.
        SetMessageBoxHook([](const MessageBoxRequest&) { return std::optional<int>(IDYES); });
        const int byHook = AskFromAnotherThread();
        Boxes::LetThrough();
        int again[2] = {};
        InEventLoop([&] {
            InDialog([&] { again[0] = Ask(); }, [](Ui ui) { ui.Click(IDNO); });
            InDialog([&] { again[1] = AskFromAnotherThread(); }, [](Ui ui) { ui.Click(IDNO); });
        });
        std::fprintf(stderr, "after quitting: %d %d, by the hook %d; in a new loop: %d %d\n", onUiThread, fromAnother,
                     byHook, again[0], again[1]);
        std::_Exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "after quitting: 2 2, by the hook 6; in a new loop: 7 7");
}

TEST_F(UiThreadTest, TheSettingsWindowIsNotShownAfterQuittingAndIsInANewLoop)
{
    Start();
    const auto run = [this] {
        InEventLoop([] {});
        Config().ShowConfigDialog();
        const HostMessage menuCommand = {HostMessage::kMenuCommand, L"menu-701-settings"};
        const int byMenu = Config().OnMessage(&menuCommand, Context(), {}, 0);
        bool shown = false;
        InEventLoop([&] {
            InDialog([&] { Config().ShowConfigDialog(); },
                     [&](Ui ui) {
                         shown = true;
                         ui.Press(Qt::Key_Escape);
                     });
        });
        std::fprintf(stderr, "by the menu after quitting: %d; in a new loop shown: %d\n", byMenu, shown);
        std::_Exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "by the menu after quitting: 0; in a new loop shown: 1");
}

TEST_F(UiThreadTest, OneQuitEndsExecWhileABoxOrTheSettingsWindowIsOpen)
{
    Start();
    Boxes::LetThrough();
    const auto changed = MessageCount::Subscribe(*m_host, kMsgSettingsChanged);

    // Each starts what opens the window and gives what that answered once exec() has returned.
    using Opening = std::function<std::function<int()>()>;
    const auto onUiThread = [](const std::function<int()>& open) -> Opening {
        return [open] {
            auto answer = std::make_shared<int>(-1);
            QTimer::singleShot(0, qApp, [open, answer] { *answer = open(); });
            return [answer] { return *answer; };
        };
    };
    const auto onAnotherThread = [](const std::function<int()>& open) -> Opening {
        return [open] {
            auto answer = std::make_shared<std::future<int>>(std::async(std::launch::async, open));
            return [answer] { return answer->get(); };
        };
    };
    // The box of yes and no, and the one of OK and cancel that the line of an automatic function makes.
    const auto check = [this] { return static_cast<int>(CheckOrder(R"({"NeedConfirm": true})")); };
    const auto checkWithTips = [this] {
        return static_cast<int>(CheckOrder(R"({"NeedConfirm": true, "CancelOrder": {"TimeOut": 5000}})"));
    };
    const auto settings = [this] { return OpenSettingsByMenu(); };
    // The stand-in host verifies the password.
    const auto password = [this] { return ZVUI_CheckPwd2(Context(), L"请输入交易密码", false, 0, 0); };
    // What the user does in the window that opens; each calls `quit` once.
    using Act = std::function<void(Ui, const std::function<void()>& quit)>;
    const Act quitAtOnce = [](Ui, const std::function<void()>& quit) { quit(); };
    const Act quitAfterAChange = [](Ui ui, const std::function<void()>& quit) {
        ui.Click(Ids::Cancel::IDC_BOARD_ORDERS);
        quit();
    };
    const Act quitInItsWarning = [](Ui ui, const std::function<void()>& quit) {
        ui.Click(Ids::Cancel::IDC_BOARD_ORDERS);
        ui.GoTo("期货/下单设置");
        InNextWindow([quit](Ui) { quit(); });
        ui.Click(Ids::FutureOrder::IDC_ORDER_UNCONFIRMED);
    };
    const char* const confirmed =
        "CZVTConfigFunc::InsertOrderFrontConfigWork,期货; "
        "CZVTConfigFunc::InsertOrderFrontConfigWork,期货,CheckOptionConfirm,OK; 弹框确认 - 期货; ";
    const struct {
        const char* what;
        Opening open;
        Act act;
        const char* quitIn;
        const char* records;
    } openings[] = {
        {"a box of a check on another thread", onAnotherThread(checkWithTips), quitAtOnce, "提示", confirmed},
        {"a box of a check on this thread", onUiThread(check), quitAtOnce, "提示", confirmed},
        {"the settings window", onUiThread(settings), quitAfterAChange, "交易参数设置", ""},
        {"the settings window opened by another thread", onAnotherThread(settings), quitAfterAChange, "交易参数设置",
         ""},
        {"a warning of the settings window", onUiThread(settings), quitInItsWarning, "提示", ""},
        {"the password check", onAnotherThread(password), quitAtOnce, "密码校验", ""},
    };
    const struct {
        const char* name;
        void (*quit)();
    } quits[] = {{"quit()", QCoreApplication::quit},
                 {"quit() on another thread", [] { std::thread(QCoreApplication::quit).detach(); }},
                 {"exit(0)", [] { QCoreApplication::exit(0); }}};
    for (const auto& quitting : quits) {
        for (const auto& opening : openings) {
            const auto run = [&] {
                QWidget mainWindow;  // the host's, which quitting closes as well
                mainWindow.show();
                const std::function<int()> answer = opening.open();
                std::string quitIn;
                InNextWindow([&](Ui ui) {
                    opening.act(ui, [&] {
                        quitIn = QApplication::activeModalWidget()->windowTitle().trimmed().toStdString();
                        quitting.quit();
                    });
                });
                QApplication::exec();
                std::string records;
                for (const std::string& title : TakeLogTitles())
                    records += title + "; ";
                m_host->WaitForDeliveries();
                std::fprintf(stderr,
                             "quit in %s; exec() has returned; answer %d, saved %s, records: %s, announced %d\n",
                             quitIn.c_str(), answer(), ToUtf8(JsonToCompactText(Saved())).c_str(), records.c_str(),
                             changed->count.load());
                std::_Exit(0);
            };
            EXPECT_EXIT(run(), testing::ExitedWithCode(0),
                        std::string("quit in ") + opening.quitIn +
                            "; exec\\(\\) has returned; answer 0, saved null, records: " + opening.records +
                            ", announced 0")
                << opening.what << " by " << quitting.name;
        }
    }
}
