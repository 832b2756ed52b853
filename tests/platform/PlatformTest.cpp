#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "ZelvoUtility/JsonFile.h"
#include "platform/Files.h"
#include "support/HostTest.h"

namespace fs = std::filesystem;
using namespace Zelvo::Platform;

TEST(Utf8Test, RoundTripsEveryLengthAndReplacesWhatIsNoCharacter)
{
    EXPECT_EQ(ToUtf8(L"aé期\uFF01😀"), "aé期\uFF01😀");
    EXPECT_EQ(FromUtf8("aé期\uFF01😀"), L"aé期\uFF01😀");
    EXPECT_EQ(ToUtf8(std::wstring{0xD800, 0x110000}), "\uFFFD\uFFFD");
    // A stray tail, an overlong slash, an encoded surrogate, and a character that breaks off.
    EXPECT_EQ(FromUtf8("\x80|\xC0\xAF|\xED\xA0\x80|\xE6\x9C"), L"\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD");
}

TEST(FilesTest, ReplacingKeepsPermissionsAndLinksAndClearsWhatAKilledWriterLeft)
{
    const Sandbox sandbox;
    WriteBytes("real", "old");
    fs::permissions("real", fs::perms::owner_read);
    fs::create_symlink("real", "link");
    WriteBytes("real.saving", "a much longer leftover");

    ASSERT_TRUE(ReplaceFile(L"..\\bin/link", "new"));
    EXPECT_EQ(ReadBytes("real"), "new");
    EXPECT_TRUE(fs::is_symlink("link"));
    EXPECT_EQ(fs::status("real").permissions(), fs::perms::owner_read);
    EXPECT_FALSE(fs::exists("real.saving"));

    // A link left where the temporary file goes is replaced, not followed.
    WriteBytes("elsewhere", "theirs");
    fs::create_symlink("elsewhere", "real.saving");
    ASSERT_TRUE(ReplaceFile(L"real", "newer"));
    EXPECT_EQ(ReadBytes("real"), "newer");
    EXPECT_EQ(ReadBytes("elsewhere"), "theirs");
}

TEST(FilesTest, WritersThatShareNoLockNeverTearTheFile)
{
    const Sandbox sandbox;
    std::vector<std::jthread> writers;
    for (const char letter : {'a', 'b', 'c', 'd'}) {
        writers.emplace_back([letter] {
            for (int i = 0; i < 25; ++i) {
                EXPECT_TRUE(ReplaceFile(L"file", std::string(std::size_t{200} * letter, letter)));
                const std::string seen = ReadBytes("file");
                EXPECT_TRUE(seen == std::string(std::size_t{200} * seen[0], seen[0]));
            }
        });
    }
}

