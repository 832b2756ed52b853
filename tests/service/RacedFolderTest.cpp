// Saves while someone else changes the names that they act on: what a check found has to hold while the act is
// done, not only before it.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "ZelvoUtility/JsonText.h"
#include "support/HostTest.h"

namespace fs = std::filesystem;
using RacedFolderTest = HostTest;

namespace {

// A user without root's rights, and a third one.
constexpr uid_t kUser = 65534;
constexpr uid_t kThirdUser = 65533;

// Runs `loop` over and over in a process of `user`, until it is told to stop between two runs.
class Racer {
public:
    Racer(uid_t user, const std::function<void(std::mt19937&)>& loop)
    {
        if (pipe(m_stop) != 0)
            throw std::runtime_error("no pipe");
        m_child = fork();
        if (m_child != 0) {
            close(m_stop[0]);
            return;
        }
        close(m_stop[1]);
        // The most that it may outlive a test that failed to stop it.
        alarm(600);
        if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0)
            _exit(1);
        std::mt19937 random(static_cast<unsigned>(getpid()));
        for (pollfd stop{m_stop[0], POLLIN, 0}; poll(&stop, 1, 0) == 0;)
            loop(random);
        _exit(0);
    }
    Racer(const Racer&) = delete;
    Racer& operator=(const Racer&) = delete;
    ~Racer()
    {
        close(m_stop[1]);
        waitpid(m_child, nullptr, 0);
    }

private:
    int m_stop[2] = {-1, -1};
    pid_t m_child = -1;
};

struct Found {
    uid_t owner;
    mode_t mode;
    std::string bytes;
    bool operator==(const Found&) const = default;
};

void PrintTo(const Found& found, std::ostream* out)
{
    *out << "owner " << found.owner << ", mode " << std::oct << found.mode << std::dec << ": " << found.bytes;
}

Found FoundAt(const fs::path& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return {static_cast<uid_t>(-1), 0, {}};
    return {status.st_uid, static_cast<mode_t>(status.st_mode & 07777U),
            S_ISREG(status.st_mode) ? ReadBytes(path) : std::string()};
}

// Each name below `folder`, links not followed, that is not `owner`'s, or whose bytes hold `secret`.
std::vector<std::string> ForeignIn(const fs::path& folder, uid_t owner, const std::string& secret)
{
    std::vector<std::string> foreign;
    std::error_code error;
    for (auto each = fs::recursive_directory_iterator(folder, error); each != fs::recursive_directory_iterator();
         each.increment(error)) {
        struct stat status {};
        if (lstat(each->path().c_str(), &status) != 0)
            continue;
        if (status.st_uid != owner)
            foreign.push_back(each->path().string() + " belongs to " + std::to_string(status.st_uid));
        else if (S_ISREG(status.st_mode) && ReadBytes(each->path()).find(secret) != std::string::npos)
            foreign.push_back(each->path().string() + " holds root's secret");
    }
    return foreign;
}

}  // namespace

