// Each benchmark times in turns the things that it compares (Turns.h), and their repetitions are shuffled. It
// ends with the median ratio of each pair beside its bound. Its status is 1 when a figure is missing, and 3 when a
// ratio is over its bound. It takes Google Benchmark's options (--benchmark_min_time=0.01 --benchmark_repetitions=1
// makes it brief); a run given any is not judged against the bounds.
#include <algorithm>
#include <clocale>
#include <iostream>
#include <map>

#include <QApplication>
#include <QProcess>
#include <benchmark/benchmark.h>

#include "Installation.h"
#include "Yardstick.h"

namespace {

constexpr char kMemoryOption[] = "--peak-memory";

// Each is the median over the repetitions of one figure to another that was measured with it, and is to stay
// within its bound.
constexpr struct {
    const char* name;
    const char* measured;
    const char* against;
    double bound;
} kRatios[] = {
    {"read_vs_qsettings", "Read", "ReadQSettings", 1.0},
    {"read_vs_bare_floor", "Read", "ReadBareFloor", 2.0},
    {"query_vs_bare_floor", "Query", "QueryBareFloor", 2.0},
    {"presend_vs_bare_floor", "PreSend", "QueryBareFloor", 8.0},
    {"save_vs_qsettings", "Save", "SaveQSettings", 0.7},
    {"save_vs_floor", "Save", "SaveFloor", 3.0},
    {"changes_growth", "Changes1000", "Changes100", 15},
    {"open_vs_plain", "Open", "OpenPlain", 2.0},
    {"products_growth", "LoadProducts1000", "LoadProducts100", 15},
    {"products_growth_10k", "LoadProducts10000", "LoadProducts1000", 15},
    {"memory_vs_plain", "Memory", "MemoryPlain", 1.5},
};

class Collector : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Each benchmark reports the figures that it compares as its counters.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                std::map<std::string, double>& figures = measurements.emplace_back();
                for (const auto& [name, counter] : run.counters)
                    figures[name] = counter.value;
            }
            if (run.aggregate_name == "median" || run.repetitions == 1 || run.error_occurred)
                ConsoleReporter::ReportRuns({run});
        }
    }

    // Of the runs that measured both. 0 when none did.
    double MedianRatio(const std::string& measured, const std::string& against) const
    {
        std::vector<double> ratios;
        for (const auto& figures : measurements) {
            const auto top = figures.find(measured);
            const auto bottom = figures.find(against);
            if (top != figures.end() && bottom != figures.end() && bottom->second > 0)
                ratios.push_back(top->second / bottom->second);
        }
        std::ranges::sort(ratios);
        return ratios.empty() ? 0 : ratios[ratios.size() / 2];
    }

    // The figures of each run, by their names.
    std::vector<std::map<std::string, double>> measurements;
};

double PeakMemoryOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    const double kilobytes = process.readAllStandardOutput().trimmed().toDouble();
    std::cout << "Peak memory of " << qPrintable(program.section('/', -1)) << ": " << kilobytes << " kB\n";
    return kilobytes;
}

}  // namespace

int main(int count, char** arguments)
{
    PrepareQt();
    const QApplication application(count, arguments);
    std::setlocale(LC_NUMERIC, "C");
    if (QApplication::arguments().contains(kMemoryOption)) {
        ShowEveryPage();
        std::cout << PeakResidentKilobytes() << '\n';
        return 0;
    }

    std::string usual[] = {"--benchmark_repetitions=9", "--benchmark_min_time=0.15",
                           "--benchmark_enable_random_interleaving"};
    std::vector<char*> options = {arguments[0], usual[0].data(), usual[1].data(), usual[2].data()};
    options.insert(options.end(), arguments + 1, arguments + count);
    int optionCount = static_cast<int>(options.size());
    benchmark::Initialize(&optionCount, options.data());
    if (benchmark::ReportUnrecognizedArguments(optionCount, options.data()))
        return 2;

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const QString self = QApplication::applicationFilePath();
    collector.measurements.push_back(
        {{"Memory", PeakMemoryOf(self, {kMemoryOption})}, {"MemoryPlain", PeakMemoryOf(self + "-plain", {})}});

    const bool judged = count == 1;
    int status = 0;
    std::printf("%-20s %8s %6s\n", "ratio", "measured", "bound");
    for (const auto& ratio : kRatios) {
        const double value = collector.MedianRatio(ratio.measured, ratio.against);
        if (value <= 0) {
            std::printf("%-20s %8s %6.1f  not measured\n", ratio.name, "-", ratio.bound);
            status = 1;
            continue;
        }
        const bool within = value <= ratio.bound;
        std::printf("%-20s %8.2f %6.1f  %s\n", ratio.name, value, ratio.bound, within ? "within" : "OVER");
        if (!within && judged && status == 0)
            status = 3;
    }
    if (!judged)
        std::printf("Not judged: the run was given options.\n");
    return status;
}
