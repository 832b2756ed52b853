#include <fcntl.h>
#include <mutex>
#include <unistd.h>

#include <QSettings>
#include <benchmark/benchmark.h>

#include "Installation.h"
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

void CopyInto(QSettings& store, const Json::Value& value, const QString& path)
{
    if (value.isObject() || value.isArray()) {
        for (auto member = value.begin(); member != value.end(); ++member)
            CopyInto(store, *member, path + '/' + QString::fromStdString(member.key().asString()));
    } else {
        store.setValue(path, value.isInt() ? QVariant(value.asInt()) : QString::fromStdString(value.asString()));
    }
}

// The least that a read can be.
int ReadBare(const Json::Value& document, const Setting& setting)
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return document.find(setting.section.data(), setting.section.data() + setting.section.size())
        ->find(setting.key.data(), setting.key.data() + setting.key.size())
        ->asInt();
}

template <class Read>
void ReadInTurn(benchmark::State& state, const Json::Value& document, Read read)
{
    const std::vector<Setting> settings = IntegerSettings(document);
    while (state.KeepRunningBatch(std::ssize(settings))) {
        for (const Setting& setting : settings)
            DoNotOptimize(read(setting));
    }
}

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
    const Installation installed;
    ReadInTurn(state, ShippedDefaults(), [&config = *installed.config](const Setting& setting) {
        int value = 0;
        config.GetSectionInt(setting.wideSection, setting.wideKey, value, true);
        return value;
    });
}
BENCHMARK(Read);

void ReadFloor(benchmark::State& state)
{
    const Installation installed;
    const Json::Value document = installed.config->GetAllOptions();
    ReadInTurn(state, document, [&](const Setting& setting) { return ReadBare(document, setting); });
}
BENCHMARK(ReadFloor);

void ReadQSettings(benchmark::State& state)
{
    const Sandbox sandbox;
    QSettings store("settings.ini", QSettings::IniFormat);
    CopyInto(store, ShippedDefaults(), {});
    store.sync();
    ReadInTurn(state, ShippedDefaults(), [&](const Setting& setting) { return store.value(setting.path).toInt(); });
}
BENCHMARK(ReadQSettings);

void Query(benchmark::State& state)
{
    const Installation installed;
    const std::wstring market = L"期货";
    while (state.KeepRunning())
        DoNotOptimize(installed.config->GetBoardPriceOffset(market));
}
BENCHMARK(Query);

void QueryFloor(benchmark::State& state)
{
    const Installation installed;
    const Json::Value document = installed.config->GetAllOptions();
    while (state.KeepRunning())
        DoNotOptimize(ReadBare(document, kBoardOffset));
}
BENCHMARK(QueryFloor);

void PreSend(benchmark::State& state)
{
    const Installation installed;
    installed.host.GetManager()->RegisterService(new DiscardingLog);
    installed.config->SetSectionValue(L"期货下单设置", L"下单无需确认", true);
    const std::wstring market = L"期货";
    const Json::Value context = J(R"({"EAccountID": "demo-futures"})");
    const Json::Value order = J(R"({"54": "SHFE", "63": "rb2705", "112": "0", "117": "0", "129": "3215", "130": "2"})");
    const Json::Value params = J(R"({"NeedConfirm": false, "CancelOrder": {"TimeOut": 5000}})");
    while (state.KeepRunning()) {
        if (!installed.config->InsertOrderFrontConfigWork(market, context, order, params, 0, false))
            state.SkipWithError("the order was refused");
    }
}
BENCHMARK(PreSend);

void Save(benchmark::State& state)
{
    const Installation installed;
    for (int value = 0; state.KeepRunning(); ++value) {
        if (!installed.config->SetSectionValue(kBoardOffset.wideSection, kBoardOffset.wideKey, value))
            state.SkipWithError("the setting was not saved");
    }
}
BENCHMARK(Save)->UseRealTime();

void SaveQSettings(benchmark::State& state)
{
    const Sandbox sandbox;
    QSettings store("settings.ini", QSettings::IniFormat);
    CopyInto(store, ShippedDefaults(), {});
    for (int value = 0; state.KeepRunning(); ++value) {
        store.setValue(kBoardOffset.path, value);
        store.sync();
    }
}
BENCHMARK(SaveQSettings)->UseRealTime();

void SaveFloor(benchmark::State& state)
{
    const Sandbox sandbox;
    const std::string bytes = JsonToStyledBytes(ShippedDefaults());
    while (state.KeepRunning()) {
        const Zelvo::Platform::FileDescriptor file(open("next", O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR));
        if (write(file.Get(), bytes.data(), bytes.size()) != std::ssize(bytes) || fsync(file.Get()) != 0 ||
            rename("next", "file") != 0)
            state.SkipWithError("the file was not written");
    }
}
BENCHMARK(SaveFloor)->UseRealTime();

}  // namespace
