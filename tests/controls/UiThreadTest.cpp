// What happens to windows and boxes once the application's exec() has returned. Each case quits the
// application, so it runs in a process of its own.
#include <future>
#include <unistd.h>

#include <QApplication>
#include <QTimer>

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

// Anything that waits for an answer that nobody gives ends the process.
void GiveUpAfterAWhile()
{
    alarm(30);
}

int Ask()
{
    return MessageBoxW(0, L"问", L"题", MB_YESNO);
}

int AskFromAnotherThread()
{
    auto answer = std::async(std::launch::async, Ask);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 20000));
    return answer.get();
}

class UiThreadTest : public HostTest {
protected:
    UiThreadTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

}  // namespace

TEST_F(UiThreadTest, ABoxIsRefusedAtOnceAfterQuittingAndShownAgainInANewLoop)
{
    Boxes::LetThrough();
    const auto run = [] {
        GiveUpAfterAWhile();
        InEventLoop([] {});
        const int onUiThread = Ask();
        const int fromAnother = AskFromAnotherThread();
        int again[2] = {};
        InEventLoop([&] {
            InDialog([&] { again[0] = Ask(); }, [](Ui ui) { ui.Click(IDNO); });
            InDialog([&] { again[1] = AskFromAnotherThread(); }, [](Ui ui) { ui.Click(IDNO); });
        });
        std::fprintf(stderr, "after quitting: %d %d; in a new loop: %d %d\n", onUiThread, fromAnother, again[0],
                     again[1]);
        std::_Exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "after quitting: 2 2; in a new loop: 7 7");
}

TEST_F(UiThreadTest, TheSettingsWindowIsNotShownAfterQuittingAndIsInANewLoop)
{
    Start();
    const auto run = [this] {
        GiveUpAfterAWhile();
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
