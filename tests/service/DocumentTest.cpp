#include <atomic>
#include <csignal>
#include <cstring>
#include <functional>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>

#include "ZelvoInterface/OptionServices.h"
#include "ZelvoUtility/Folders.h"
#include "ZelvoUtility/JsonText.h"
#include "platform/Files.h"
#include "support/AllAnswers.h"
#include "support/HostTest.h"

namespace fs = std::filesystem;
using DocumentTest = HostTest;

namespace {

// A file system whose times have whole seconds, as on older kernels, ext3 and many network shares, mounted over
// a folder for as long as it lives. Mounting needs root.
class SecondsFileSystem {
public:
    explicit SecondsFileSystem(const fs::path& image, const fs::path& folder) : m_folder(folder)
    {
        fs::create_directories(folder);
        const std::string make = "truncate -s 16M '" + image.string() + "' && mkfs.ext4 -q -I 128 '" + image.string() +
                                 "' >/dev/null 2>&1 && mount -o loop '" + image.string() + "' '" + folder.string() +
                                 "' 2>/dev/null";
        m_mounted = geteuid() == 0 && std::system(make.c_str()) == 0;
    }
    SecondsFileSystem(const SecondsFileSystem&) = delete;
    SecondsFileSystem& operator=(const SecondsFileSystem&) = delete;
    // Detached lazily, as the process's file cache keeps the copy open for good.
    ~SecondsFileSystem()
    {
        if (m_mounted)
            std::ignore = std::system(("umount -l '" + m_folder.string() + "'").c_str());
    }

    bool IsMounted() const { return m_mounted; }

private:
    fs::path m_folder;
    bool m_mounted = false;
};

// Another process that holds the file's turn for as long as this lives.
class TurnHolder {
public:
    explicit TurnHolder(const fs::path& file)
    {
        int held[2];
        if (pipe(held) != 0 || pipe(m_done) != 0)
            throw std::runtime_error("no pipe");
        m_child = fork();
        if (m_child == 0) {
            const Platform::FileTurn turn(Wide(file), std::chrono::milliseconds(0));
            char signal = turn.IsHeld() ? '+' : '-';
            _exit(write(held[1], &signal, 1) == 1 && read(m_done[0], &signal, 1) == 1 ? 0 : 1);
        }
        char signal = 0;
        m_held = read(held[0], &signal, 1) == 1 && signal == '+';
        close(held[0]);
        close(held[1]);
    }
    TurnHolder(const TurnHolder&) = delete;
    TurnHolder& operator=(const TurnHolder&) = delete;
    ~TurnHolder()
    {
        std::ignore = write(m_done[1], "!", 1);
        waitpid(m_child, nullptr, 0);
        close(m_done[0]);
        close(m_done[1]);
    }

    bool IsHeld() const { return m_held; }

private:
    int m_done[2] = {-1, -1};
    pid_t m_child = -1;
    bool m_held = false;
};

}  // namespace

TEST_F(DocumentTest, AFirstStartTakesTheDefaultsUnderThePrivateOptionsAndWritesNothing)
{
    m_defaults = J(R"({"LatestVersion": "1.0", "s": {"a": 1, "b": 1}})");
    m_scenario["privateOptions"] = J(R"({"s": {"b": 2}})");
    Start();
    const Json::Value expected = J(R"({"LatestVersion": "1.0", "s": {"a": 1, "b": 2}})");
    EXPECT_EQ(Config().GetAllOptions(), expected);
    EXPECT_FALSE(fs::exists(m_sandbox.UserFolder()));
    Stop();
    EXPECT_EQ(Saved(), expected);
}

TEST_F(DocumentTest, ThePrivateOptionsAreStartingValuesLaidOverTheDefaultsAndNoLayerOfPolicy)
{
    m_defaults = J(R"({"s": {"a": 1, "b": 1}})");
    m_scenario["privateOptions"] = J(R"({"s": {"a": "one", "b": 2}})");
    // One of the wrong kind hides the default under it.
    Start("{}");
    int value = -1;
    EXPECT_FALSE(Config().GetSectionInt(L"s", L"a", value, true));
    EXPECT_TRUE(Config().GetSectionInt(L"s", L"b", value, true) && value == 2);

    // A first start writes them into the copy, where they stay, above the defaults, once the host has withdrawn
    // them.
    fs::remove(m_sandbox.UserCopy());
    Start();
    Stop();
    EXPECT_EQ(Saved(), J(R"({"s": {"a": "one", "b": 2}})"));
    m_scenario.removeMember("privateOptions");
    Start();
    EXPECT_TRUE(Config().GetSectionInt(L"s", L"b", value, true) && value == 2);
}

