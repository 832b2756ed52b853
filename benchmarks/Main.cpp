// Measures each pair in one run, in shuffled turns, and ends with the ratios of their medians. It takes Google
// Benchmark's options; --benchmark_min_time=0.01 --benchmark_repetitions=1 makes it brief.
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

constexpr struct {
    const char* name;
    const char* measured;
    const char* against;
} kRatios[] = {
    {"read_vs_qsettings", "Read", "ReadQSettings"}, {"read_vs_floor", "Read", "ReadFloor"},
    {"query_vs_floor", "Query", "QueryFloor"},      {"presend_vs_floor", "PreSend", "QueryFloor"},
    {"save_vs_qsettings", "Save", "SaveQSettings"}, {"save_vs_floor", "Save", "SaveFloor"},
    {"open_vs_plain", "Open", "OpenPlain"},         {"products_growth", "LoadProducts1000", "LoadProducts100"},
    {"memory_vs_plain", "Memory", "MemoryPlain"},
};

class Collector : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                figures[run.run_name.function_name + run.run_name.args].push_back(run.GetAdjustedRealTime());
            if (run.aggregate_name == "median" || run.repetitions == 1 || run.error_occurred)
                ConsoleReporter::ReportRuns({run});
        }
    }

    // 0 for what was not measured.
    double Median(const std::string& name)
    {
        std::vector<double>& values = figures[name];
        std::ranges::sort(values);
        return values.empty() ? 0 : values[values.size() / 2];
    }

    std::map<std::string, std::vector<double>> figures;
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
    collector.figures["Memory"] = {PeakMemoryOf(self, {kMemoryOption})};
    collector.figures["MemoryPlain"] = {PeakMemoryOf(self + "-plain", {})};

    int status = 0;
    for (const auto& ratio : kRatios) {
        const double measured = collector.Median(ratio.measured);
        const double against = collector.Median(ratio.against);
        if (measured > 0 && against > 0)
            std::printf("%s %.2f\n", ratio.name, measured / against);
        else
            status = 1;
    }
    return status;
}
