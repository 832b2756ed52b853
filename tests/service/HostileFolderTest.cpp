// Folders where the user's copy cannot be read, or where names are no plain files: what a process reads there,
// what its setter answers, what stays on disk and what the log says why.
#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstring>
#include <functional>
#include <locale.h>
#include <set>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "ZelvoUtility/JsonText.h"
#include "platform/Files.h"
#include "support/HostTest.h"

namespace fs = std::filesystem;
using HostileFolderTest = HostTest;

namespace {

// Where the tests run as root, the folder belongs to this user, who lacks root's rights.
constexpr uid_t kUnprivileged = 65534;
constexpr uid_t kSomeoneElse = 65533;

// At the version of the shipped defaults, which a process of the stand-in host reads, so that it upgrades nothing.
std::string Versioned(std::string_view settings)
{
    return R"({"LatestVersion": ")" + ShippedDefaults()["LatestVersion"].asString() + R"(", )" + std::string(settings);
}

std::string Styled(std::string_view json)
{
    return JsonToStyledBytes(J(json));
}

// The system's words for an error, which follow the locale in the tests and not in the stand-in host's program.
std::string Reason(int error, bool inThisProcess)
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    return inThisProcess ? std::strerror(error) : strerror_l(error, classic);
}

// Makes the user's TradeCfg folder, and what is in it, as its owner's.
class Folder {
public:
    Folder(fs::path path, uid_t owner) : m_path(std::move(path)), m_owner(owner)
    {
        fs::create_directories(m_path);
        Own(m_path);
    }

    fs::path operator/(const std::string& name) const { return m_path / name; }
    const fs::path& Path() const { return m_path; }
    uid_t Owner() const { return m_owner; }

    void File(const std::string& name, std::string_view bytes, mode_t mode = 0644, uid_t owner = kOwner)
    {
        WriteBytes(m_path / name, bytes);
        chmod((m_path / name).c_str(), mode);
        Own(m_path / name, owner);
    }
    void Pipe(const std::string& name, mode_t mode = 0644)
    {
        mkfifo((m_path / name).c_str(), mode);
        chmod((m_path / name).c_str(), mode);
        Own(m_path / name);
    }
    // One with a number that no driver has, so that nothing is reached through it.
    void Device(const std::string& name)
    {
        mknod((m_path / name).c_str(), S_IFCHR | 0600, makedev(0, 0));
        Own(m_path / name);
    }
    void Link(const std::string& name, const fs::path& target, uid_t owner = kOwner)
    {
        fs::create_symlink(target, m_path / name);
        Own(m_path / name, owner);
    }
    void HardLink(const std::string& name, const std::string& existing)
    {
        fs::create_hard_link(m_path / existing, m_path / name);
    }
    void SharedFolder(const std::string& name)
    {
        fs::create_directories(m_path / name);
        chmod((m_path / name).c_str(), 0777);
    }

    static constexpr uid_t kOwner = static_cast<uid_t>(-1);

private:
    void Own(const fs::path& path, uid_t owner = kOwner) const
    {
        const uid_t uid = owner == kOwner ? m_owner : owner;
        std::ignore = lchown(path.c_str(), uid, uid);
    }

    fs::path m_path;
    uid_t m_owner;
};

// What stands at the path, as a row expects it: of a small file its mode and its bytes.
std::string Describe(const fs::path& path, uid_t owner)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return "nothing";
    const std::string whose = status.st_uid == owner ? "" : " of another user";
    if (S_ISLNK(status.st_mode))
        return "a link to " + fs::read_symlink(path).string() + whose;
    if (S_ISFIFO(status.st_mode))
        return "a pipe" + whose;
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", status.st_mode & 07777U);
    if (S_ISDIR(status.st_mode))
        return "a folder " + std::string(mode) + whose;
    if (S_ISCHR(status.st_mode))
        return "a device" + whose;
    if (!S_ISREG(status.st_mode))
        return "something else";
    constexpr off_t kSmall = 1 << 20;
    if (status.st_size > kSmall) {
        const bool sparse = status.st_blocks * 512 < status.st_size / 2;
        return (sparse ? "a sparse file " : "a file ") + std::string(mode) + whose + " of " +
               std::to_string(status.st_size) + " bytes";
    }
    return "a file " + std::string(mode) + whose + ": " + ReadBytes(path);
}

enum class Run {
    kHere,
    kAnotherProcess,  // a process of the stand-in host, which the tests' timeout ends where a regression would hang
    kWithoutRights,   // the same as a user without root's rights, where the tests run as root
    kRootOnUsers,     // here with root's rights, on the folder of a user without them
};

// A title that is logged, and what its text names: `names`, followed by the words for `error` when it is one.
struct Logged {
    std::string title;
    std::string names;
    int error = 0;
};