TEST_F(DocumentTest, DefaultsThatCannotBeReadOrAreDamagedAreLoggedByTheAbsolutePathLookedForAndWhy)
{
    // Looked for from the current folder, which is the installation's bin/.
    const std::string looked = (fs::current_path().parent_path() / "cfg/TradeCfg/TradeOptions.json").string();
    const struct {
        std::optional<std::string> bytes;
        const char* title;
        const char* why;
    } cases[] = {
        {std::nullopt, "未找到交易参数默认文件", ""},
        {"no JSON", "交易参数默认文件无法读取", " (Line 1, Column 1: Syntax error: value, object or array expected.)"},
        {"[1,2]", "交易参数默认文件无法读取", " (不是JSON对象，而是数组)"},
        {"7", "交易参数默认文件无法读取", " (不是JSON对象，而是数字)"},
        {"null", "交易参数默认文件无法读取", " (不是JSON对象，而是null)"},
        {R"({"a": 1, "b": 2)", "交易参数默认文件已损坏",
         " (Line 1, Column 16: Missing ',' or '}' in object declaration)"},
        // What holds nothing before it ends is damaged too, as an empty copy of the user's is.
        {"", "交易参数默认文件已损坏", " (Line 1, Column 1: Syntax error: value, object or array expected.)"},
        {"\xEF\xBB\xBF \r\n", "交易参数默认文件已损坏",
         " (Line 2, Column 1: Syntax error: value, object or array expected.)"},
        {std::string(3, '\0'), "交易参数默认文件已损坏",
         " (Line 1, Column 1: Syntax error: value, object or array expected.)"},
    };
    m_defaults = Json::Value();
    for (const auto& [bytes, title, why] : cases) {
        fs::remove(m_sandbox.DefaultsFile());
        if (bytes)
            WriteBytes(m_sandbox.DefaultsFile(), *bytes);
        fs::remove_all(m_sandbox.UserCopy().parent_path());
        Start();
        // Whatever the defaults give, the user's document is an object.
        EXPECT_EQ(Config().GetAllOptions(), Json::Value(Json::objectValue)) << title;
        EXPECT_EQ(TakeLog(), J(R"([{"kind": "operation", "type": 6, "module": "ZVTConfig", "title": ")" +
                               std::string(title) + R"(", "text": ")" + looked + why + R"("}])"))
            << bytes.value_or("no file");
        // A first start writes a first copy, but none of what damaged defaults give.
        Stop();
        EXPECT_EQ(fs::exists(m_sandbox.UserCopy()), std::string_view(title) != "交易参数默认文件已损坏") << title;
    }
}

TEST_F(DocumentTest, ANewerInstallationUpgradesTheUsersCopy)
{
    const struct {
        const char* userVersion;
        const char* defaults;
        const char* result;
    } cases[] = {
        {R"("1.2")", R"({"LatestVersion": "1.10", "Replace": {"s": {"a": 1}}})",
         R"({"LatestVersion": "1.10", "s": {"a": 1, "b": 5}})"},
        {R"("1.2")", R"({"LatestVersion": "1.2.1", "Replace": {"s": {"a": 1}}})",
         R"({"LatestVersion": "1.2", "s": {"a": 5, "b": 5}})"},
        {"7", R"({"LatestVersion": "1", "Replace": {}})", R"({"LatestVersion": "1", "s": {"a": 5, "b": 5}})"},
        {R"("1")", R"({"LatestVersion": "2", "t": 1})", R"({"LatestVersion": "2", "t": 1})"},
        {R"("1")", R"({"LatestVersion": [2]})", R"({"LatestVersion": "1", "s": {"a": 5, "b": 5}})"},
    };
    for (const auto& each : cases) {
        m_defaults = J(each.defaults);
        Start(std::string(R"({"s": {"a": 5, "b": 5}, "LatestVersion": )") + each.userVersion + '}');
        EXPECT_EQ(Config().GetAllOptions(), J(each.result)) << each.defaults;
    }
}

