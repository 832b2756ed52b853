#include <set>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include "Installation.h"
#include "Turns.h"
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

// The first window of a process pays for loading the fonts, and the next one of each kind still pays for
// some more, so a turn of two of each is not counted.
void Open(benchmark::State& state)
{
    const Installation installed;
    const auto opening = [](const std::function<void()>& open) {
        return [open](std::int64_t count) {
            double seconds = 0;
            for (std::int64_t i = 0; i < count; ++i)
                seconds += RunUntilPainted(open);
            return seconds;
        };
    };
    const std::vector<Contender> windows = {{"Open", opening([&] { installed.config->ShowConfigDialog(); })},
                                            {"OpenPlain", opening(RunPlainDialog)}};
    for (const Contender& window : windows)
        window.run(2);
    TimeInTurns(state, 2, windows);
}
BENCHMARK(Open)->UseManualTime();

// Three letters or more, and another code for each number.
std::string ProductCode(int number)
{
    std::string code;
    for (; number > 0 || code.size() < 3; number /= 26)
        code += static_cast<char>('a' + number % 26);
    return code;
}

// Whether a table that is shown has a row with the code and the name of each product of `section`.
bool ListsEveryProduct(const QWidget& window, const Json::Value& section)
{
    for (const QTableWidget* table : window.findChildren<QTableWidget*>()) {
        if (!table->isVisible() || table->columnCount() < 2)
            continue;
        std::set<std::string> unlisted;
        for (const std::string& code : section.getMemberNames())
            unlisted.insert(code);
        for (int row = 0; row < table->rowCount(); ++row) {
            const std::string code = table->item(row, 1)->text().toStdString();
            if (section.isMember(code) &&
                table->item(row, 0)->text().toStdString() == section[code]["合约类别"].asString())
                unlisted.erase(code);
        }
        if (unlisted.empty())
            return true;
    }
    return false;
}

// The default lots page with `count` products, all on one exchange, so that each is a row of the tab that is
// shown. Each time, the plug-in is loaded afresh and the page is shown once before it is timed; a small page is
// then timed a few times over, so that its figure is no shorter a sample than the others'.
Timed ShowingProducts(benchmark::State& state, int count)
{
    Json::Value defaults = ShippedDefaults();
    Json::Value scenario = ShippedScenario();
    Json::Value& section = defaults["期货交易常用参数设置"] = Json::objectValue;
    Json::Value& products = scenario["products"] = Json::arrayValue;
    for (int i = 0; i < count; ++i) {
        const std::string code = ProductCode(i);
        section[code]["合约类别"] = "品种" + code;
        Json::Value& product = products.append(J(R"({"exchange": "SHFE", "tick": "1", "decimals": 0})"));
        product["code"] = code;
        product["name"] = "品种" + code;
        product["contracts"].append(code + "2705");
    }

    const int repeats = (5000 + count - 1) / count;
    return [&state, defaults, scenario, repeats](std::int64_t times) {
        const Json::Value& section = defaults["期货交易常用参数设置"];
        const Zelvo::Interface::HostMessage command = {1001, L"-701"};
        const Json::Value pageBefore = J(R"({"MainTab": 8, "ChildTab": 7})");
        double seconds = 0;
        for (std::int64_t i = 0; i < times; ++i) {
            const Installation installed(defaults, scenario);
            for (int showing = 0; showing <= repeats; ++showing) {
                RunUntilPainted([&] { installed.config->OnMessage(&command, {}, pageBefore, 0); },
                                [&](QWidget& window) {
                                    QElapsedTimer clock;
                                    clock.start();
                                    TurnPage(window);
                                    if (showing > 0)
                                        seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9 / repeats;
                                    if (!ListsEveryProduct(window, section))
                                        state.SkipWithError("not every product was listed");
                                });
            }
        }
        return seconds;
    };
}

// The largest first, so that --benchmark_min_time is of that one.
void LoadProducts(benchmark::State& state)
{
    TimeInTurns(state, 1,
                {{"LoadProducts10000", ShowingProducts(state, 10000)},
                 {"LoadProducts1000", ShowingProducts(state, 1000)},
                 {"LoadProducts100", ShowingProducts(state, 100)}});
}
BENCHMARK(LoadProducts)->UseManualTime();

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