struct Row {
    const char* name;
    bool needsRoot;
    Run run;
    std::function<void(Folder&)> make;
    std::optional<int> read;  // what s.a reads; nothing for the defaults, which lack it
    bool saved;               // what the setter of s.b answers
    std::vector<std::pair<std::string, std::string>> onDisk;
    std::vector<Logged> log;
    std::optional<std::string> defaults = std::nullopt;  // the installation's file, where it is not {}
    // Names where the file is the very one that `make` left at another name: {where it is, where it was}.
    std::vector<std::pair<std::string, std::string>> moved = {};
    bool usersOwnAfter = false;  // whether the user then reads s.b and sets s.c in a process of their own
};

ino_t InodeOf(const fs::path& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

}  // namespace

TEST_F(HostileFolderTest, WhatCannotBeReadOrIsNoPlainFileIsNeverReplacedNorWrittenThrough)
{
    const bool root = geteuid() == 0;
    const char* const unreadable = "交易参数文件无法读取";
    const char* const failed = "交易参数保存失败";
    const char* const damaged = "交易参数文件已损坏";
    const char* const keptAside = "已保留损坏的交易参数文件";
    const char* const unsynced = "交易参数已保存，但其目录未能同步到磁盘";
    const std::string copy = "TradeOptions.json";
    const std::string mine = Versioned(R"("s": {"a": 3}})");
    const std::string written = "a file 0644: " + Styled(Versioned(R"("s": {"a": 3, "b": 5}})"));
    const std::string tooLarge = std::to_string(Platform::kLargestRead + 1);
    const std::string theirs = R"({"s": {"a": 9}})";
    const FallbackFolder fallback;
    const Row rows[] = {
        {"a copy that its owner may not read",
         false,
         Run::kWithoutRights,
         [&](Folder& folder) { folder.File(copy, mine, 0200); },
         std::nullopt,
         false,
         {{copy, "a file 0200: " + mine}, {copy + ".bad", "nothing"}},
         {{unreadable, "", EACCES}, {failed, copy + ": ", EACCES}}},
        {"a copy of another user",
         true,
         Run::kWithoutRights,
         [&](Folder& folder) { folder.File(copy, mine, 0600, 0); },
         std::nullopt,
         false,
         {{copy, "a file 0600 of another user: " + mine}},
         {{unreadable, "", EACCES}, {failed, "", EACCES}}},
        {"a link to a device",
         true,
         Run::kHere,
         [&](Folder& folder) {
             folder.Device("node");
             folder.Link(copy, "node");
         },
         std::nullopt,
         false,
         {{copy, "a link to node"}, {"node", "a device"}, {"node.lock", "nothing"}},
         {{unreadable, "a character device"}, {failed, "node: not a regular file but a character device"}}},
        // Made by one user and followed by a process with the rights of another, to a file of a third.
        {"a link to a file of another user than its own",
         true,
         Run::kHere,
         [&](Folder& folder) {
             folder.File("theirs", mine, 0644, kSomeoneElse);
             folder.Link(copy, "theirs", kUnprivileged);
         },
         std::nullopt,
         false,
         {{copy, "a link to theirs of another user"},
          {"theirs", "a file 0644 of another user: " + mine},
          {"theirs.lock", "nothing"}},
         {{unreadable, copy + ": a link that belongs to another user"},
          {failed, copy + ": a link that belongs to another user"}}},
        // Its file may lie on a disk that is not there now.
        {"a link that leads nowhere",
         false,
         Run::kHere,
         [&](Folder& folder) {
             folder.SharedFolder("unmounted");
             folder.Link(copy, "unmounted/" + copy);
         },
         std::nullopt,
         false,
         {{copy, "a link to unmounted/" + copy}, {"unmounted/" + copy, "nothing"}},
         {{unreadable, "a link to a file that is not there"}, {failed, ": ", ENOENT}}},
        {"a pipe for the copy",
         false,
         Run::kAnotherProcess,
         [&](Folder& folder) { folder.Pipe(copy); },
         std::nullopt,
         false,
         {{copy, "a pipe"}},
         {{unreadable, "a named pipe"}, {failed, "a named pipe"}}},
        {"a pipe for the temporary",
         false,
         Run::kAnotherProcess,
         [&](Folder& folder) {
             folder.File(copy, mine);
             folder.Pipe(copy + ".saving");
         },
         3,
         true,
         {{copy, written}, {copy + ".saving", "nothing"}},
         {}},
        {"a pipe for the lock that its owner may not write",
         false,
         Run::kWithoutRights,
         [&](Folder& folder) {
             folder.File(copy, mine);
             folder.Pipe(copy + ".lock", 0444);
         },
         3,
         false,
         {{copy, "a file 0644: " + mine}, {copy + ".lock", "a pipe"}},
         {{failed, copy + ".lock: not a regular file but a named pipe"}}},
        {"a leftover temporary that is a hard link",
         false,
         Run::kHere,
         [&](Folder& folder) {
             folder.File(copy, mine);
             folder.File("other", "other bytes");
             folder.HardLink(copy + ".saving", "other");
         },
         3,
         true,
         {{copy, written}, {"other", "a file 0644: other bytes"}, {copy + ".saving", "nothing"}},
         {}},
        {"another user's temporary in a shared folder that the copy links into",
         true,
         Run::kAnotherProcess,
         [&](Folder& folder) {
             folder.SharedFolder("shared");
             folder.File("shared/" + copy, mine);
             folder.Link(copy, "shared/" + copy);
             folder.File("shared/theirs", "their bytes", 0666, kSomeoneElse);
             folder.HardLink("shared/" + copy + ".saving", "shared/theirs");
         },
         3,
         true,
         {{"shared/" + copy, written},
          {"shared/theirs", "a file 0666 of another user: their bytes"},
          {"shared/" + copy + ".saving", "nothing"}},
         {}},
        // A process with raised rights for the user reaches and makes only what is the user's.
        {"TradeCfg a link to a private folder of root's",
         true,
         Run::kRootOnUsers,
         [&](Folder& folder) {
             fs::remove_all(m_sandbox / "roots");
             fs::create_directories(m_sandbox / "roots");
             chmod((m_sandbox / "roots").c_str(), 0700);
             WriteBytes(m_sandbox / "roots" / copy, mine);
             chmod((m_sandbox / "roots" / copy).c_str(), 0600);
             fs::remove_all(folder.Path());
             fs::create_symlink(m_sandbox / "roots", folder.Path());
             std::ignore = lchown(folder.Path().c_str(), folder.Owner(), folder.Owner());
         },
         std::nullopt,
         false,
         {{(m_sandbox / "roots" / copy).string(), "a file 0600 of another user: " + mine},
          {(m_sandbox / "roots" / (copy + ".lock")).string(), "nothing"}},
         {{unreadable, "roots: belongs to another user"}, {failed, "roots: belongs to another user"}}},
        {"the copy a link of the user's to a private file of root's",
         true,
         Run::kRootOnUsers,
         [&](Folder& folder) {
             WriteBytes(m_sandbox / "roots" / copy, mine);
             chmod((m_sandbox / "roots").c_str(), 0700);
             chmod((m_sandbox / "roots" / copy).c_str(), 0600);
             folder.Link(copy, m_sandbox / "roots" / copy);
         },
         std::nullopt,
         false,
         {{(m_sandbox / "roots" / copy).string(), "a file 0600 of another user: " + mine}},
         // The kernel refuses it, as it would refuse the user.
         {{unreadable, copy + " (", EACCES}, {failed, "roots/" + copy + ": ", EACCES}}},
        {"a fresh folder, made with root's umask 077",
         true,
         Run::kRootOnUsers,
         [&](Folder& folder) {
             fs::remove_all(folder.Path());
             umask(077);
         },
         std::nullopt,
         true,
         {{".", "a folder 0755"},
          {copy, "a file 0644: " + Styled(R"({"s": {"b": 5}})")},
          {copy + ".lock", "a file 0644: "}},
         {},
         std::nullopt,
         {},
         true},
        {"a damaged copy, set aside with root's umask 077",
         true,
         Run::kRootOnUsers,
         [&](Folder& folder) {
             folder.File(copy, Versioned(R"("s": {"a": 3}, "t": tru)"));
             umask(077);
         },
         3,
         true,
         {{copy, written},
          {copy + ".bad", "a file 0644: " + Versioned(R"("s": {"a": 3}, "t": tru)")},
          {copy + ".lock", "a file 0644: "}},
         {{damaged, copy}, {keptAside, copy + ".bad"}},
         std::nullopt,
         {},
         true},
        // The fallback that all users share is never written into a file of another user.
        {"a shared fallback folder that holds another user's private copy",
         true,
         Run::kHere,
         [&](Folder& folder) {
             fs::remove_all(folder.Path());
             WriteBytes(folder.Path(), "a file where the folder belongs");
             fs::create_directories(fallback.Copy().parent_path());
             chmod(fallback.Copy().parent_path().c_str(), 01777);
             WriteBytes(fallback.Copy(), theirs);
             chmod(fallback.Copy().c_str(), 0600);
             std::ignore = lchown(fallback.Copy().c_str(), kUnprivileged, kUnprivileged);
         },
         std::nullopt,
         false,
         {{fallback.Copy().string(), "a file 0600 of another user: " + theirs}},
         {{"用户目录不可用", "TradeCfg"}, {failed, copy + ": belongs to another user"}}},
        // The save is done once the new copy is renamed into place.
        {"a folder that may be written but not read",
         false,
         Run::kWithoutRights,
         [&](Folder& folder) {
             folder.File(copy, mine);
             chmod((folder / ".").c_str(), 0300);
         },
         3,
         true,
         {{copy, written}, {copy + ".saving", "nothing"}},
         {{unsynced, "TradeCfg: ", EACCES}}},
        {"a damaged copy in a folder that may be written but not read",
         false,
         Run::kWithoutRights,
         [&](Folder& folder) {
             folder.File(copy, Versioned(R"("s": {"a": 3}, "t": tru)"));
             chmod((folder / ".").c_str(), 0300);
         },
         3,
         true,
         {{copy, written}, {copy + ".bad", "a file 0644: " + Versioned(R"("s": {"a": 3}, "t": tru)")}},
         {{damaged, copy}, {keptAside, copy + ".bad"}, {unsynced, "TradeCfg: ", EACCES}}},
        {"a copy too large to read in a folder that may be written but not read",
         false,
         Run::kWithoutRights,
         [&](Folder& folder) {
             folder.File(copy, "{}");
             fs::resize_file(folder / copy, Platform::kLargestRead + 1);
             chmod((folder / ".").c_str(), 0300);
         },
         std::nullopt,
         true,
         {{copy + ".bad", "a sparse file 0644 of " + tooLarge + " bytes"}},
         {{damaged, "larger than"}, {keptAside, copy + ".bad"}, {unsynced, "TradeCfg: ", EACCES}}},
        // Renamed, which needs no room for a second copy.
        {"a private copy that is damaged",
         false,
         Run::kHere,
         [&](Folder& folder) { folder.File(copy, Versioned(R"("s": {"a": 3}, "t": tru)"), 0600); },
         3,
         true,
         {{copy, "a file 0600: " + Styled(Versioned(R"("s": {"a": 3, "b": 5}})"))},
          {copy + ".bad", "a file 0600: " + Versioned(R"("s": {"a": 3}, "t": tru)")}},
         {{damaged, copy}, {keptAside, copy + ".bad"}},
         std::nullopt,
         {{copy + ".bad", copy}}},
        // It may have held 125.
        {"a copy that breaks off inside a number",
         false,
         Run::kHere,
         [&](Folder& folder) { folder.File(copy, R"({"s": {"a": 12)"); },
         std::nullopt,
         true,
         {{copy, "a file 0644: " + Styled(R"({"s": {"b": 5}})")}, {copy + ".bad", R"(a file 0644: {"s": {"a": 12)"}},
         {{damaged, copy}, {keptAside, copy + ".bad"}},
         std::nullopt,
         {{copy + ".bad", copy}}},
        // Installation's defaults that break off are used for what was read whole of them, and trusted for
        // nothing that touches the user's copy: neither the version nor the lack of forced settings upgrades it,
        // and a first copy holds only what the user changed.
        {"newer defaults that break off before their forced settings",
         false,
         Run::kHere,
         [&](Folder& folder) { folder.File(copy, R"({"LatestVersion": "1.0", "s": {"a": 3}})"); },
         3,
         true,
         {{copy, "a file 0644: " + Styled(R"({"LatestVersion": "1.0", "s": {"a": 3, "b": 5}})")}},
         {{"交易参数默认文件已损坏", "cfg/TradeCfg/TradeOptions.json (Line 1, Column 26: "}},
         R"({"LatestVersion": "9.0", )"},
        {"defaults that break off inside a number",
         false,
         Run::kHere,
         [](Folder&) {},
         std::nullopt,
         true,
         {{copy, "a file 0644: " + Styled(R"({"s": {"b": 5}})")}},
         {{"交易参数默认文件已损坏", "TradeOptions.json (Line 1, Column 15: "}},
         R"({"s": {"a": 12)"},
        {"defaults that break off inside a word",
         false,
         Run::kHere,
         [](Folder&) {},
         3,
         true,
         {{copy, "a file 0644: " + Styled(R"({"s": {"b": 5}})")}},
         {{"交易参数默认文件已损坏", "TradeOptions.json (Line 1, Column 21: "}},
         R"({"s": {"a": 3, "b": fal)"},
        // Set aside whole, without being read or copied.
        {"a copy too large to read",
         false,
         Run::kHere,
         [&](Folder& folder) {
             folder.File(copy, "{}", 0600);
             fs::resize_file(folder / copy, Platform::kLargestRead + 1);
         },
         std::nullopt,
         true,
         {{copy, "a file 0600: " + Styled(R"({"s": {"b": 5}})")},
          {copy + ".bad", "a sparse file 0600 of " + tooLarge + " bytes"}},
         {{damaged, "larger than " + std::to_string(Platform::kLargestRead) + " bytes"}, {keptAside, copy + ".bad"}}},
    };

    const mode_t umaskBefore = umask(022);
    fs::permissions(m_sandbox / "", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    m_defaults = J("{}");
    const fs::path tradeCfg = m_sandbox.UserFolder() / "TradeCfg";
    for (const Row& row : rows) {
        if (row.needsRoot && !root) {
            std::cout << "Left out without root: " << row.name << '\n';
            continue;
        }
        SCOPED_TRACE(row.name);
        // The owner of the user's folder, to whom the process that reads and sets belongs too.
        const bool forAnother = row.run == Run::kWithoutRights || row.run == Run::kRootOnUsers;
        const uid_t owner = forAnother && root ? kUnprivileged : geteuid();
        umask(022);
        std::error_code ignored;
        fs::permissions(tradeCfg, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(tradeCfg);
        Folder folder(tradeCfg, owner);
        row.make(folder);
        for (const auto& entry : fs::directory_iterator(m_sandbox.UserFolder())) {
            if (entry.path() != tradeCfg)
                std::ignore = lchown(entry.path().c_str(), owner, owner);
        }
        std::ignore = lchown(m_sandbox.UserFolder().c_str(), owner, owner);
        m_defaults = row.defaults ? Json::Value() : J("{}");
        if (row.defaults)
            WriteBytes(m_sandbox.DefaultsFile(), *row.defaults);
        std::vector<ino_t> before;
        for (const auto& [now, was] : row.moved)
            before.push_back(InodeOf(folder / was));

        std::optional<int> read;
        bool saved = false;
        Json::Value log(Json::arrayValue);
        if (row.run == Run::kAnotherProcess || row.run == Run::kWithoutRights) {
            std::string printed;
            const int status = RunInAnotherProcess({"get", "s", "a"}, owner, &printed);
            if (status == kCannotRun) {
                std::cout << "Left out, as the program cannot be run as user " << owner << " here: " << row.name
                          << '\n';
                continue;
            }
            ASSERT_TRUE(status == 0 || status == 1) << status;
            if (status == 0)
                read = std::stoi(printed);
            // A process that only reads has nothing to save, and never tries to write what it could not read.
            for (const Json::Value& line : TakeLog()) {
                EXPECT_NE(line["title"], failed) << line["text"].asString();
                log.append(line);
            }
            saved = RunInAnotherProcess({"set", "s", "b", "5"}, owner) == 0;
        } else {
            Start();
            int value = 0;
            if (Config().GetSectionInt(L"s", L"a", value, true))
                read = value;
            saved = Config().SetSectionValue(L"s", L"b", 5);
            Stop();
        }
        EXPECT_EQ(read, row.read);
        EXPECT_EQ(saved, row.saved);
        for (const auto& [name, what] : row.onDisk)
            EXPECT_EQ(Describe(folder / name, folder.Owner()), what) << name;
        for (std::size_t i = 0; i < row.moved.size(); ++i)
            EXPECT_EQ(InodeOf(folder / row.moved[i].first), before[i]) << row.moved[i].first;

        // Each process logs what it meets, at its start and at each save.
        std::set<std::string> titles;
        for (const Json::Value& line : TakeLog())
            log.append(line);
        for (const Json::Value& line : log) {
            const std::string title = line["title"].asString();
            const auto expected = std::ranges::find(row.log, title, &Logged::title);
            if (expected == row.log.end()) {
                ADD_FAILURE() << "logged " << title << ": " << line["text"].asString();
                continue;
            }
            const std::string names =
                expected->names +
                (expected->error ? Reason(expected->error, row.run == Run::kHere || row.run == Run::kRootOnUsers) : "");
            EXPECT_NE(line["text"].asString().find(names), std::string::npos) << line["text"].asString();
            titles.insert(title);
        }
        EXPECT_EQ(titles.size(), row.log.size());

        if (row.usersOwnAfter) {
            umask(022);
            std::string printed;
            const int status = RunInAnotherProcess({"get", "s", "b"}, owner, &printed);
            if (status == kCannotRun) {
                std::cout << "The user's own get and set left out, as the program cannot be run as user " << owner
                          << " here: " << row.name << '\n';
                TakeLog();
                continue;
            }
            EXPECT_EQ(status, 0);
            EXPECT_EQ(printed, "5\n");
            EXPECT_EQ(RunInAnotherProcess({"set", "s", "c", "6"}, owner), 0);
            EXPECT_EQ(J(ReadBytes(folder / copy))["s"]["c"], 6);
            EXPECT_EQ(TakeLog(), Json::Value(Json::arrayValue));
        }
    }
    umask(umaskBefore);
}

TEST_F(HostileFolderTest, AFolderThatBecomesUnusableUnderAProcessGetsWhatWentToTheFallbackWhenItIsBack)
{
    const FallbackFolder fallback;
    // From another time, when this user's folder could not be used either.
    WriteBytes(fallback.Copy(), R"({"s": {"a": 9}})");
    const mode_t umaskBefore = umask(022);
    const fs::path folder = m_sandbox.UserFolder() / "TradeCfg";
    const fs::path away = m_sandbox / "away";
    const auto unusable = [&] {
        fs::rename(folder, away);
        WriteBytes(folder, "a file where the folder belongs");
    };
    const auto back = [&] {
        fs::remove(folder);
        fs::rename(away, folder);
    };
    int value = 0;

    Start(R"({"s": {"a": 3}})");
    fs::permissions(m_sandbox.UserCopy(), fs::perms::owner_read | fs::perms::owner_write);
    unusable();
    EXPECT_TRUE(Config().SetSectionValue(L"s", L"b", 1));
    EXPECT_TRUE(Config().GetSectionInt(L"s", L"a", value, true));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(Describe(fallback.Copy(), geteuid()), "a file 0600: " + Styled(R"({"s": {"a": 9, "b": 1}})"));
    EXPECT_EQ(TakeLogTitles(), (Texts{"用户目录不可用", "用户目录不可用，交易参数已保存到备用位置"}));
    back();
    Stop();
    EXPECT_EQ(Saved(), J(R"({"s": {"a": 3, "b": 1}})"));

    // Or by the next setter.
    Start();
    unusable();
    EXPECT_TRUE(Config().SetSectionValue(L"s", L"c", 2));
    back();
    EXPECT_TRUE(Config().SetSectionValue(L"s", L"d", 4));
    EXPECT_EQ(Saved(), J(R"({"s": {"a": 3, "b": 1, "c": 2, "d": 4}})"));
    EXPECT_EQ(J(ReadBytes(fallback.Copy())), J(R"({"s": {"a": 9, "b": 1, "c": 2}})"));
    Stop();
    umask(umaskBefore);
}

TEST_F(HostileFolderTest, SavesOfSeveralProcessesNeverOverlapWhileTheLockIsDeletedOrReplaced)
{
    constexpr int kProcesses = 6;
    constexpr int kSettings = 40;
    constexpr std::size_t kSets = std::size_t{kProcesses} * kSettings;
    WriteBytes(m_sandbox.DefaultsFile(), "{}");
    m_defaults = Json::Value();
    WriteBytes(m_sandbox.UserCopy(), R"({"s": {}})");
    const fs::path lock = m_sandbox.UserCopy().string() + ".lock";
    // What each process's setters answered.
    const std::size_t bytes = sizeof(std::atomic<bool>) * kSets;
    void* const shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto* const acknowledged = new (shared) std::atomic<bool>[kSets] {};
    const auto key = [](int process, int setting) {
        return "k" + std::to_string(process) + "-" + std::to_string(setting);
    };

    std::vector<pid_t> children;
    for (int process = 0; process < kProcesses; ++process) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ended with the test, however long a loaded machine makes it take.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            Start();
            for (int setting = 0; setting < kSettings; ++setting)
                acknowledged[process * kSettings + setting] =
                    Config().SetSectionValue(L"s", FromUtf8(key(process, setting)), setting);
            Stop();
            _exit(0);
        }
        children.push_back(child);
    }
    // Deletes the lock, or puts another file in its place, again and again, and reads the copy in between.
    std::atomic<bool> done = false;
    int unreadable = 0;
    std::jthread spoiler([&] {
        for (int round = 0; !done; ++round) {
            std::error_code ignored;
            if (round % 2 == 0)
                fs::remove(lock, ignored);
            else
                ReplaceBytes(lock, "");
            const std::string seen = ReadBytes(m_sandbox.UserCopy());
            unreadable += !J(seen.empty() ? "null" : seen).isObject();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    done = true;
    spoiler.join();

    EXPECT_EQ(unreadable, 0);
    const Json::Value saved = Saved()["s"];
    int answered = 0;
    for (int process = 0; process < kProcesses; ++process) {
        for (int setting = 0; setting < kSettings; ++setting) {
            if (!acknowledged[process * kSettings + setting])
                continue;
            ++answered;
            EXPECT_EQ(saved[key(process, setting)], setting) << key(process, setting);
        }
    }
    // A save may give up on its turn; most do not.
    EXPECT_GT(answered, kProcesses * kSettings / 2);
    munmap(shared, bytes);
}

namespace {

constexpr rlim_t kMiB = rlim_t{1} << 20U;
constexpr rlim_t kAmple = 4096 * kMiB;

// The least address space, to a MiB, above `tooLittle` under which `works` holds, as found by halving; it holds
// under kAmple.
rlim_t LeastThatWorks(const std::function<bool(rlim_t)>& works, rlim_t tooLittle)
{
    rlim_t enough = kAmple;
    while (enough - tooLittle > kMiB) {
        const rlim_t middle = tooLittle + (enough - tooLittle) / 2;
        (works(middle) ? enough : tooLittle) = middle;
    }
    return enough;
}

}  // namespace

// Too little memory to read or parse a copy is no fault of the copy: it counts as one that cannot be read, which is
// neither set aside nor replaced, and nothing crashes. The limits climb from the least that the stand-in host needs
// for a small copy, as that differs from one machine to another.
TEST_F(HostileFolderTest, ACopyReadWithTooLittleMemoryCountsAsOneThatCannotBeRead)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "A sanitizer's shadow memory takes more address space than any limit leaves";
#endif
    const fs::path copy = m_sandbox.UserCopy();
    const auto works = [&](rlim_t limit) {
        std::string printed;
        return RunInAnotherProcess({"get", "s", "a"}, geteuid(), &printed, limit) == 0 && printed == "3\n";
    };
    WriteBytes(copy, Versioned(R"("s": {"a": 3}})"));
    ASSERT_TRUE(works(kAmple));
    const rlim_t enough = LeastThatWorks(works, 16 * kMiB);

    // Three million small values in 6 MB, which take far more memory once parsed.
    std::string large = Versioned(R"("s": {"a": 3}, "many": [0)");
    for (int i = 1; i < 3'000'000; ++i)
        large += ",0";
    large += "]}";
    TakeLog();
    bool short_ = false;
    bool read = false;
    for (const rlim_t extra : {0, 1, 2, 4, 8, 16, 64, 256, -1}) {
        const std::optional<rlim_t> limit = extra == rlim_t(-1) ? std::nullopt : std::optional(enough + extra * kMiB);
        SCOPED_TRACE(extra);
        WriteBytes(copy, large);
        std::string printed;
        const int status = RunInAnotherProcess({"get", "s", "a"}, geteuid(), &printed, limit);
        ASSERT_TRUE(status == 0 || status == 1) << status;
        const Json::Value log = TakeLog();
        if (status == 0) {
            EXPECT_EQ(printed, "3\n");
            read = true;
        } else {
            ASSERT_EQ(log.size(), 1U);
            EXPECT_EQ(log[0]["title"], "交易参数文件无法读取");
            EXPECT_NE(log[0]["text"].asString().find(Reason(ENOMEM, false)), std::string::npos);
            short_ = true;
        }
        EXPECT_TRUE(ReadBytes(copy) == large);

        const int set = RunInAnotherProcess({"set", "s", "b", "5"}, geteuid(), nullptr, limit);
        ASSERT_TRUE(set == 0 || set == 1) << set;
        // Saved, it holds all that it held, written by a save, and the change.
        const std::string after = ReadBytes(copy);
        EXPECT_TRUE(set == 0 ? after.size() > large.size() && after.find("\"b\" : 5") != std::string::npos
                             : after == large);
        for (const Json::Value& line : TakeLog())
            EXPECT_TRUE(line["title"] == "交易参数文件无法读取" || line["title"] == "交易参数保存失败")
                << line["title"].asString();
        EXPECT_FALSE(fs::exists(copy.string() + ".bad"));
    }
    EXPECT_TRUE(short_ && read);
}

// Whatever memory a save has, the copy that it replaces is never cut short: after a set, the copy holds either its
// old bytes or every setting that it held and the change, nothing is set aside, and a set that answers that it
// saved has its value there. The limits span those from the least that the stand-in host needs to the least under
// which it saves a large copy, and the halving that finds that one tries those close below it.
TEST_F(HostileFolderTest, ASaveShortOfMemoryNeverCutsTheCopyShort)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "A sanitizer's shadow memory takes more address space than any limit leaves";
#endif
    const fs::path copy = m_sandbox.UserCopy();
    WriteBytes(copy, Versioned(R"("s": {"a": 3}})"));
    const auto starts = [&](rlim_t limit) {
        std::string printed;
        return RunInAnotherProcess({"get", "s", "a"}, geteuid(), &printed, limit) == 0 && printed == "3\n";
    };
    ASSERT_TRUE(starts(kAmple));
    const rlim_t least = LeastThatWorks(starts, 16 * kMiB);

    // 300,000 settings in some 17 MB: just past 16 MiB, so that the room for their text doubles once more near its
    // end as it is written.
    Json::Value document = J(Versioned(R"("s": {"a": 3}})"));
    for (int i = 1; i < 300'000; ++i)
        document["section " + std::to_string(i / 1000)]["setting " + std::to_string(i)] =
            "the value of setting " + std::to_string(i) + " as set";
    const std::string large = JsonToStyledBytes(document);
    Json::Value changed = document;
    changed["s"]["b"] = 5;

    TakeLog();
    std::set<int> answers;
    const auto saves = [&](rlim_t limit) {
        SCOPED_TRACE(std::to_string(limit / kMiB) + " MiB");
        WriteBytes(copy, large);
        const int status = RunInAnotherProcess({"set", "s", "b", "5"}, geteuid(), nullptr, limit);
        answers.insert(status);
        const std::string after = ReadBytes(copy);
        Json::Value read;
        const bool saved = after != large && ParseJsonBytes(after, read) && read == changed;
        EXPECT_TRUE(after == large || saved) << after.size() << " bytes";
        EXPECT_TRUE(status == 1 || (status == 0 && saved)) << status;
        for (const Json::Value& line : TakeLog())
            EXPECT_TRUE(line["title"] == "交易参数文件无法读取" || line["title"] == "交易参数保存失败")
                << line["title"].asString();
        for (const fs::directory_entry& entry : fs::directory_iterator(copy.parent_path()))
            EXPECT_EQ(entry.path().string().find(".bad"), std::string::npos) << entry.path();
        return status == 0;
    };
    const rlim_t saving = LeastThatWorks(saves, least);
    for (rlim_t limit = least; limit < saving; limit += 4 * kMiB)
        saves(limit);
    EXPECT_TRUE(answers.contains(0) && answers.contains(1));
}

// What a start refuses to read is never written: a change that would take the copy past the bound is refused, and
// what was stored before it stays readable.
TEST_F(HostileFolderTest, AChangeThatWouldTakeTheCopyPastTheBoundIsRefusedAndWhatWasStoredStaysReadable)
{
    Start(R"({"s": {"a": 3}})");
    EXPECT_TRUE(Config().SetSectionValue(L"s", L"first", DeeplyNested(1)));
    EXPECT_EQ(TakeLogTitles(), Texts{});
    const std::string stored = ReadBytes(m_sandbox.UserCopy());
    EXPECT_LT(stored.size(), Platform::kLargestRead);

    EXPECT_FALSE(Config().SetSectionValue(L"s", L"second", DeeplyNested(2)));
    EXPECT_FALSE(Config().SetOptionValue({L"s", L"second"}, DeeplyNested(2)));
    EXPECT_FALSE(Config().HasOption({L"s", L"second"}));
    const std::string why =
        R"(["s","second"] (the copy would be larger than )" + std::to_string(Platform::kLargestRead) + " bytes)";
    const Json::Value log = TakeLog();
    ASSERT_EQ(log.size(), 2U);
    for (const Json::Value& line : log) {
        EXPECT_EQ(line["title"], "交易参数修改后文件将超过大小上限，未保存");
        EXPECT_EQ(line["text"], why);
    }
    // What fits still goes through.
    EXPECT_TRUE(Config().SetSectionValue(L"s", L"a", 4));
    Stop();

    Start();
    Json::Value read;
    EXPECT_TRUE(Config().GetOptionValue({L"s", L"first"}, read, true));
    EXPECT_TRUE(read == DeeplyNested(1));
    int a = 0;
    EXPECT_TRUE(Config().GetSectionInt(L"s", L"a", a, true));
    EXPECT_EQ(a, 4);
    EXPECT_EQ(TakeLogTitles(), Texts{});

    // Nor does a save write it where what another process saved since takes it past the bound.
    Start(R"({"s": {"a": 3}})");
    ReplaceBytes(m_sandbox.UserCopy(), stored);
    EXPECT_FALSE(Config().SetSectionValue(L"s", L"second", DeeplyNested(2)));
    EXPECT_TRUE(ReadBytes(m_sandbox.UserCopy()) == stored);
    const Json::Value failed = TakeLog();
    ASSERT_EQ(failed.size(), 1U);
    EXPECT_EQ(failed[0]["title"], "交易参数保存失败");
    EXPECT_NE(failed[0]["text"].asString().find("the copy would be larger than"), std::string::npos);
    // Its change stays due, and goes out once it fits, as another process has made room since.
    ReplaceBytes(m_sandbox.UserCopy(), R"({"s": {"a": 5}})");
    Stop();
    Start();
    EXPECT_TRUE(Config().GetOptionValue({L"s", L"second"}, read, true));
    EXPECT_TRUE(read == DeeplyNested(2));
    EXPECT_TRUE(Config().GetSectionInt(L"s", L"a", a, true));
    EXPECT_EQ(a, 5);
}