TEST_F(DocumentTest, ADamagedCopyIsSetAsideUnchangedAndNeverOverAnEarlierOne)
{
    m_defaults = J(R"({"s": {"a": 1}})");
    const std::pair<std::string, int> cases[] = {
        {"", 1},
        {R"({"s": {"a": 5}, "k": fa)", 5},
        {std::string("\0\xFF\xFE", 3), 1},
        {std::string(3000, '['), 1},
        {"[1]", 1},
        {"null", 1},
        {R"({"s": {"a": 6}}})", 6},
    };
    const auto kept = [&](int number) {
        return m_sandbox.UserCopy().string() + (number ? ".bad." + std::to_string(number) : ".bad");
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        Start(cases[i].first);
        int value = 0;
        EXPECT_TRUE(Config().GetSectionInt(L"s", L"a", value, true));
        EXPECT_EQ(value, cases[i].second);
        EXPECT_FALSE(fs::exists(kept(i)));

        EXPECT_TRUE(Config().SetKeyValue(L"k", 1) && Config().SetKeyValue(L"k", 2));
        EXPECT_EQ(Saved()["k"], 2);
        EXPECT_EQ(TakeLogTitles(), (Texts{"交易参数文件已损坏", "已保留损坏的交易参数文件"}));
    }
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_TRUE(fs::exists(kept(i)) && ReadBytes(kept(i)) == cases[i].first) << i;
}

TEST_F(DocumentTest, AFailedSaveIsReportedAndGoesOutWithTheNext)
{
    const std::string before = R"({"padding": ")" + std::string(9000, 'x') + R"("})";
    Start(before);
    const bool saved = (FileSizeLimit(4000), Config().SetKeyValue(L"a", 1));
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(m_sandbox.UserCopy()), before);
    EXPECT_EQ(TakeLogTitles(), Texts{"交易参数保存失败"});
    EXPECT_TRUE(Config().HasOption({L"a"}));

    // Also over what another process has saved since.
    ReplaceBytes(m_sandbox.UserCopy(), R"({"padding": "", "theirs": 3})");
    EXPECT_TRUE(Config().SetKeyValue(L"b", 2));
    EXPECT_EQ(Saved(), J(R"({"padding": "", "theirs": 3, "a": 1, "b": 2})"));

    // A copy that has become a folder fails the save, and leaves this process's document as it was.
    fs::remove(m_sandbox.UserCopy());
    fs::create_directory(m_sandbox.UserCopy());
    EXPECT_FALSE(Config().SetKeyValue(L"c", 3));
    EXPECT_EQ(Config().GetAllOptions(), J(R"({"padding": "", "theirs": 3, "a": 1, "b": 2, "c": 3})"));
    EXPECT_EQ(TakeLogTitles(), Texts{"交易参数保存失败"});
    fs::remove(m_sandbox.UserCopy());

    // Without a user manager a setter that takes its value answers true; the value holds in this process alone.
    m_without = {UserMgrSvcI::kName};
    Start();
    const Json::Value stored = Saved();
    EXPECT_TRUE(Config().SetKeyValue(L"d", 4));
    EXPECT_TRUE(Config().HasOption({L"d"}));
    Stop();
    EXPECT_EQ(Saved(), stored);
    Start();
    EXPECT_FALSE(Config().HasOption({L"d"}));
}