// As root on a user's folder, while the user swaps its names for links to root's own files and folders in a loop:
// nothing of root's is written, read out, changed or left behind, and what root makes there is the user's.
TEST_F(RacedFolderTest, RootOnAUsersFolderReachesOnlyWhatTheUserCouldWhileTheUserSwapsItsNames)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Left out without root: it needs a user without root's rights";
    const std::string secret = "root's own 5f3a9c";
    const fs::path user = m_sandbox.UserFolder();
    const fs::path roots = m_sandbox / "roots";
    const std::string copy = "TradeOptions.json";
    fs::permissions(m_sandbox / "", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // Root's private folder with a document of its own, a private file, and a log of its own.
    WriteBytes(roots / copy, R"({"s": {"a": ")" + secret + R"("}})");
    WriteBytes(m_sandbox / "private", secret);
    WriteBytes(m_sandbox / "log", secret + "\n");
    chmod(roots.c_str(), 0700);
    for (const char* name : {"roots/TradeOptions.json", "private", "log"})
        chmod((m_sandbox / name).c_str(), 0600);
    const Found roots_before = FoundAt(roots / copy);
    const Found private_before = FoundAt(m_sandbox / "private");
    const Found log_before = FoundAt(m_sandbox / "log");

    fs::create_directories(user / "TradeCfg");
    WriteBytes(user / "TradeCfg" / copy, R"({"s": {"a": 1}})");
    for (const auto& each : fs::recursive_directory_iterator(user))
        std::ignore = lchown(each.path().c_str(), kUser, kUser);
    std::ignore = lchown(user.c_str(), kUser, kUser);

    const std::string folder = user / "TradeCfg";
    const std::string file = user / "TradeCfg" / copy;
    const std::string log = user / "log.jsonl";
    {
        // The user's moves, one at a time in a random order: its folder or its copy swapped for a link to root's,
        // a folder that root has just made put away for a link to a private file, the host's log a link too.
        const Racer racer(kUser, [&](std::mt19937& random) {
            switch (random() % 4) {
            case 0:
                symlink(roots.c_str(), (user / "to-roots").c_str());
                renameat2(AT_FDCWD, (user / "to-roots").c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE);
                usleep(random() % 500);
                renameat2(AT_FDCWD, (user / "to-roots").c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE);
                unlink((user / "to-roots").c_str());
                break;
            case 1:
                symlink((roots / copy).c_str(), (folder + "/to-roots").c_str());
                renameat2(AT_FDCWD, (folder + "/to-roots").c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE);
                usleep(random() % 500);
                renameat2(AT_FDCWD, (folder + "/to-roots").c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE);
                unlink((folder + "/to-roots").c_str());
                break;
            case 2: {
                // Gone, so that root makes it anew; replaced by a link as soon as root has.
                rename(folder.c_str(), (user / "kept").c_str());
                for (int wait = 0; wait < 2000; ++wait) {
                    struct stat status {};
                    if (lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
                        rename(folder.c_str(), (user / "made").c_str());
                        symlink((m_sandbox / "private").c_str(), folder.c_str());
                        break;
                    }
                }
                unlink(folder.c_str());
                fs::remove_all(user / "made");
                rename((user / "kept").c_str(), folder.c_str());
                break;
            }
            default:
                unlink(log.c_str());
                symlink((m_sandbox / "log").c_str(), log.c_str());
                usleep(random() % 500);
                break;
            }
        });
        for (int round = 0; round < Rounds("ZVT_RACE_ROUNDS", 150); ++round) {
            const int status = RunInAnotherProcess({"set", "s", "b", std::to_string(round)}, 0);
            ASSERT_TRUE(status == 0 || status == 1) << status;
        }
    }

    EXPECT_EQ(FoundAt(roots / copy), roots_before);
    EXPECT_EQ(FoundAt(m_sandbox / "private"), private_before);
    EXPECT_EQ(FoundAt(m_sandbox / "log"), log_before);
    EXPECT_EQ(std::distance(fs::directory_iterator(roots), fs::directory_iterator()), 1);
    EXPECT_EQ(ForeignIn(user, kUser, secret), std::vector<std::string>());
    // The user's own folder still takes root's saves.
    EXPECT_EQ(RunInAnotherProcess({"set", "s", "b", "1000"}, 0), 0);
    EXPECT_EQ(J(ReadBytes(file))["s"]["b"], 1000);
    EXPECT_EQ(FoundAt(file).owner, kUser);
}

