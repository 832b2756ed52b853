/*
 * Times the configuration service's reads, queries, saves and piled-up changes, mostly against
 * QSettings or against bare code that does the least the job needs. Each benchmark sets up its own
 * Installation, prepares the data of its contenders untimed, and hands closures to TimeInTurns,
 * which runs them by turns and stores one counter for each. The ratio table in Main.cpp looks the
 * counters up by name, so a figure renamed here alone would be reported there as not measured.
 */
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <unistd.h>
#include <unordered_map>

#include <QSettings>
#include <benchmark/benchmark.h>

#include "Installation.h"
#include "Turns.h"
#include "ZelvoInterface/RecordServices.h"
#include "ZelvoUtility/Text.h"
#include "host/Services.h"
#include "platform/Files.h"

using namespace Zelvo::Interface;
using namespace Zelvo::Utility;
using benchmark::DoNotOptimize;

namespace {

// One setting, named in the form that each contender takes.
struct Setting {
    // The wide and Qt forms are converted once here, so that no timed read pays for a conversion.
    Setting(const std::string& section, const std::string& key)
        : section(section),
          key(key),
          wideSection(FromUtf8(section)),
          wideKey(FromUtf8(key)),
          path(QString::fromStdString(section + '/' + key))
    {}

    std::string section;
    std::string key;
    std::wstring wideSection;
    std::wstring wideKey;
    QString path;
};

const Setting kBoardOffset("期货下单设置", "下单板下单价格调整价位");

// Picks the section and key pairs whose value is an integer, as the contenders in Read all fetch
// an int.
std::vector<Setting> IntegerSettings(const Json::Value& document)
{
    std::vector<Setting> settings;
    for (auto section = document.begin(); section != document.end(); ++section) {
        for (auto value = section->begin(); value != section->end(); ++value) {
            if (value->isInt())
                settings.emplace_back(section.name(), value.name());
        }
    }
    return settings;
}

// Flattens the document by recursion. From an empty path, key b of section a is stored as /a/b;
// QSettings drops the leading slash, so Setting's path a/b finds it. Array members go by their
// index, and an empty object or array stores nothing.
void CopyInto(QSettings& store, const Json::Value& value, const QString& path)
{
    if (value.isObject() || value.isArray()) {
        for (auto member = value.begin(); member != value.end(); ++member)
            CopyInto(store, *member, path + '/' + QString::fromStdString(member.key().asString()));
    } else {
        // Whatever is not an integer is stored as text. asString would throw on an object or
        // array, which the branch above has already taken.
        store.setValue(path, value.isInt() ? QVariant(value.asInt()) : QString::fromStdString(value.asString()));
    }
}

// The least that a read can be: a lock and the standard hash map, under the wide names that the service is asked by.
using BareDocument = std::unordered_map<std::wstring, std::unordered_map<std::wstring, int>>;

// Every key of the document, as in the service's index, so that both search maps of one size.
BareDocument BareCopy(const Json::Value& document)
{
    // Values that are not integers are entered as 0: they only bring the map to its full size and
    // are not meant to be read. Sections that are not objects are passed over.
    BareDocument bare;
    for (auto section = document.begin(); section != document.end(); ++section) {
        for (auto value = section->begin(); section->isObject() && value != section->end(); ++value)
            bare[FromUtf8(section.name())][FromUtf8(value.name())] = value->isInt() ? value->asInt() : 0;
    }
    return bare;
}

// Both lookups are used without a check, so the setting must be in the document.
int ReadBare(const BareDocument& document, const Setting& setting)
{
    // One mutex for all calls. Nothing contends for it here, so a read pays only for taking and
    // releasing it.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return document.find(setting.wideSection)->second.find(setting.wideKey)->second;
}

// Reads each of the settings in turn. It is asked for a whole number of rounds of them.
template <class Read>
Timed EachSetting(const std::vector<Setting>& settings, Read read)
{
    // The settings are held by reference and must outlive the returned closure, while `read` is
    // copied into it.
    return [&settings, read](std::int64_t count) {
        // With 50 settings and a count of 1000 this makes 20 rounds of 50 reads. A remainder would
        // be dropped by the division and the figure would come out too low; an empty list would
        // divide by zero.
        return Clocked(count / std::ssize(settings), [&] {
            for (const Setting& setting : settings)
                DoNotOptimize(read(setting));
        });
    };
}

// Its empty overrides leave a caller with the cost of the call alone. Changes registers it as well
// as Query.
class DiscardingLog : public Zelvo::Host::Service<LogServiceI> {
public:
    void WriteOperationLog(int, const Json::Value&, const std::wstring&, const std::wstring&,
                           const std::wstring&) override
    {}
    void WriteOperationLog2(int, const std::wstring&, const std::wstring&, const std::wstring&) override {}
    void WriteRecord(const Json::Value&) override {}
};

void Read(benchmark::State& state)
{
    // Declared first so that it is destroyed last: the QSettings below keeps its file in this
    // sandbox.
    const Installation installed;
    const Json::Value defaults = ShippedDefaults();
    const std::vector<Setting> settings = IntegerSettings(defaults);
    const BareDocument bare = BareCopy(defaults);
    QSettings store(QString::fromStdString((installed.sandbox / "settings.ini").string()), QSettings::IniFormat);
    CopyInto(store, defaults, {});
    // Writes the copied values to the file before the clock starts, so that no pending write is
    // left for the timed part.
    store.sync();

    // A multiple of the number of settings, as EachSetting needs: 20 whole rounds a turn.
    TimeInTurns(
        state, 20 * std::ssize(settings),
        {{"Read", EachSetting(settings,
                              [&config = *installed.config](const Setting& setting) {
                                  int value = 0;
                                  config.GetSectionInt(setting.wideSection, setting.wideKey, value, true);
                                  return value;
                              })},
         {"ReadBareFloor", EachSetting(settings, [&](const Setting& setting) { return ReadBare(bare, setting); })},
         {"ReadQSettings",
          EachSetting(settings, [&](const Setting& setting) { return store.value(setting.path).toInt(); })}});
}
// UseManualTime goes with SetIterationTime in TimeInTurns. Without it the library would count the
// turns of all contenders towards the minimum time.
BENCHMARK(Read)->UseManualTime();

// The pre-send check is given a log that drops what it is told: the stand-in host's log would cost some 40 times
// what the check itself does.
void Query(benchmark::State& state)
{
    const Installation installed;
    installed.host.GetManager()->RegisterService(new DiscardingLog);
    installed.config->SetSectionValue(L"期货下单设置", L"下单无需确认", true);
    // Taken after the setting above is changed, so that the floor searches the options that the
    // service now holds.
    const BareDocument bare = BareCopy(installed.config->GetAllOptions());
    const std::wstring market = L"期货";
    const Json::Value context = J(R"({"EAccountID": "demo-futures"})");
    const Json::Value order = J(R"({"54": "SHFE", "63": "rb2705", "112": "0", "117": "0", "129": "3215", "130": "2"})");
    const Json::Value params = J(R"({"NeedConfirm": false, "CancelOrder": {"TimeOut": 5000}})");

    // A single call is too short to clock well, so 1000 are clocked together; the counter then
    // divides the sum by the iterations, which gives the seconds of one call.
    TimeInTurns(state, 1000,
                {{"Query", Calls([&] { DoNotOptimize(installed.config->GetBoardPriceOffset(market)); })},
                 {"QueryBareFloor", Calls([&] { DoNotOptimize(ReadBare(bare, kBoardOffset)); })},
                 {"PreSend", Calls([&] {
                      // A refused order ends the benchmark with an error, as a check that stops
                      // early would otherwise pass for a fast one.
                      if (!installed.config->InsertOrderFrontConfigWork(market, context, order, params, 0, false))
                          state.SkipWithError("the order was refused");
                  })}});
}
BENCHMARK(Query)->UseManualTime();

void Save(benchmark::State& state)
{
    const Installation installed;
    QSettings store(QString::fromStdString((installed.sandbox / "settings.ini").string()), QSettings::IniFormat);
    CopyInto(store, ShippedDefaults(), {});
    // Serialized once, untimed, so that SaveFloor pays for the file work alone.
    const std::string bytes = JsonToStyledBytes(ShippedDefaults());
    const std::string next = (installed.sandbox / "next").string();
    const std::string file = (installed.sandbox / "file").string();
    const std::string folderPath = (installed.sandbox / "file").parent_path().string();
    // Save raises it before each call and SaveQSettings, whose turn follows, stores the same
    // number: both write 1 in the first turn and 2 in the second. Each save thus has a real change
    // to write.
    int value = 0;

    TimeInTurns(state, 1,
                {{"Save", Calls([&] {
                      if (!installed.config->SetSectionValue(kBoardOffset.wideSection, kBoardOffset.wideKey, ++value))
                          state.SkipWithError("the setting was not saved");
                  })},
                 {"SaveQSettings", Calls([&] {
                      store.setValue(kBoardOffset.path, value);
                      // setValue changes only what is in memory; sync brings the write to the file
                      // into the timed turn.
                      store.sync();
                  })},
                 {"SaveFloor", Calls([&] {
                      const Zelvo::Platform::FileDescriptor written(
                          open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR));
                      const Zelvo::Platform::FileDescriptor folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY));
                      // The order makes the replacement durable: the bytes are synced before the
                      // rename, so that the final name never stands for a half-written file, and
                      // the folder is synced after it, so that the rename itself lasts. The chain
                      // stops at the first step that fails.
                      if (write(written.Get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
                          fsync(written.Get()) != 0 || rename(next.c_str(), file.c_str()) != 0 ||
                          fsync(folder.Get()) != 0)
                          state.SkipWithError("the file was not written");
                  })}});
}
BENCHMARK(Save)->UseManualTime();