TEST_F(DocumentTest, TheHostsLogIsToldOnceTheSaveIsDoneSoThatItMayCallASetter)
{
    const Handle<CountingLog> log = StartWithCountingLog(R"({"s": {"a": 1}})");
    // Every save fails at once while a folder stands where the lock belongs.
    const fs::path lock = m_sandbox.UserCopy().string() + ".lock";
    fs::create_directory(lock);

    {
        const Watchdog watchdog("a setter");
        EXPECT_FALSE(Config().SetSectionValue(L"s", L"a", 2));
    }
    EXPECT_EQ(log->titles, Texts(2, "交易参数保存失败"));
    EXPECT_EQ(Config().GetAllOptions(), J(R"({"s": {"a": 2}, "log": {"failures": 1}})"));
    // The log's change at stop comes after the last save, and goes nowhere.
    {
        const Watchdog watchdog("stop");
        Stop();
    }
    EXPECT_EQ(log->titles, Texts(4, "交易参数保存失败"));
    EXPECT_EQ(log->failures, 2);
}

TEST_F(DocumentTest, ACopyThatCouldNotBeReadIsSavedOverAsUsualOnceItCanBe)
{
    m_defaults = J(R"({"s": {"a": 1}})");
    fs::create_directories(m_sandbox.UserCopy());
    Start();
    EXPECT_EQ(Config().GetAllOptions(), m_defaults);
    EXPECT_FALSE(Config().SetKeyValue(L"k", 1));
    EXPECT_TRUE(fs::is_directory(m_sandbox.UserCopy()));

    fs::remove(m_sandbox.UserCopy());
    WriteBytes(m_sandbox.UserCopy(), R"({"s": {"a": 5}})");
    EXPECT_TRUE(Config().SetKeyValue(L"m", 2));
    const Json::Value expected = J(R"({"s": {"a": 5}, "k": 1, "m": 2})");
    EXPECT_EQ(Saved(), expected);
    EXPECT_EQ(Config().GetAllOptions(), expected);
    EXPECT_EQ(TakeLogTitles(), (Texts{"交易参数文件无法读取", "交易参数保存失败"}));
}

TEST_F(DocumentTest, WithoutAUserFolderOnlyChangesGoToTheFallbackAndNeverOverTheDefaults)
{
    const FallbackFolder held;
    const fs::path fallback = held.Path();
    const fs::path fallbackCopy = held.Copy();
    const fs::path userFolder = m_sandbox.UserFolder() / "TradeCfg";
    WriteBytes(userFolder, "a file where the folder belongs");
    m_defaults = J(R"({"a": 0})");
    Start();
    EXPECT_TRUE(Config().SetKeyValue(L"a", 1));
    EXPECT_EQ(J(ReadBytes(fallbackCopy)), J(R"({"a": 1})"));
    const Json::Value log = TakeLog();
    ASSERT_EQ(log.size(), 2U);
    EXPECT_EQ(log[0]["title"], "用户目录不可用");
    // The system's reason is as it gives it.
    EXPECT_EQ(log[0]["text"], userFolder.string() + " (无法创建该目录：" + std::strerror(ENOTDIR) + ")");
    EXPECT_EQ(log[1]["text"], fallbackCopy.string());

    // What went to the fallback is still to be saved to the user's folder, so a stop tries again.
    Stop();
    EXPECT_EQ(TakeLogTitles(), (Texts{"用户目录不可用", "用户目录不可用，交易参数已保存到备用位置"}));

    // Start never reads the fallback: a process that changes nothing leaves it as it is, and one that
    // changes something lays its change over what it holds.
    ReplaceBytes(fallbackCopy, R"({"a": 1, "theirs": 2})");
    Start();
    AllAnswers(Config(), L"期货", J(R"({"54": "SHFE", "63": "rb2705"})"));
    Stop();
    EXPECT_EQ(ReadBytes(fallbackCopy), R"({"a": 1, "theirs": 2})");
    EXPECT_EQ(TakeLogTitles(), Texts{});
    Start();
    EXPECT_TRUE(Config().SetKeyValue(L"b", 3));
    Stop();
    EXPECT_EQ(J(ReadBytes(fallbackCopy)), J(R"({"a": 1, "theirs": 2, "b": 3})"));

    Start();
    fs::remove_all(fallback);
    WriteBytes(fallback, "a file here too");
    EXPECT_FALSE(Config().SetKeyValue(L"a", 2));

    // As on a file system that ignores letter case.
    fs::remove(fallback);
    fs::create_directory_symlink(m_sandbox / "cfg", fallback);
    fs::current_path("/");
    EXPECT_FALSE(Config().SetKeyValue(L"a", 3));
    Stop();
    EXPECT_EQ(J(ReadBytes(m_sandbox.DefaultsFile())), m_defaults);
    EXPECT_FALSE(fs::exists(m_sandbox.DefaultsFile().string() + ".lock"));
    fs::remove(fallback);
}

