#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

TEST(FilesTest, WhatIsNoRegularFileDoesNotOpen)
{
    const Sandbox sandbox;
    WriteBytes("file", "x");
    mkfifo("pipe", 0600);
    for (const std::wstring& path : {std::wstring(L"pipe"), std::wstring(L"."), std::wstring(L"file\0tail", 9)})
        EXPECT_FALSE(InputFile(path).ReadAll());
}
