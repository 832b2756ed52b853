#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include "Installation.h"
#include "Yardstick.h"

namespace {

// By the down arrow, as the pages follow each other in the tree. False at the last one.
bool TurnPage(QWidget& window)
{
    auto* tree = window.findChild<QTreeWidget*>();
    const QTreeWidgetItem* before = tree->currentItem();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, {});
    QApplication::sendEvent(tree, &down);
    QApplication::processEvents();
    return tree->currentItem() != before;
}

// The first window of a process pays for loading the fonts, whichever it is, so that one is not counted.
void TimeOpening(benchmark::State& state, const std::function<void()>& open)
{
    RunUntilPainted(open);
    while (state.KeepRunning())
        state.SetIterationTime(RunUntilPainted(open));
}

void Open(benchmark::State& state)
{
    const Installation installed;
    TimeOpening(state, [&] { installed.config->ShowConfigDialog(); });
}
BENCHMARK(Open)->UseManualTime();

void OpenPlain(benchmark::State& state)
{
    TimeOpening(state, RunPlainDialog);
}
BENCHMARK(OpenPlain)->UseManualTime();

// All on one exchange, so that every product is also a row of the tab that is shown.
void LoadProducts(benchmark::State& state)
{
    Json::Value defaults = ShippedDefaults();
    Json::Value scenario = ShippedScenario();
    Json::Value& section = defaults["期货交易常用参数设置"] = Json::objectValue;
    Json::Value& products = scenario["products"] = Json::arrayValue;
    for (int i = 0; i < state.range(0); ++i) {
        const std::string code = {static_cast<char>('a' + i % 10), static_cast<char>('a' + i / 10 % 10),
                                  static_cast<char>('a' + i / 100)};
        section[code]["合约类别"] = "品种" + code;
        Json::Value& product = products.append(J(R"({"exchange": "SHFE", "tick": "1", "decimals": 0})"));
        product["code"] = code;
        product["name"] = "品种" + code;
        product["contracts"].append(code + "2705");
    }

    const Installation installed(defaults, scenario);
    const Zelvo::Interface::HostMessage command = {1001, L"-701"};
    const Json::Value pageBefore = J(R"({"MainTab": 8, "ChildTab": 7})");
    while (state.KeepRunning()) {
        RunUntilPainted([&] { installed.config->OnMessage(&command, {}, pageBefore, 0); },
                        [&](QWidget& window) {
                            QElapsedTimer clock;
                            clock.start();
                            TurnPage(window);
                            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
                            if (window.findChild<QTableWidget*>()->rowCount() < state.range(0))
                                state.SkipWithError("not all products were listed");
                        });
    }
}
BENCHMARK(LoadProducts)->Arg(100)->Arg(1000)->UseManualTime();

}  // namespace

void ShowEveryPage()
{
    const Installation installed;
    RunUntilPainted([&] { installed.config->ShowConfigDialog(); },
                    [](QWidget& window) {
                        while (TurnPage(window)) {
                        }
                    });
}