TEST_F(DocumentTest, ASaveLaysItsOwnChangesOverWhatAnotherProcessSaved)
{
    m_defaults = J(R"({"LatestVersion": "2", "Replace": {"s": {"forced": 1}}})");
    const char* const mine = R"({"LatestVersion": "2", "s": {"a": 1, "b": 1}})";
    using Change = std::function<bool(ZVTConfigI&)>;
    const Change setA = [](ZVTConfigI& config) { return config.SetSectionValue(L"s", L"a", 5); };
    const char* const dropped = "交易参数修改与其他进程保存的类型不符，未保存";
    const struct {
        const char* theirs;  // null: they removed the file
        Change change;
        const char* saved;
        bool answer;
        Texts log;
    } cases[] = {
        {R"({"LatestVersion": "2", "s": {"a": 1, "b": 2}, "t": 1})", setA,
         R"({"LatestVersion": "2", "s": {"a": 5, "b": 2}, "t": 1})", true},
        {R"({"LatestVersion": "2", "s": {"a": 3, "b": 1}})", setA, R"({"LatestVersion": "2", "s": {"a": 5, "b": 1}})",
         true},
        {R"({"LatestVersion": "2", "s": {"a": 3, "b": 1}})",
         [](ZVTConfigI& config) { return config.SetSectionValue(L"s", L"a", 1); },
         R"({"LatestVersion": "2", "s": {"a": 1, "b": 1}})", true},
        {R"({"LatestVersion": "2", "s": {"a": "x"}})",
         setA,
         R"({"LatestVersion": "2", "s": {"a": "x"}})",
         false,
         {dropped}},
        {R"({"LatestVersion": "2", "s": [1]})", setA, R"({"LatestVersion": "2", "s": [1]})", false, {dropped}},
        {R"({"LatestVersion": "2", "s": {"a": "x"}})",
         [](ZVTConfigI& config) {
             return config.SetOptionValue({L"s", L"a"}, 5);
         },
         R"({"LatestVersion": "2", "s": {"a": 5}})", true},
        {R"({"LatestVersion": "2", "s": {"a": 1, "b": 1, "c": 1}})",
         [](ZVTConfigI& config) { return config.SetKeyValue(L"s", J(R"({"a": 1})")); },
         R"({"LatestVersion": "2", "s": {"a": 1}})", true},
        // A setter's value is meant as it is given, also where this process holds it already.
        {R"({"LatestVersion": "2", "s": {"a": 1, "b": 2}})",
         [](ZVTConfigI& config) { return config.SetKeyValue(L"s", J(R"({"a": 1, "b": 1})")); },
         R"({"LatestVersion": "2", "s": {"a": 1, "b": 1}})", true},
        // The kind check of a setter is that of the place that it names, whoever changed what lies below.
        {R"({"LatestVersion": "2", "s": {"a": 1, "b": 1, "c": 1}})",
         [](ZVTConfigI& config) { return config.SetKeyValue(L"s", J(R"({"a": "x"})")); },
         R"({"LatestVersion": "2", "s": {"a": "x"}})", true},
        {R"({"LatestVersion": "1", "s": {"a": 1}})", setA, R"({"LatestVersion": "2", "s": {"a": 5, "forced": 1}})",
         true},
        {nullptr, setA, R"({"LatestVersion": "2", "Replace": {"s": {"forced": 1}}, "s": {"a": 5}})", true},
        // What is damaged is set aside, and this process's own document written.
        {R"({"s": {"b": 2}, "t": tru)",
         setA,
         R"({"LatestVersion": "2", "s": {"a": 5, "b": 1}})",
         true,
         {"交易参数文件已损坏", "已保留损坏的交易参数文件"}},
    };
    for (const auto& each : cases) {
        Start(mine);
        if (each.theirs)
            ReplaceBytes(m_sandbox.UserCopy(), each.theirs);
        else
            fs::remove(m_sandbox.UserCopy());
        EXPECT_EQ(each.change(Config()), each.answer) << each.theirs;
        EXPECT_EQ(Saved(), J(each.saved)) << each.theirs;
        EXPECT_EQ(Config().GetAllOptions(), J(each.saved)) << each.theirs;
        EXPECT_EQ(TakeLogTitles(), each.log) << each.theirs;
    }
    EXPECT_EQ(ReadBytes(m_sandbox.UserCopy().string() + ".bad"), R"({"s": {"b": 2}, "t": tru)");
}

