#pragma once

#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ZelvoInterface/RecordServices.h"
#include "ZelvoInterface/TradeServices.h"
#include "ZelvoInterface/ZVTConfigI.h"
#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"
#include "controls/MessageBox.h"
#include "host/Plugin.h"
#include "host/Services.h"
#include "host/StandInHost.h"
#include "support/Sandbox.h"

namespace Json {
void PrintTo(const Value& value, std::ostream* out);
}

using namespace Zelvo;
using namespace Zelvo::Interface;
using namespace Zelvo::Utility;

using Texts = std::vector<std::string>;

// Answers the message boxes of the process and keeps what they said.
class Boxes {
public:
    Boxes();
    ~Boxes();

    // For the next boxes. Those after them get their first button.
    void Answer(std::initializer_list<int> answers);
    // Has the user see them from now on.
    static void LetThrough() { SetMessageBoxHook({}); }

    // Each gives those since the last call of either.
    std::vector<MessageBoxRequest> Take();
    Texts TakeTexts();

private:
    std::mutex m_mutex;
    std::deque<int> m_answers;
    std::vector<MessageBoxRequest> m_shown;
};

// While it lives, no file of the process can grow past the limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit m_before{};
};

// A value that is small in memory but written with a tab for each level before each of its numbers: some 36 MB
// in a copy, so that two of them take it past the largest that a start reads.
Json::Value DeeplyNested(int mark);

// What RunInAnotherProcess answers for a program that it could not start.
inline constexpr int kCannotRun = 127;

// How long, in seconds, a call that could hang may take before a Watchdog names it: twice a save's patience for the
// turn.
inline constexpr unsigned kLongestRun = 20;

// While it lives, a call that has not ended after kLongestRun is named on standard error, as one that may wait for
// itself. Only the tests' timeout ends it: on a loaded machine, a call that ends may take longer.
class Watchdog {
public:
    explicit Watchdog(std::string what);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

private:
    std::promise<void> m_done;
    std::future<void> m_ended = m_done.get_future();
    std::thread m_watch;
};

// A host's log that keeps a count of failed saves among the plug-in's settings: told that a save failed, it
// calls a setter, which may fail and tell it so in turn. It keeps the titles that it is told.
class CountingLog : public Host::Service<LogServiceI> {
public:
    explicit CountingLog(const Host::StandInHost& host) : m_host(host) {}

    void WriteOperationLog(int, const Json::Value&, const std::wstring& title, const std::wstring&,
                           const std::wstring&) override;
    void WriteOperationLog2(int, const std::wstring& title, const std::wstring&, const std::wstring&) override;
    void WriteRecord(const Json::Value&) override {}

    Texts titles;
    int failures = 0;

private:
    const Host::StandInHost& m_host;
    bool m_counting = false;
};

// The folder where saves go when the user's folder cannot be used, which all tests of the program share: one
// test at a time holds it, and empties it when it takes it and when it lets it go.
class FallbackFolder {
public:
    FallbackFolder();
    FallbackFolder(const FallbackFolder&) = delete;
    FallbackFolder& operator=(const FallbackFolder&) = delete;
    ~FallbackFolder();

    std::filesystem::path Path() const { return m_path; }
    std::filesystem::path Copy() const { return m_path / "TradeCfg/TradeOptions.json"; }

private:
    std::filesystem::path m_path;
    int m_lock;
};

// The real plug-in in the stand-in host. A test sets the inputs that it cares about and calls Start.
class HostTest : public testing::Test {
protected:
    // Also stops what is running. Null stands for no file.
    void Start();
    void Start(std::string_view userCopy);
    void StartHostAlone();
    // Starts with a CountingLog in place of the host's log.
    Handle<CountingLog> StartWithCountingLog(std::string_view userCopy);
    void Stop();

    ZVTConfigI& Config() { return *m_host->Find<ZVTConfigI>(); }
    AccountContext Context() { return m_host->Find<ZVTEngineI>()->GetContext(); }

    // The user's copy on disk; null when there is none.
    Json::Value Saved() const;
    // Runs the stand-in host's program over the same user folder, as another process of the client, with
    // `setting` as the arguments of its command "set", in the shell's words. Its exit status.
    int SetInAnotherProcess(const std::string& setting) const;
    // The same with `arguments` after the user folder, as the user `user`, with at most `addressSpace` bytes of
    // memory where it is given. However long it runs it is waited for: one that hangs is ended by the tests'
    // timeout, and with them. Its exit status, or -1 when it did not end by itself, or kCannotRun when that user
    // may not run it; what it printed goes to `printed`.
    int RunInAnotherProcess(const std::vector<std::string>& arguments, uid_t user, std::string* printed = nullptr,
                            std::optional<rlim_t> addressSpace = std::nullopt) const;

    // The host's records since the last call, which a restart does not empty.
    Json::Value TakeLog() { return TakeRecords("log.jsonl"); }
    Texts TakeLogTitles();
    // {code: value}, where an event has the value true.
    Json::Value TakeUsage();

    Sandbox m_sandbox;
    Boxes m_boxes;
    Json::Value m_defaults{Json::objectValue};  // null: no file
    Json::Value m_scenario = SmallScenario();
    std::set<std::wstring> m_without;
    CreateComponentFunction m_linkedComponent = nullptr;  // in place of the loaded one

    std::optional<Host::StandInHost> m_host;
    std::optional<Host::Plugin> m_plugin;

private:
    static Json::Value SmallScenario();
    Json::Value TakeRecords(const std::string& file);

    std::map<std::string, std::size_t> m_bytesTaken;
};