TEST(FilesTest, ATurnHoldsOffOtherProcessesForAWhileAndSaysWhatFailed)
{
    const Sandbox sandbox;
    WriteBytes("file", "old");
    // The other processes start first: one forked later would hold the first one's lock as well.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const auto fork = [&](std::chrono::milliseconds patience, const char* bytes) {
        const pid_t child = ::fork();
        if (child == 0) {
            char signal = 0;
            _exit(read(go[0], &signal, 1) == 1 && FileTurn(L"file", patience).Replace(bytes) ? 0 : 1);
        }
        return child;
    };
    const pid_t patient = fork(kTurnPatience, "second");
    const pid_t impatient = fork(std::chrono::milliseconds(100), "never");
    std::optional<FileTurn> first(std::in_place, L"file", std::chrono::milliseconds(0));
    ASSERT_TRUE(first->IsHeld());
    ASSERT_EQ(write(go[1], "!!", 2), 2);

    int status = 0;
    waitpid(impatient, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(ReadBytes("file"), "old");
    ASSERT_TRUE(first->Replace("first"));
    EXPECT_EQ(ReadBytes("file"), "first");
    first.reset();
    waitpid(patient, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(go[0]);
    close(go[1]);
    EXPECT_EQ(ReadBytes("file"), "second");
    EXPECT_FALSE(fs::exists("file.saving"));

    // What stands in the way is named, with the reason.
    first.emplace(L"file", std::chrono::milliseconds(0));
    fs::create_directory("file.saving");
    EXPECT_FALSE(first->Replace("third"));
    // In the words of the system, which follow the locale.
    const std::wstring isFolder = FromUtf8(std::strerror(EISDIR));
    EXPECT_EQ(first->Failure(), L"file.saving: " + isFolder);
    first.reset();
    fs::create_directory("other.lock");
    const FileTurn blocked(L"other", std::chrono::milliseconds(0));
    EXPECT_FALSE(blocked.IsHeld());
    EXPECT_EQ(blocked.Failure(), L"other.lock: " + isFolder);
    EXPECT_EQ(ReadBytes("file"), "second");
}

TEST(FilesTest, ATurnHoldsOffTheNextOneWhateverDeletesOrReplacesItsLock)
{
    const Sandbox sandbox;
    WriteBytes("file", "old");
    const std::function<void()> spoilers[] = {
        [] { fs::remove("file.lock"); },
        [] { ReplaceBytes("file.lock", ""); },
    };
    for (const auto& spoil : spoilers) {
        std::optional<FileTurn> first(std::in_place, L"file", std::chrono::milliseconds(0));
        ASSERT_TRUE(first->IsHeld());
        spoil();
        EXPECT_FALSE(FileTurn(L"file", std::chrono::milliseconds(50)).IsHeld());
        // Also once the first has written the file anew.
        ASSERT_TRUE(first->Replace("first"));
        spoil();
        const FileTurn next(L"file", std::chrono::milliseconds(50));
        EXPECT_FALSE(next.IsHeld());
        EXPECT_NE(next.Failure().find(L"held by another writer"), std::wstring::npos) << ToUtf8(next.Failure());
        first.reset();
        EXPECT_TRUE(FileTurn(L"file", std::chrono::milliseconds(0)).IsHeld());
    }

    // Where there is no file yet to lock, a temporary that a writer holds locked is never taken from it.
    WriteBytes("fresh.saving", "half");
    const int writing = open("fresh.saving", O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(writing, LOCK_EX), 0);
    FileTurn turn(L"fresh", std::chrono::milliseconds(0));
    ASSERT_TRUE(turn.IsHeld());
    EXPECT_FALSE(turn.Replace("mine"));
    EXPECT_EQ(ReadBytes("fresh.saving"), "half");
    EXPECT_FALSE(fs::exists("fresh"));
    close(writing);
    EXPECT_TRUE(turn.Replace("mine"));
    EXPECT_EQ(ReadBytes("fresh"), "mine");
}

// How many descriptors of this process are open on the file at `path`.
int OpenOn(const fs::path& path)
{
    struct stat file {};
    if (stat(path.c_str(), &file) != 0)
        return 0;
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        struct stat open {};
        count += stat(entry.path().c_str(), &open) == 0 && open.st_dev == file.st_dev && open.st_ino == file.st_ino;
    }
    return count;
}