TEST_F(DocumentTest, AChangeOnceSavedIsNotLaidAgainOverWhatAnotherProcessSavedLater)
{
    Start(R"({"s": {"a": 0, "b": 0}})");
    EXPECT_TRUE(Config().SetSectionValue(L"s", L"a", 1));
    ReplaceBytes(m_sandbox.UserCopy(), R"({"s": {"a": 2, "b": 0}})");
    EXPECT_TRUE(Config().SetSectionValue(L"s", L"b", 3));
    EXPECT_EQ(Saved(), J(R"({"s": {"a": 2, "b": 3}})"));
}

TEST_F(DocumentTest, OnlyWhatTheFileLacksIsWritten)
{
    m_defaults = J(R"({"LatestVersion": "2", "Replace": {"s": {"b": 1}}, "s": {"a": 1}})");
    const auto stamp = [&] { return fs::last_write_time(m_sandbox.UserCopy()); };
    const std::string copy = R"({"LatestVersion": "2", "s": {"a": 3}})";
    Start(copy);
    const auto before = stamp();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    AllAnswers(Config(), L"期货", J(R"({"54": "SHFE", "63": "rb2705"})"));
    Stop();
    EXPECT_EQ(stamp(), before);
    EXPECT_EQ(ReadBytes(m_sandbox.UserCopy()), copy);

    // What start made of the copy is written once, at the latest when it stops.
    Start(R"({"LatestVersion": "1", "s": {"a": 3}})");
    Stop();
    EXPECT_EQ(Saved(), J(R"({"LatestVersion": "2", "s": {"a": 3, "b": 1}})"));

    // As is a damaged copy, set aside.
    const std::string damaged = R"({"LatestVersion": "2", "s": {"a": 3}, "t": tru)";
    Start(damaged);
    Stop();
    EXPECT_EQ(ReadBytes(m_sandbox.UserCopy().string() + ".bad"), damaged);
    EXPECT_EQ(Saved(), J(R"({"LatestVersion": "2", "s": {"a": 3}})"));

    // Without any defaults as well, where a copy that holds null would be taken for a damaged one.
    fs::remove(m_sandbox.UserCopy());
    fs::remove(m_sandbox.DefaultsFile());
    m_defaults = Json::Value();
    Start();
    Stop();
    EXPECT_EQ(Saved(), J("{}"));
}

TEST_F(DocumentTest, ADamagedCopyBehindALinkIsCopiedAsideAndTheLinkKept)
{
    // On another file system where there is one, as a second name there cannot be made.
    const fs::path elsewhere = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : m_sandbox / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path target = elsewhere / ("zvt-copy-" + std::to_string(getpid()));
    const std::string damaged = R"({"s": {"a": 5}, "k": fa)";
    WriteBytes(target, damaged);
    fs::create_directories(m_sandbox.UserCopy().parent_path());
    fs::create_symlink(target, m_sandbox.UserCopy());
    Start();
    EXPECT_TRUE(Config().SetKeyValue(L"k", 1));

    EXPECT_TRUE(fs::is_symlink(m_sandbox.UserCopy()));
    EXPECT_EQ(J(ReadBytes(target)), J(R"({"s": {"a": 5}, "k": 1})"));
    const fs::path kept = m_sandbox.UserCopy().string() + ".bad";
    EXPECT_FALSE(fs::is_symlink(kept));
    EXPECT_EQ(ReadBytes(kept), damaged);
    for (const char* suffix : {"", ".lock", ".saving"})
        fs::remove(target.string() + suffix);
}

