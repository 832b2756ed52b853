/*
 * Puts the component under two kinds of stress: saved values of the wrong kind, and windows that
 * open and close while other threads use the configuration. The first test scrambles both the
 * user's document and the defaults, visits every page, saves, and then runs AllAnswers over the
 * result. The second keeps eight threads reading and writing during several window rounds, and
 * afterwards looks for leftover widgets and lost writes.
 */
#include <random>
#include <thread>

#include <QApplication>

#include "ZelvoUtility/JsonText.h"
#include "res/Ids.h"
#include "support/AllAnswers.h"
#include "support/Ui.h"

using RobustnessTest = WindowTest;

namespace {

// Gives some of the values, at every level below the top, another kind.
void Scramble(Json::Value& value, std::mt19937& random, unsigned oneIn)
{
    // Holds values at and beyond the limits of an int, empty and nested containers, markup, a null
    // character and a text of 40000 characters. Static, so that it is parsed only once.
    static const Json::Value odd = J(R"([null, true, 0, -1, 2147483647, -2147483648, 1e300, -0.5, 18446744073709551615,
        "", "<b>&\u0000😀", [], [1, "x", {}], {}, {"a": {"买": 1}}, ")" +
                                     std::string(40000, 'x') + R"("])");
    for (Json::Value& member : value) {
        // A replaced member is not descended into, so the odd values arrive intact. A plain value
        // has no members, which ends the recursion.
        if (random() % oneIn == 0)
            member = odd[static_cast<int>(random() % odd.size())];
        else
            Scramble(member, random, oneIn);
    }
}

void VisitEveryPage(Ui ui, bool restore)
{
    for (const std::string& page : ui.Pages()) {
        ui.GoTo(page);
        if (restore)
            ui.Click(Ids::Window::IDC_RESTORE);
        // The picture is discarded; taking it forces the page to paint with the values it has.
        ui.Window().grab();
    }
}

}  // namespace

TEST_F(RobustnessTest, EveryPageOpensAndSavesOverValuesOfAnyKind)
{
    // Scrambling can only change what exists, so the defaults are first filled with products,
    // shortcuts and other nested records.
    Json::Value filled = ShippedDefaults();
    const Json::Value product =
        J(R"({"合约类别": "名", "默认手数": 1, "变动量": 1, "买": {"止盈价位": 1, "浮动": 1}, "卖": {"止损价位": 1}})");
    filled["期货交易常用参数设置"] = Json::objectValue;
    for (const char* code : {"rb", "au", "m期权", "上期所标准套利"})
        filled["期货交易常用参数设置"][code] = product;
    filled["公共参数键盘下单设置"]["下单快捷键"] = J(
        R"([{"控制键": 2, "快捷键": 65, "买卖": 48, "开平": 51, "动作": 15, "价格": "对手价"}, {"动作": 7, "增减下单数量": 2}])");
    filled["公共参数交易快捷键设置"]["快捷键详细配置"] = J(R"(["a = b", "c = d"])");
    filled["公共参数交易声音设置"]["用声音提示"] = true;

    for (int seed = 0; seed < Rounds("ZVT_SCRAMBLE_ROUNDS", 12); ++seed) {
        SCOPED_TRACE(seed);
        // Seeded with the round's number, which the trace shows, so a failing round can be
        // repeated exactly.
        std::mt19937 random(seed);
        Json::Value user = m_defaults = filled;
        // One generator serves both documents, so they are damaged differently. The share runs
        // from one in 2 to one in 7: seed 0 gives 2, seed 5 gives 7, seed 6 gives 2 again.
        Scramble(user, random, 2 + seed % 6);
        Scramble(m_defaults, random, 2 + seed % 6);
        // Restoring would ask for the password to turn this off.
        for (Json::Value* document : {&user, &m_defaults})
            JsonSlot(JsonSlot(*document, L"公共参数交易安全设置"), L"每次交易时校验密码") = seed;
        Start(JsonToStyledBytes(user));
        OpenAndSave(1003, 0, [seed](Ui ui) { VisitEveryPage(ui, seed % 3 == 0); });
        EXPECT_EQ(m_boxes.TakeTexts(), Texts{});
        // Whatever kind the scrambling left there, saving must have put an int in its place.
        EXPECT_TRUE(Saved()["期货交易自动撤单设置"]["自动撤单时间"].isInt());
        AllAnswers(Config(), L"期货", J(R"({"54": "SHFE", "63": "rb2705"})"));
    }
}

TEST_F(RobustnessTest, WindowsComeAndGoWhileEightThreadsReadAndWrite)
{
    Start();
    std::atomic<int> writes[4] = {};
    // Declared after the counters, so the threads are joined before the counters they use go away.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        // The index is copied, as the loop changes i while the threads run. Each writer has a key
        // of its own and stores its running count.
        threads.emplace_back([&, i](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(20)))
                EXPECT_TRUE(Config().SetSectionValue(L"其他组件", std::to_wstring(i), ++writes[i]));
        });
        threads.emplace_back([&](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
                AllAnswers(Config(), L"期货", J(R"({"54": "SHFE", "63": "rb2705"})"));
                m_host->SetTradeLocked(false);
            }
        });
    }

    const qsizetype widgets = QApplication::allWidgets().size();
    for (int round = 0; round < Rounds("ZVT_WINDOW_ROUNDS", 6); ++round) {
        Open(8, 1, [&](Ui ui) {
            VisitEveryPage(ui, false);
            // The rounds take turns at closing by OK, by cancel and by a posted message.
            if (round % 3 == 2)
                Post(10000570);
            else
                ui.Click(round % 3 == 0 ? IDOK : IDCANCEL);
            EXPECT_FALSE(ui.IsOpen());
        });
    }
    // Destroying a jthread requests its stop and joins it, so the counters are final before they
    // are compared with what was saved.
    threads.clear();
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Saved()["其他组件"][std::to_string(i)], writes[i].load());
}
