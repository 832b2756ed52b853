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

TEST(FilesTest, AnOpenReplacementHoldsOffTheWritersOfOtherProcessesAndStampsWhatItWrote)
{
    const Sandbox sandbox;
    WriteBytes("file", "old");
    // The other process starts first: one forked later would hold the first one's lock as well.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char signal = 0;
        _exit(read(go[0], &signal, 1) == 1 && ReplaceFile(L"file", "second") ? 0 : 1);
    }
    std::optional<FileReplacement> first(std::in_place, L"file");
    ASSERT_TRUE(first->IsReady());
    ASSERT_EQ(write(go[1], "!", 1), 1);

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(ReadBytes("file"), "old");
    FileStamp written;
    ASSERT_TRUE(first->Commit("first", written));
    EXPECT_FALSE(first->Commit("again", written));
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(go[0]);
    close(go[1]);
    EXPECT_EQ(ReadBytes("file"), "second");
    EXPECT_NE(StampOf(L"file"), written);

    // One that never commits leaves the file, and no temporary file, behind.
    first.emplace(L"file");
    const auto stamp = StampOf(L"file");
    first.reset();
    EXPECT_EQ(StampOf(L"file"), stamp);
    EXPECT_FALSE(fs::exists("file.saving"));
}

TEST(FilesTest, WhatIsNoRegularFileDoesNotOpen)
{
    const Sandbox sandbox;
    WriteBytes("file", "x");
    mkfifo("pipe", 0600);
    for (const std::wstring& path : {std::wstring(L"pipe"), std::wstring(L"."), std::wstring(L"file\0tail", 9)})
        EXPECT_FALSE(InputFile(path).ReadAll());
}