TEST_F(DocumentTest, ASaveGivesUpOnATurnThatAnotherProcessHoldsWhileReadersGoOn)
{
    Start(R"({"s": {"a": 1}})");
    std::optional<TurnHolder> holder(std::in_place, m_sandbox.UserCopy());
    ASSERT_TRUE(holder->IsHeld());

    std::atomic<bool> answered = false;
    bool saved = true;
    std::jthread setter([&] {
        saved = Config().SetSectionValue(L"s", L"a", 2);
        answered = true;
    });
    // Were reads to wait for the save, none would be done before it gives up.
    int value = 0;
    for (int read = 0; read < 1000; ++read)
        ASSERT_TRUE(Config().GetSectionInt(L"s", L"a", value, true) &&
                    Config().GetOptionInt({L"s", L"a"}, value, true));
    EXPECT_FALSE(answered);
    setter.join();
    EXPECT_FALSE(saved);
    const Json::Value log = TakeLog();
    ASSERT_EQ(log.size(), 1U);
    EXPECT_EQ(log[0]["title"], "交易参数保存失败");
    EXPECT_NE(log[0]["text"].asString().find("TradeOptions.json.lock: held by another writer"), std::string::npos)
        << log[0]["text"].asString();
    EXPECT_TRUE(Config().GetSectionInt(L"s", L"a", value, true) && value == 2);

    // What the save could not write goes out with the next.
    holder.reset();
    EXPECT_TRUE(Config().SetSectionValue(L"s", L"b", 3));
    EXPECT_EQ(Saved(), J(R"({"s": {"a": 2, "b": 3}})"));

    // A process that changed nothing does not wait for the turn when it stops.
    Start(R"({"s": {"a": 4}})");
    holder.emplace(m_sandbox.UserCopy());
    AllAnswers(Config(), L"期货", J(R"({"54": "SHFE", "63": "rb2705"})"));
    Stop();
    EXPECT_EQ(TakeLogTitles(), Texts{});
}

TEST_F(DocumentTest, WhereTimesHaveWholeSecondsNoSaveOfAnotherProcessIsMissed)
{
    const SecondsFileSystem seconds(m_sandbox / "seconds.img", m_sandbox.UserFolder());
    if (!seconds.IsMounted())
        GTEST_SKIP() << "a loop-mounted ext4 file system with one-second times needs root and loop devices";
    // Values of one length, so that the file keeps its length, and the next file may get the freed inode.
    Start(R"({"s": {"a": 0, "b": 0, "c": 0, "d": 0}})");
    for (int round = 1; round <= 5; ++round) {
        const std::string value = std::to_string(round);
        EXPECT_TRUE(Config().SetSectionValue(L"s", L"a", round));
        EXPECT_EQ(SetInAnotherProcess("s b " + value), 0);
        EXPECT_EQ(SetInAnotherProcess("s c " + value), 0);
        EXPECT_TRUE(Config().SetSectionValue(L"s", L"d", round));
        const Json::Value saved = Saved()["s"];
        for (const char* key : {"a", "b", "c", "d"})
            EXPECT_EQ(saved[key], round) << key << " in round " << round;
    }
    Stop();
}