// A process without raised rights in a folder of another user that it may write saves there, makes only files of
// its own, and reaches no file of a third user.
TEST_F(RacedFolderTest, AProcessWithoutRaisedRightsSavesInAFolderOfAnotherUserThatItMayWrite)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Left out without root: it needs two users";
    const fs::path user = m_sandbox.UserFolder();
    fs::permissions(m_sandbox / "", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const auto set = [&](const std::string& value) { return RunInAnotherProcess({"set", "s", "b", value}, kUser); };
    // Open to all, and open to a group of which the process is a member.
    for (const auto& [mode, group] : {std::pair<mode_t, gid_t>(0777, 0), std::pair<mode_t, gid_t>(0770, kUser)}) {
        SCOPED_TRACE(mode);
        fs::remove_all(user);
        fs::create_directories(user);
        chown(user.c_str(), 0, group);
        chmod(user.c_str(), mode);
        const int status = set("5");
        if (status == kCannotRun)
            GTEST_SKIP() << "Left out, as the program cannot be run as user " << kUser << " here";
        EXPECT_EQ(status, 0);
        const fs::path file = m_sandbox.UserCopy();
        EXPECT_EQ(J(ReadBytes(file))["s"]["b"], 5);
        EXPECT_EQ(FoundAt(file.parent_path()).owner, kUser);
        EXPECT_EQ(FoundAt(file).owner, kUser);
        EXPECT_EQ(ForeignIn(user / "TradeCfg", kUser, "\x01"), std::vector<std::string>());
        EXPECT_EQ(set("6"), 0);
        std::string printed;
        EXPECT_EQ(RunInAnotherProcess({"get", "s", "b"}, kUser, &printed), 0);
        EXPECT_EQ(printed, "6\n");
    }
    // A copy that is a link of a third user is never followed.
    const fs::path file = m_sandbox.UserCopy();
    WriteBytes(m_sandbox / "theirs", R"({"s": {"a": 1}})");
    chown((m_sandbox / "theirs").c_str(), kThirdUser, kThirdUser);
    fs::remove(file);
    fs::create_symlink(m_sandbox / "theirs", file);
    std::ignore = lchown(file.c_str(), kThirdUser, kThirdUser);
    EXPECT_EQ(set("7"), 1);
    EXPECT_EQ(ReadBytes(m_sandbox / "theirs"), R"({"s": {"a": 1}})");
}

// Several processes save while something else puts an empty file at the temporary's name every few
// milliseconds: a save renames only what it wrote, so every save that is acknowledged is kept.
TEST_F(RacedFolderTest, EverySaveThatIsAcknowledgedIsKeptWhileTheTemporaryIsReplaced)
{
    Start(R"({"s": {}})");
    Stop();
    const fs::path folder = m_sandbox.UserCopy().parent_path();
    const std::string temporary = (folder / "TradeOptions.json.saving").string();
    std::atomic<bool> done = false;
    std::thread racer([&] {
        std::mt19937 random(7);
        for (int round = 0; !done; ++round) {
            const std::string made = (folder / ("empty" + std::to_string(round % 2))).string();
            close(open(made.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
            rename(made.c_str(), temporary.c_str());
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        }
    });
    constexpr int kProcesses = 4;
    const int sets = Rounds("ZVT_RACE_ROUNDS", 40);
    std::vector<std::vector<int>> acknowledged(kProcesses);
    std::vector<std::thread> writers;
    writers.reserve(kProcesses);
    for (int process = 0; process < kProcesses; ++process) {
        writers.emplace_back([&, process] {
            for (int set = 0; set < sets; ++set) {
                const std::string key = "k" + std::to_string(process) + "-" + std::to_string(set);
                const int status = RunInAnotherProcess({"set", "s", key, std::to_string(set)}, geteuid());
                EXPECT_TRUE(status == 0 || status == 1) << status;
                if (status == 0)
                    acknowledged[process].push_back(set);
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    done = true;
    racer.join();

    const Json::Value saved = J(ReadBytes(m_sandbox.UserCopy()));
    std::size_t kept = 0;
    for (int process = 0; process < kProcesses; ++process) {
        for (const int set : acknowledged[process]) {
            const std::string key = "k" + std::to_string(process) + "-" + std::to_string(set);
            EXPECT_EQ(saved["s"][key], set) << key;
            ++kept;
        }
    }
    EXPECT_GT(kept, 0U);
}