// Setters on distinct keys while every save fails, so that the changes pile up: each is to cost what it changes,
// not what is piled up before it. Between turns a save that succeeds writes them all.
Timed SettersWhileSavesFail(const Installation& installed, int setters)
{
    const std::filesystem::path blocked = installed.sandbox.UserCopy().string() + ".lock";
    return [&installed, setters, blocked](std::int64_t count) {
        double seconds = 0;
        for (std::int64_t turn = 0; turn < count; ++turn) {
            // A folder where the lock file belongs, which no save can open.
            std::filesystem::remove(blocked);
            // A lock file left at this path would keep the folder from being made, hence the
            // removal just before.
            std::filesystem::create_directory(blocked);
            // The counter starts again at 0 in each turn, so 1000 setters use k0 to k999. Their
            // results are ignored, since the saves are meant to fail.
            seconds += Clocked(setters, [&, key = 0]() mutable {
                installed.config->SetSectionValue(L"s", L"k" + std::to_wstring(key++), 1);
            });
            std::filesystem::remove(blocked);
            // Outside the clock, so the cost of writing out the pile is not in the figure.
            installed.config->SetSectionValue(L"s", L"k0", 1);
        }
        return seconds;
    };
}

// Compares whole turns: at an even cost for each setter, 1000 take about 10 times as long as 100.
// If each paid for all those before it, the ratio would near 100, far over the bound of 15.
void Changes(benchmark::State& state)
{
    const Installation installed;
    installed.host.GetManager()->RegisterService(new DiscardingLog);
    // An unblocked save before the timing, so that whatever the first one has to set up is not
    // counted.
    installed.config->SetSectionValue(L"s", L"k0", 1);
    TimeInTurns(state, 1,
                {{"Changes1000", SettersWhileSavesFail(installed, 1000)},
                 {"Changes100", SettersWhileSavesFail(installed, 100)}});
}
BENCHMARK(Changes)->UseManualTime();

}  // namespace