TEST_F(DocumentTest, ProcessesSavingAtOnceLoseNothingAcknowledged)
{
    // Once for all: each start of the fixture writes the defaults in place, which another could read half done.
    WriteBytes(m_sandbox.DefaultsFile(), JsonToStyledBytes(ShippedDefaults()));
    m_defaults = Json::Value();
    constexpr int kProcesses = 4;
    constexpr int kSettings = 25;
    std::vector<pid_t> children;
    for (int process = 0; process < kProcesses; ++process) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Start();
            int acknowledged = 0;
            for (int setting = 0; setting < kSettings; ++setting) {
                const std::wstring key = L"k" + std::to_wstring(process) + L"-" + std::to_wstring(setting);
                int read = 0;
                acknowledged += Config().SetSectionValue(L"期货下单设置", key, setting) &&
                                Config().GetSectionInt(L"期货下单设置", key, read, true) && read == setting;
            }
            Stop();
            _exit(acknowledged == kSettings ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const Json::Value saved = Saved()["期货下单设置"];
    for (int process = 0; process < kProcesses; ++process) {
        for (int setting = 0; setting < kSettings; ++setting)
            EXPECT_EQ(saved["k" + std::to_string(process) + "-" + std::to_string(setting)], setting);
    }
    EXPECT_EQ(saved["下单无需确认"], false);
}

TEST_F(DocumentTest, AKilledProcessLeavesTheLastAcknowledgedValueOrTheNext)
{
    m_defaults = ShippedDefaults();
    void* const shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& acknowledged = *new (shared) std::atomic<int>(0);
    std::mt19937 random(1);
    int ahead = 0;

    for (int round = Rounds("ZVT_KILL_ROUNDS", 15); round > 0; --round) {
        const int before = acknowledged;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Start();
            while (Config().SetKeyValue(L"counter", acknowledged + 1))
                ++acknowledged;
            _exit(1);
        }
        while (acknowledged == before) {
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended by itself had a save refused, or crashed.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        const int lead = Saved()["counter"].asInt() - acknowledged;
        ASSERT_TRUE(lead == 0 || lead == 1) << lead;
        ahead += lead;
    }
    // The copy, the lock by which writers take turns, and what a killed one was writing.
    EXPECT_LE(std::distance(fs::directory_iterator(m_sandbox.UserCopy().parent_path()), {}), 3);
    RecordProperty("saves", acknowledged);
    RecordProperty("heldTheNextValue", ahead);
    munmap(shared, sizeof(int));
}

TEST_F(DocumentTest, ReadersAndWritersOnSeveralThreadsLoseNothing)
{
    Start();
    std::vector<std::jthread> threads;
    for (const wchar_t* key : {L"a", L"b", L"c", L"d"}) {
        threads.emplace_back([&, key] {
            for (int i = 1; i <= 20; ++i)
                EXPECT_TRUE(Config().SetSectionValue(L"期货下单设置", key, i));
        });
        threads.emplace_back([&] {
            for (int i = 0; i < 20; ++i) {
                AllAnswers(Config(), L"期货", J(R"({"54": "SHFE", "63": "rb2705"})"));
                EXPECT_TRUE(Config().InsertOrderFrontConfigWork(L"期货", {}, {}, {}, 0, true));
            }
        });
        // Every family of getters, also those by path, while whole sections are replaced too: what a reader
        // has seen of a setting never goes back.
        threads.emplace_back([&, key] {
            int seen = 0;
            for (int i = 0; i < 200; ++i) {
                int number = 0;
                bool on = false;
                std::wstring text;
                Json::Value value;
                if (Config().GetOptionInt({L"期货下单设置", key}, number, true)) {
                    EXPECT_GE(number, seen);
                    seen = number;
                }
                Config().GetSectionInt(L"期货下单设置", key, number, true);
                Config().GetKeyInt(L"n", number, true);
                Config().GetOptionBool({L"u", L"on"}, on, true);
                Config().GetSectionBool(L"u", L"on", on, true);
                Config().GetKeyBool(L"on", on, true);
                Config().GetOptionString({L"u", L"text"}, text, true);
                Config().GetSectionString(L"u", L"text", text, true);
                Config().GetKeyString(L"text", text, true);
                Config().GetOptionValue({L"u"}, value, true);
                Config().GetSectionValue(L"期货下单设置", key, value, true);
                Config().GetKeyValue(L"", value, true);
                Config().HasOption({L"u", L"on"});
                EXPECT_TRUE(Config().GetAllOptions().isObject());
            }
        });
    }
    threads.emplace_back([&] {
        for (int i = 1; i <= 20; ++i) {
            Json::Value section = J(R"({"on": true, "text": "t"})");
            section["n"] = i;
            EXPECT_TRUE(Config().SetKeyValue(L"u", section));
            EXPECT_TRUE(Config().SetOptionValue({L"n"}, i));
        }
    });
    threads.clear();
    EXPECT_EQ(Saved()["期货下单设置"], J(R"({"a": 20, "b": 20, "c": 20, "d": 20})"));
    EXPECT_EQ(Saved()["u"]["n"], 20);
}
