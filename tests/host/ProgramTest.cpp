#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/Files.h"
#include "support/HostTest.h"

namespace {

class ProgramTest : public testing::Test {
protected:
    // Without a display, unless `environment` names one.
    int Run(const std::string& arguments, const std::string& environment = "")
    {
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment +
                                    " '" ZVT_HOST_PROGRAM "' --user-dir ../user " + arguments + " >out 2>err";
        const int status = std::system(command.c_str());
        m_output = ReadBytes("out");
        m_errors = ReadBytes("err");
        return WEXITSTATUS(status);
    }

    static std::string Sample(const std::string& name)
    {
        return "order '" ZVT_SOURCE_FOLDER "/host/samples/" + name + ".json'";
    }

    Sandbox m_sandbox;
    std::string m_output;
    std::string m_errors;
};

}  // namespace

TEST_F(ProgramTest, GetsAndSetsSettings)
{
    EXPECT_EQ(Run("set 期货交易自动撤单设置 自动撤单时间 -8"), 0);
    EXPECT_EQ(Run("set 期货交易自动撤单设置 自动撤单时间 true"), 1);
    EXPECT_EQ(Run("get 期货交易自动撤单设置 自动撤单时间"), 0);
    EXPECT_EQ(m_output, "-8\n");
    EXPECT_EQ(J(ReadBytes(m_sandbox.UserCopy()))["期货交易自动撤单设置"]["自动撤单时间"], -8);
    EXPECT_EQ(Run("get 没有"), 1);

    WriteBytes(m_sandbox.UserCopy(), R"({"证券下单设置": {"下单无需确认": 1}})");
    EXPECT_EQ(Run("get 证券下单设置 下单无需确认"), 0);
    EXPECT_EQ(m_output, "false\n");
}

TEST_F(ProgramTest, ASetSaysWhatBecameOfItsChangeAtStop)
{
    EXPECT_EQ(Run("set 期货交易自动撤单设置 自动撤单时间 6"), 0);
    // The test holds the turn, as another process would, longer than the setter waits for it, and lets go before
    // the stop's save gives up: that save writes the change. It takes as long as the setter's patience, 10 s.
    std::optional<Platform::FileTurn> turn(std::in_place, Wide(m_sandbox.UserCopy()), std::chrono::milliseconds(0));
    ASSERT_TRUE(turn->IsHeld());
    std::atomic<bool> ended = false;
    int status = -1;
    std::thread set([&] {
        // A setter and a stop that both wait out the turn end by themselves; a hang is left to the tests' timeout.
        status = Run("set 期货交易自动撤单设置 自动撤单时间 7");
        ended = true;
    });
    while (!ended && ReadBytes(m_sandbox.UserFolder() / "log.jsonl").find("交易参数保存失败") == std::string::npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    turn.reset();
    set.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(m_errors, "zvt-host: saved only at stop: the file could not be written at once\n");
    EXPECT_EQ(J(ReadBytes(m_sandbox.UserCopy()))["期货交易自动撤单设置"]["自动撤单时间"], 7);

    // Where the stop cannot save it either, it is not saved.
    const std::filesystem::path lock = m_sandbox.UserCopy().string() + ".lock";
    std::filesystem::remove(lock);
    std::filesystem::create_directory(lock);
    EXPECT_EQ(Run("set 期货交易自动撤单设置 自动撤单时间 8"), 1);
    EXPECT_EQ(m_errors, "zvt-host: not saved, also not at stop: the stored value is of another kind, or the file "
                        "cannot be written\n");
    EXPECT_EQ(J(ReadBytes(m_sandbox.UserCopy()))["期货交易自动撤单设置"]["自动撤单时间"], 7);
}

TEST_F(ProgramTest, TheAnswerToASampleOrderIsTheExitStatus)
{
    const std::pair<const char*, const char*> samples[] = {
        {"futures-order", "au2705 买入 开仓 2手 价格:761.50，投机，确认吗？\n启用自动撤单,5.00秒未成交则撤单\n"},
        {"net-position-order", "rb2705 买入 平仓（净仓） 3手 价格:3215，投机；\nrb2705 买入 开仓 2手"},
        {"far-option-order", "m2705-C-3600 合约的虚值度（20.00%）大于设定值（10%），是否继续下单？\nm2705-C-3600 买入"},
        {"securities-order", "证券代码：600000 浦发银行\n买卖类别：买入\n委托数量：1000\n委托价格：10.50\n"},
    };
    for (const auto& [name, start] : samples) {
        EXPECT_EQ(Run(Sample(name) + " --answer yes"), 0);
        EXPECT_TRUE(m_output.starts_with(start)) << m_output;
        EXPECT_EQ(Run(Sample(name) + " --answer no"), 1);
    }
    EXPECT_EQ(Run(Sample("futures-order")), 1);
    EXPECT_EQ(m_errors, "zvt-host: there is no display to ask on; --answer needs none\n");
}

TEST_F(ProgramTest, BadInputGetsOneLineAndStatusTwo)
{
    WriteBytes("list.json", "[]");
    WriteBytes("tag.json", R"({"market": "期货", "order": {"63": {}}})");
    WriteBytes("force.json", R"({"market": "期货", "order": {}, "force": 1})");
    for (const char* arguments : {"dance", "get", "get a --page 1", "settings --page x", "settings --group",
                                  "set k text", "order missing.json", "order list.json", "order tag.json --answer yes",
                                  "order tag.json --answer maybe", "order force.json", "--scenario list.json get k"}) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
        EXPECT_EQ(std::ranges::count(m_errors, '\n'), 1) << m_errors;
    }
}

// Qt's own threads are beyond the thread sanitizer.
#ifndef __SANITIZE_THREAD__
TEST_F(ProgramTest, TakesAScreenshotOnlyWhereThereIsADisplay)
{
    EXPECT_EQ(Run("settings --group 8 --page 11 --screenshot shot.png", "QT_QPA_PLATFORM=offscreen"), 0) << m_errors;
    EXPECT_TRUE(ReadBytes("shot.png").starts_with("\x89PNG"));
    EXPECT_EQ(Run("settings"), 1);
    EXPECT_EQ(Run("settings", "DISPLAY=:4095"), 1);
    EXPECT_EQ(m_errors, "zvt-host: cannot open the display\n");
}
#endif

// The host's log in the user's folder is a plain file of its own: nothing is written through a link, a named pipe or
// anything else that stands at its name.
TEST_F(ProgramTest, TheHostsLogIsWrittenOnlyAsAPlainFileInTheUsersFolder)
{
    const std::filesystem::path log = m_sandbox.UserFolder() / "log.jsonl";
    const auto order = [&] { EXPECT_EQ(Run(Sample("futures-order") + " --answer yes"), 0); };
    std::filesystem::create_directories(m_sandbox.UserFolder());
    WriteBytes(m_sandbox / "elsewhere", "");
    std::filesystem::create_symlink(m_sandbox / "elsewhere", log);
    order();
    EXPECT_EQ(ReadBytes(m_sandbox / "elsewhere"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(log));

    // One with a reader, which a write would reach at once.
    std::filesystem::remove(log);
    ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
    const Platform::FileDescriptor reader(open(log.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_GE(reader.Get(), 0);
    order();
    char byte = 0;
    EXPECT_LE(read(reader.Get(), &byte, 1), 0);

    std::filesystem::remove(log);
    order();
    EXPECT_NE(ReadBytes(log).find("InsertOrderFrontConfigWork"), std::string::npos);
}
