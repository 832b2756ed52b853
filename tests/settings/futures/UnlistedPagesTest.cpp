// What the window's tree does not reach: the split page, and the pages under the titles of other markets.
#include <QTableWidget>

#include "component/ThisComponent.h"
#include "res/Ids.h"
#include "settings/futures/DlgAutoSplitOrder.h"
#include "settings/futures/DlgDefaultValueSet.h"
#include "settings/futures/DlgFutureMain.h"
#include "settings/futures/DlgStopLossProfit.h"
#include "support/Ui.h"

namespace {

// Builds pages directly, without the settings window. A page therefore gets its title, and the
// defaults page also its mode, from the test instead of from the tree.
class UnlistedPagesTest : public WindowTest {
protected:
    UnlistedPagesTest() { m_linkedComponent = CreateComponent; }

    // Init comes after Create and before show, and OnOK saves without a window around the page.
    // The page lives for this one call, so the steps must not keep the Ui.
    template <class Page, class... Arguments>
    void ShowAndSave(const Steps& steps, const Arguments&... arguments)
    {
        Page page(nullptr, m_environment);
        page.Create();
        page.Init(arguments...);
        page.show();
        steps(Ui(page));
        page.OnOK();
    }

    // m_defaults belongs to the base class, so it exists before this member is built from it.
    PageEnvironment m_environment{m_defaults};
};

}  // namespace

TEST_F(UnlistedPagesTest, TheSplitPageChecksBothFormsAndKeepsItsFloor)
{
    using namespace Ids::Split;
    Start(R"({"期货交易自动拆单设置": {"拆单间隔时间频率最小值": 2.85, "比例拆单大于": 5}})");
    CDlgFutureMain host(nullptr, m_environment);
    host.Create();
    host.ShowPage(5);
    host.show();
    const Ui ui(host);
    EXPECT_FALSE(ui.IsEnabled(IDC_FIXED) || ui.IsEnabled(IDC_RANDOM_MOST));
    ui.Click({IDC_CONDITION_ORDERS, IDC_FIXED});

    // Both the fixed and the random form are checked, although the fixed one is selected. For the
    // most random lots, 301 is over the threshold and 299 is under the least, which leaves 300 as
    // the one value allowed.
    const std::tuple<int, const char*, const char*> faults[] = {
        {IDC_FIXED_THRESHOLD, "", "请输入触发固定拆单的下单手数！"},
        {IDC_FIXED_VOLUME, "301", "固定拆单手数应<=下单手数！"},
        {IDC_FIXED_INTERVAL, "0.05", "固定拆单间隔时间应（>=0.1秒）！"},
        {IDC_RANDOM_LEAST, "301", "随机拆单的最小下单手数应<=触发随机拆单的下单手数！"},
        {IDC_RANDOM_MOST, "301", "随机拆单的最大下单手数应<=触发随机拆单的下单手数！"},
        {IDC_RANDOM_MOST, "299", "最大拆单手数应介于【最小拆单手数】与【下单手数】之间！"},
        {IDC_RANDOM_INTERVAL, "", "请输入随机拆单间隔时间（>=0.1秒）！"},
        {IDC_RANDOM_LEAST, "-", "请输入随机拆单的最小下单手数（0至9999）！"},
    };
    for (const auto& [id, text, complaint] : faults) {
        const std::string before = ui.Text(id);
        ui.Type(id, text);
        // Leaving for another page triggers the check, and a fault brings the focus to its field.
        // The old text goes back afterwards so that the next row meets a single fault.
        host.ShowPage(7);
        EXPECT_EQ(m_boxes.TakeTexts(), Texts{complaint});
        EXPECT_TRUE(ui.HasFocus(id));
        ui.Type(id, before);
    }

    ui.Type(IDC_FIXED_INTERVAL, "0.1");
    ui.ClickSpin(IDC_RANDOM_INTERVAL_SPIN, true);
    EXPECT_EQ(ui.Text(IDC_RANDOM_INTERVAL), "3.1");
    // Nine steps down from 3.1 would reach 2.2, but the floor of 2.85 stops them at 2.9, since 2.8
    // would be below it. The fixed interval of 0.1 is not held to this floor.
    for (int i = 0; i < 9; ++i)
        ui.ClickSpin(IDC_RANDOM_INTERVAL_SPIN, false);
    EXPECT_TRUE(host.CheckParam());
    host.OnOK();
    EXPECT_EQ(Saved()["期货交易自动拆单设置"],
              J(R"({"自动拆单类型": 1, "随机拆分发出指令分间隔频率": 2.9, "固定拆分发出指令分间隔频率": 0.1,
        "比例拆单大于": 0, "条件单下单": true, "拆单间隔时间频率最小值": 2.85})"));
    EXPECT_EQ(TakeLogTitles().at(0), "自动拆单参数设置 - 期货交易自动拆单设置");

    host.RestoreDefaults();
    EXPECT_FALSE(ui.IsEnabled(IDC_FIXED) || ui.IsEnabled(IDC_RANDOM_INTERVAL_SPIN));
}

TEST_F(UnlistedPagesTest, APageFollowsTheMarketOfItsTitleAndWritesUnderNoOther)
{
    m_scenario["products"].append(J(R"({"code": "股票", "exchange": "SHFE", "decimals": 2, "contracts": ["600000"]})"));
    Start(
        R"({"证券交易常用参数设置": {"股票": {}}, "个股期权交易常用参数设置": {"rb": {"买": {"止盈价位": 12.5, "回落": 2}}}})");

    ShowAndSave<CDlgAutoSplitOrder>(
        [](Ui ui) {
            EXPECT_EQ(ui.Text(Ids::Split::IDC_FIXED_IF), "如果下单股数大于");
            EXPECT_FALSE(ui.Has(Ids::Split::IDC_QUICK_ORDERS));
        },
        L"证券交易自动拆单设置");
    EXPECT_FALSE(Saved()["证券交易自动拆单设置"].isMember("快捷下单"));

    ShowAndSave<CDlgStopLossProfit>(
        [](Ui ui) {
            EXPECT_EQ(ui.Entries(Ids::Stop::IDC_LOSS_ORDER), (Texts{"对手价", "对手价超一"}));
        },
        L"外盘交易止损止盈设置");
    // Nothing is written under this title, though the page is shown and saved in the same way as
    // before.
    ShowAndSave<CDlgStopLossProfit>([](Ui) {}, L"套利交易止损止盈设置");
    EXPECT_TRUE(Saved().isMember("外盘交易止损止盈设置") && !Saved().isMember("套利交易止损止盈设置"));

    ShowAndSave<CDlgDefaultValueSet>([](Ui ui) { EXPECT_EQ(ui.Entries(Ids::Defaults::IDC_LIST).size(), 2U); },
                                     L"证券交易常用参数设置", DefaultsMode::Lots);
    EXPECT_EQ(Saved()["证券交易常用参数设置"]["股票"],
              J(R"({"默认开仓手数": 100, "默认平仓手数": 100, "变动量": 100})"));
    // Under this title distances are percentages, and the column after the profit shows 回落, which
    // the futures list does not.
    ShowAndSave<CDlgDefaultValueSet>(
        [](Ui ui) {
            const auto& list = ui.Get<QTableWidget>(Ids::Defaults::IDC_LIST);
            EXPECT_EQ(list.item(0, 3)->text() + list.item(0, 4)->text(), "12.5%2%");
        },
        L"个股期权交易常用参数设置", DefaultsMode::Distances);
}
