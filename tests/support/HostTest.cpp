#include "support/HostTest.h"

#include <csignal>
#include <cstdlib>
#include <grp.h>
#include <iostream>
#include <sstream>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ZelvoUtility/Folders.h"
#include "ZelvoUtility/JsonText.h"

void Json::PrintTo(const Value& value, std::ostream* out)
{
    *out << ToUtf8(JsonToCompactText(value));
}

Boxes::Boxes()
{
    SetMessageBoxHook([this](const MessageBoxRequest& box) {
        const std::lock_guard lock(m_mutex);
        m_shown.push_back(box);
        // After Answer({2}), the first box gets 2 and leaves the queue empty, so a second box gets
        // its own first button.
        if (m_answers.empty())
            return box.Buttons().front();
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

Boxes::~Boxes()
{
    // The hook points to this object, so it has to go before the members do.
    LetThrough();
}

void Boxes::Answer(std::initializer_list<int> answers)
{
    const std::lock_guard lock(m_mutex);
    m_answers = answers;
}

std::vector<MessageBoxRequest> Boxes::Take()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_shown, {});
}

Texts Boxes::TakeTexts()
{
    Texts texts;
    for (const MessageBoxRequest& box : Take())
        texts.push_back(ToUtf8(box.text));
    return texts;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // By default a write past the limit ends the process with SIGXFSZ; with the signal ignored,
    // the write fails with an error instead. The signal stays ignored after the limit is lifted.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_before);
    // Only the soft limit changes, since an unprivileged process that lowered the hard one could
    // not raise it again in the destructor.
    const rlimit limit = {bytes, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
}

// The thread ends as soon as the destructor fulfils the promise, or prints one line after
// kLongestRun and ends then. m_watch is the last member, so the promise and the future exist
// before the thread starts.
Watchdog::Watchdog(std::string what)
    : m_watch([this, what = std::move(what)] {
          if (m_ended.wait_for(std::chrono::seconds(kLongestRun)) != std::future_status::ready)
              std::cerr << what << " has not ended after " << kLongestRun << " s: it may wait for itself\n";
      })
{}

Watchdog::~Watchdog()
{
    m_done.set_value();
    m_watch.join();
}

void CountingLog::WriteOperationLog(int, const Json::Value&, const std::wstring& title, const std::wstring&,
                                    const std::wstring&)
{
    titles.push_back(ToUtf8(title));
}

void CountingLog::WriteOperationLog2(int, const std::wstring& title, const std::wstring&, const std::wstring&)
{
    titles.push_back(ToUtf8(title));
    const auto config = m_host.Find<ZVTConfigI>();
    // The flag is tested last, so other titles do not set it. If the setter below reports a
    // failure from within, the nested call returns here: titles then holds two entries, while
    // failures is 1.
    if (title != L"交易参数保存失败" || !config || std::exchange(m_counting, true))
        return;
    config->SetSectionValue(L"log", L"failures", ++failures);
    m_counting = false;
}

void HostTest::Start()
{
    StartHostAlone();
    if (!m_defaults.isNull())
        WriteBytes(m_sandbox.DefaultsFile(), JsonToStyledBytes(m_defaults));
    if (m_linkedComponent)
        m_plugin.emplace(*m_host, m_linkedComponent);
    else
        m_plugin.emplace(*m_host, PluginPath());
}

void HostTest::Start(std::string_view userCopy)
{
    Stop();
    WriteBytes(m_sandbox.UserCopy(), userCopy);
    Start();
}

void HostTest::StartHostAlone()
{
    Stop();
    m_host.emplace(Host::HostSettings{Wide(m_sandbox.UserFolder()), m_scenario, m_without});
}

Handle<CountingLog> HostTest::StartWithCountingLog(std::string_view userCopy)
{
    m_without.insert(LogServiceI::kName);
    StartHostAlone();
    Handle<CountingLog> log(new CountingLog(*m_host));
    // Comes before the plug-in is made, so that it can find this log from its start. The log
    // refers to the host, so it must not look for a service after Stop.
    m_host->GetManager()->RegisterService(log);
    WriteBytes(m_sandbox.DefaultsFile(), JsonToStyledBytes(m_defaults));
    WriteBytes(m_sandbox.UserCopy(), userCopy);
    m_plugin.emplace(*m_host, PluginPath());
    return log;
}

void HostTest::Stop()
{
    // The plug-in was made with a reference to the host, so it goes first. With nothing running,
    // both resets do nothing.
    m_plugin.reset();
    m_host.reset();
}

int HostTest::SetInAnotherProcess(const std::string& setting) const
{
    const std::string command = "env -u DISPLAY -u QT_QPA_PLATFORM '" ZVT_HOST_PROGRAM "' --user-dir '" +
                                m_sandbox.UserFolder().string() + "' set " + setting + " >/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int HostTest::RunInAnotherProcess(const std::vector<std::string>& arguments, uid_t user, std::string* printed,
                                  std::optional<rlim_t> addressSpace) const
{
    // All is made before the fork, as the child of a process with threads may only call what a signal handler may.
    std::vector<std::string> words = {ZVT_HOST_PROGRAM, "--user-dir", m_sandbox.UserFolder().string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // Has to be complete before `environment` takes pointers into it: growing the vector moves the
    // strings, and a short one keeps its characters inside itself.
    std::vector<std::string> settings;
    for (char** each = environ; *each; ++each) {
        const std::string_view setting = *each;
        if (!setting.starts_with("DISPLAY=") && !setting.starts_with("QT_QPA_PLATFORM="))
            settings.emplace_back(setting);
    }
    std::vector<char*> environment;
    environment.reserve(settings.size() + 1);
    for (std::string& setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        // The groups change before the user, as after setuid the process may no longer change
        // them. For the caller's own user nothing changes, so no privileges are needed.
        const bool become = user == geteuid() || (setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0);
        // No timer: a run may take long on a loaded machine, and one that hangs is ended by the tests' timeout. The
        // signal ends it with the tests; it is set once the user is changed, which clears it, and like the limit it
        // outlives exec.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const rlimit memory = {addressSpace.value_or(RLIM_INFINITY), addressSpace.value_or(RLIM_INFINITY)};
        if (addressSpace)
            setrlimit(RLIMIT_AS, &memory);
        if (become)
            execve(argv[0], argv.data(), environment.data());
        // Unlike exit, this runs no exit handlers and flushes no buffers that were copied from the
        // tests' process.
        _exit(kCannotRun);
    }
    // If this process kept its own writing end open, the loop below would never meet the end of
    // the output.
    close(output[1]);
    std::string text;
    char chunk[4096];
    // Reading comes before waitpid, since a child that prints more than the pipe holds blocks
    // until someone reads, and would never end.
    for (ssize_t count; (count = read(output[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, count);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (printed)
        *printed = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lock is on the parent folder, as the folder itself is removed and made anew. O_CLOEXEC keeps
// a program started meanwhile from holding the lock through an inherited descriptor.
FallbackFolder::FallbackFolder()
    : m_path(ToUtf8(GetHostRootFolder()) + "/Cfg"),
      m_lock(open(m_path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_lock < 0 || flock(m_lock, LOCK_EX) != 0)
        throw std::runtime_error("cannot lock " + m_path.parent_path().string());
    std::filesystem::remove_all(m_path);
}

FallbackFolder::~FallbackFolder()
{
    std::error_code ignored;
    // Still under the lock, so it cannot remove what the next holder writes.
    std::filesystem::remove_all(m_path, ignored);
    close(m_lock);
}

Json::Value HostTest::Saved() const
{
    return exists(m_sandbox.UserCopy()) ? J(ReadBytes(m_sandbox.UserCopy())) : Json::Value();
}

Texts HostTest::TakeLogTitles()
{
    Texts titles;
    for (const Json::Value& record : TakeLog())
        titles.push_back(record["title"].asString());
    return titles;
}

Json::Value HostTest::TakeUsage()
{
    Json::Value usage(Json::objectValue);
    for (const Json::Value& record : TakeRecords("usage.jsonl")) {
        EXPECT_TRUE(!record.isMember("value") || (record["kind"] == 2 && record["module"] == 205));
        // A record without a value counts as true, and a later record of the same code replaces
        // the earlier one.
        usage[record["code"].asString()] = record.get("value", true);
    }
    return usage;
}

Json::Value HostTest::TakeRecords(const std::string& file)
{
    const std::string bytes = ReadBytes(m_sandbox.UserFolder() / file);
    // With 100 bytes taken before and 160 in the file now, this reads the last 60 and remembers
    // 160. The file may only grow, as substr throws when the start lies past the end.
    std::istringstream lines(bytes.substr(std::exchange(m_bytesTaken[file], bytes.size())));
    Json::Value records(Json::arrayValue);
    for (std::string line; std::getline(lines, line);)
        records.append(J(line));
    return records;
}

// The password is "secret".
Json::Value HostTest::SmallScenario()
{
    return J(R"({
        "account": {
            "id": "A1", "marketIndex": 8, "positions": {"rb2705": {"short": 3}},
            "password": {"salt": "pepper", "iterations": 10,
                         "hash": "2df52bfed46225bb1f3b7efc417a75efc553e1131e7685dda9efc75ad763a89d"}},
        "theme": {"Font": {"通用文字字体": {"字体": "黑体", "大小": "13"}}},
        "closeTodayExchanges": ["SHFE"],
        "products": [
            {"code": "rb", "name": "螺纹钢", "exchange": "SHFE", "tick": "1", "decimals": 0, "contracts": ["rb2705"]},
            {"code": "au", "name": "沪金", "exchange": "SHFE", "tick": "0.02", "decimals": 2, "contracts": ["au2706"]},
            {"code": "IF", "name": "沪深300", "exchange": "CFFEX", "tick": "0.2", "decimals": 1, "contracts": ["IF2703"]},
            {"code": "m", "name": "豆粕", "exchange": "DCE", "tick": "1", "decimals": 0, "contracts": ["m2705"]},
            {"code": "m期权", "name": "豆粕期权", "exchange": "DCE", "tick": "0.5", "decimals": 1, "contracts": [
                {"code": "m2705-C-3600", "outOfMoney": 10.01, "premiumRate": 12.5, "daysToExpiry": 6},
                {"code": "m2705-C-3300", "outOfMoney": 10, "daysToExpiry": 5},
                {"code": "m2701-C-3000", "daysToExpiry": -1},
                {"code": "m2709-C-3000"}]},
            {"code": "SP", "exchange": "DCE", "arbitrage": "standard", "contracts": ["SP m2705&m2709"]},
            {"code": "X", "exchange": "DCE", "arbitrage": "custom", "contracts": ["m2705&y2705"]}]
    })");
}

// Each of the 40,000 numbers lies in 901 arrays. With 901 tabs, one digit, a comma and a line
// break, it takes 904 bytes when written, which makes about 36 MB.
Json::Value DeeplyNested(int mark)
{
    Json::Value value(Json::arrayValue);
    for (int i = 0; i < 40'000; ++i)
        value.append(mark);
    for (int level = 0; level < 900; ++level) {
        Json::Value outer(Json::arrayValue);
        outer.append(std::move(value));
        value = std::move(outer);
    }
    return value;
}