TEST(FilesTest, AWriterThatWaitedOnADeletedLockWaitsAgainOnTheOneAtTheName)
{
    const Sandbox sandbox;
    std::optional<FileTurn> first(std::in_place, L"fresh", std::chrono::milliseconds(0));
    ASSERT_TRUE(first->IsHeld());
    std::atomic<bool> written = false;
    std::jthread waiter([&] {
        FileTurn turn(L"fresh", kTurnPatience);
        written = turn.Replace("waiter");
    });
    while (OpenOn("fresh.lock") < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // With no file yet to lock as well, the lock alone keeps the waiter out.
    fs::remove("fresh.lock");
    std::optional<FileTurn> next(std::in_place, L"fresh", std::chrono::milliseconds(0));
    ASSERT_TRUE(next->IsHeld());
    first.reset();
    // The waiter has its old lock now, and either writes at once or opens the lock at the name and waits.
    while (!written && OpenOn("fresh.lock") < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists("fresh"));
    next.reset();
    waiter.join();
    EXPECT_EQ(ReadBytes("fresh"), "waiter");
}

TEST(FilesTest, WhatIsNoRegularFileDoesNotOpen)
{
    const Sandbox sandbox;
    WriteBytes("file", "x");
    mkfifo("pipe", 0600);
    for (const std::wstring& path : {std::wstring(L"pipe"), std::wstring(L"."), std::wstring(L"file\0tail", 9)})
        EXPECT_FALSE(InputFile(path).ReadAll());
}

TEST(FilesTest, AReadTellsContentFromNoNameFromWhatCannotBeRead)
{
    const Sandbox sandbox;
    using Found = FileRead::Found;
    WriteBytes("file", "x");
    fs::create_directory("folder");
    mkfifo("pipe", 0600);
    fs::create_symlink("gone", "dangling");
    WriteBytes("large", "{}");
    fs::resize_file("large", kLargestRead + 1);
    WriteBytes("largest", "");
    fs::resize_file("largest", kLargestRead);
    const struct {
        std::wstring path;
        Found found;
        std::string why;
    } cases[] = {
        {L"file", Found::kContent, ""},
        {L"missing", Found::kNoSuchName, ""},
        {L"file/below", Found::kNoSuchName, ""},
        {L"folder", Found::kUnreadable, std::strerror(EISDIR)},
        {L"pipe", Found::kUnreadable, "not a regular file but a named pipe"},
        {L"dangling", Found::kUnreadable, "a link to a file that is not there"},
        {std::wstring(L"file\0tail", 9), Found::kUnreadable, std::strerror(EINVAL)},
        {L"large", Found::kTooLarge, "larger than " + std::to_string(kLargestRead) + " bytes"},
        {L"largest", Found::kContent, ""},
    };
    for (const auto& each : cases) {
        const FileRead read = InputFile(each.path).Read();
        EXPECT_EQ(read.found, each.found) << ToUtf8(each.path);
        EXPECT_EQ(read.why, each.why) << ToUtf8(each.path);
        EXPECT_EQ(read.bytes.size(), each.path == L"largest" ? kLargestRead : each.path == L"file" ? 1 : 0);
    }

    // Too little memory to hold the content is no fault of the file: it cannot be read, and nothing throws. A
    // sanitizer's allocator ends the process instead.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    const pid_t child = fork();
    if (child == 0) {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t room = pages * sysconf(_SC_PAGESIZE) + (rlim_t{16} << 20U);
        const rlimit limit = {room, room};
        setrlimit(RLIMIT_AS, &limit);
        try {
            const FileRead read = InputFile(L"largest").Read();
            _exit(read.found == Found::kUnreadable && read.why == std::strerror(ENOMEM) ? 0 : 1);
        } catch (...) {
            _exit(2);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
#endif
}

TEST(FilesTest, ATurnWritesOnlyRegularFilesAndWhatItMakesIsAsPrivateAsTheFile)
{
    const Sandbox sandbox;
    const mode_t umaskBefore = umask(0);
    WriteBytes("private", "old");
    fs::permissions("private", fs::perms::owner_read | fs::perms::owner_write);
    const auto mode = [](const char* path) {
        struct stat status {};
        return lstat(path, &status) == 0 ? status.st_mode & 07777U : 0U;
    };
    {
        FileTurn turn(L"private", std::chrono::milliseconds(0));
        ASSERT_TRUE(turn.KeepCopy(L"private.bad", "old"));
        EXPECT_FALSE(turn.KeepCopy(L"private.bad", "again"));
        ASSERT_TRUE(turn.Replace("new"));
        EXPECT_EQ(mode("private"), 0600U);
        EXPECT_EQ(mode("private.bad"), 0600U);
        EXPECT_EQ(ReadBytes("private.bad"), "old");
        // What replaces a file that was moved aside takes its permissions all the same.
        ASSERT_TRUE(turn.MoveAside(L"private.moved"));
        EXPECT_FALSE(turn.MoveAside(L"private.bad"));
        ASSERT_TRUE(turn.Replace("newer"));
        EXPECT_EQ(mode("private"), 0600U);
        EXPECT_EQ(ReadBytes("private.moved"), "new");
        EXPECT_EQ(ReadBytes("private.bad"), "old");
    }
    {
        FileTurn turn(L"shared", std::chrono::milliseconds(0));
        ASSERT_TRUE(turn.Replace("mine", Readers::kOwnerAlone));
        EXPECT_EQ(mode("shared"), 0600U);
    }

    // Neither the file behind a link nor the lock may be anything but a regular file, and none waits.
    mkfifo("pipe", 0600);
    fs::create_symlink("pipe", "to-pipe");
    fs::create_symlink("folder", "to-folder");
    fs::create_directory("folder");
    WriteBytes("locked", "old");
    mkfifo("locked.lock", 0400);
    const std::pair<std::wstring, std::wstring> refused[] = {
        {L"to-pipe", L"pipe: not a regular file but a named pipe"},
        {L"to-folder", L"folder: " + FromUtf8(std::strerror(EISDIR))},
        {L"locked", L"locked.lock: not a regular file but a named pipe"},
    };
    // Were a pipe waited for, the test would hang until the tests' timeout.
    for (const auto& [path, failure] : refused) {
        const FileTurn turn(path, kTurnPatience);
        EXPECT_FALSE(turn.IsHeld());
        EXPECT_EQ(turn.Failure(), failure);
    }
    EXPECT_EQ(ReadBytes("locked"), "old");
    umask(umaskBefore);
}

// A process that may write anything, as root may, never has another user's file written through a link of one
// user, whichever of the writes follows it; a link of the file's own owner is followed.
TEST(FilesTest, ALinkOfOneUserNeverHasAnotherUsersFileWritten)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Left out without root: only root may write the file whatever the link";
    constexpr uid_t kUser = 65534;
    const Sandbox sandbox;
    WriteBytes("roots", "root's own");
    fs::create_symlink("roots", "link");
    std::ignore = lchown("link", kUser, kUser);
    const std::pair<const char*, std::function<bool()>> writes[] = {
        {"a replacement", [] { return ReplaceFile(L"link", "{}"); }},
        {"a plain document", [] { return Zelvo::Utility::WriteJsonFile(J("{}"), L"link"); }},
        {"an encrypted document", [] { return Zelvo::Utility::WriteEncryptedJsonFile(J("{}"), L"link", L"key"); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(write());
        EXPECT_EQ(ReadBytes("roots"), "root's own");
        EXPECT_TRUE(fs::is_symlink("link"));
    }
    EXPECT_NE(FileTurn(L"link", kTurnPatience).Failure().find(L"which belongs to another user than the link"),
              std::wstring::npos);
    std::ignore = lchown("link", 0, 0);
    EXPECT_TRUE(ReplaceFile(L"link", "new"));
    EXPECT_EQ(ReadBytes("roots"), "new");
}

// Taken on one thread, the owner's rights keep that thread, and only it, from what the owner could not reach, and
// what it makes is the owner's; once they end, the thread has its own again.
TEST(FilesTest, TheOwnersRightsHoldOnTheirThreadAloneAndEndWithIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Left out without root: only root may take another user's rights";
    constexpr uid_t kUser = 65534;
    constexpr gid_t kGroup = 65532;
    const Sandbox sandbox;
    fs::permissions("..", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    WriteBytes("private", "root's own");
    chmod("private", 0600);
    // Open to a group of root's thread, which is none of the user's.
    WriteBytes("group", "that group's");
    std::ignore = chown("group", 0, kGroup);
    chmod("group", 0640);
    fs::create_directory("users");
    std::ignore = chown("users", kUser, kUser);
    const fs::path here = fs::current_path();
    const auto opens = [](const char* path) { return FileDescriptor(open(path, O_RDONLY | O_CLOEXEC)).Get() >= 0; };
    // On a thread of its own, whose groups end with it.
    std::thread([&] {
        ASSERT_EQ(syscall(SYS_setgroups, 1, &kGroup), 0);
        ASSERT_EQ(syscall(SYS_setfsuid, kUser), 0);
        EXPECT_TRUE(opens("group"));
        ASSERT_EQ(static_cast<uid_t>(syscall(SYS_setfsuid, 0)), kUser);
        // A thread has the rights of the one that starts it, so this one is started before.
        std::promise<void> taken;
        std::future<bool> elsewhere = std::async(std::launch::async, [&, started = taken.get_future().share()] {
            started.wait();
            return opens("private");
        });
        {
            const OwnersRights rights(OwnedBelow(Wide(here / "users")));
            EXPECT_TRUE(rights.IsTaken());
            EXPECT_FALSE(opens("private"));
            EXPECT_FALSE(opens("group"));
            taken.set_value();
            EXPECT_TRUE(elsewhere.get());
            WriteBytes("users/made", "");
            struct stat status {};
            EXPECT_EQ(stat("users/made", &status), 0);
            EXPECT_EQ(status.st_uid, kUser);
            // Nested, they change nothing, and give nothing back at their end.
            {
                const OwnersRights again(OwnedBelow(Wide(here / "users")));
            }
            EXPECT_FALSE(opens("private"));
        }
        EXPECT_TRUE(opens("private"));
        EXPECT_TRUE(opens("group"));
        EXPECT_FALSE(OwnersRights(OwnedBelow(Wide(here))).IsTaken());
    }).join();
}

// Something that puts a file of its own at the temporary's name as soon as a replacement makes the temporary, each
// time: the replacement never renames that file over the copy, so one that gives up leaves the copy as it was.
TEST(FilesTest, AReplacementRenamesOnlyTheTemporaryThatItWrote)
{
    const Sandbox sandbox;
    WriteBytes("copy", "old");
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, ".", IN_CREATE), 0);
    std::atomic<bool> done = false;
    std::jthread racer([&] {
        alignas(inotify_event) char events[4096];
        for (pollfd ready{watch, POLLIN, 0}; !done;) {
            if (poll(&ready, 1, 10) <= 0)
                continue;
            const ssize_t length = read(watch, events, sizeof events);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && std::string_view(event->name) == "copy.saving") {
                    close(open("theirs", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
                    rename("theirs", "copy.saving");
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    });
    // Long enough to write that the other file is there before it is renamed.
    const std::string mine(8 << 20, 'm');
    for (int round = 0; round < 3; ++round) {
        FileTurn turn(L"copy", kTurnPatience);
        ASSERT_TRUE(turn.IsHeld());
        const std::string before = ReadBytes("copy");
        if (turn.Replace(mine)) {
            EXPECT_TRUE(ReadBytes("copy") == mine);
        } else {
            EXPECT_TRUE(ReadBytes("copy") == before);
            EXPECT_NE(turn.Failure().find(L"replaced by another file"), std::wstring::npos);
        }
    }
    done = true;
    racer.join();
    close(watch);
}
