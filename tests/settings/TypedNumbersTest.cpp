// Every number that a page of the settings window takes from the keyboard: what is typed, what the field then
// shows, and what 确定 stores of it or the box by which it refuses it.
#include <QTabBar>

#include "res/Ids.h"
#include "support/Ui.h"

using TypedNumbersTest = WindowTest;

namespace {

// Opens the place where the field is typed, runs `steps` there, and closes it with its own 确定.
using Reach = std::function<void(Ui, const Steps&)>;

void OnThePage(Ui ui, const Steps& steps)
{
    steps(ui);
}

// The editor of the first row of the tab 中金所, where the scenario's one product is.
void InTheRowEditor(Ui ui, const Steps& steps)
{
    auto& tabs = ui.Get<QTabBar>(Ids::Defaults::IDC_TABS);
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(3).center());
    InDialog([&] { ui.DoubleClickRow(Ids::Defaults::IDC_LIST, 0); }, steps);
}

void TickTheBoardScene(Ui ui, const Steps& steps)
{
    ui.Click(Ids::Scene::IDC_BOARD_ORDERS);
    steps(ui);
}

struct Field {
    int group;
    int page;
    Reach reach;
    int id;
    const char* typed;
    const char* shown;   // once typed and left; null where Enter confirms with the caret still in the field
    const char* stored;  // where the value is stored, as "section/key", or the box that refuses it
    Json::Value value;   // stored; null where it is refused
};

constexpr char kStart[] =
    R"({"期货交易个性设置": {"到期提醒天数开关": true}, "期货交易常用参数设置": {"IF": {"默认开仓手数": 2, "默认平仓手数": 3}}})";

Json::Value At(const Json::Value& document, std::string_view path)
{
    Json::Value value = document;
    while (!path.empty()) {
        const std::size_t end = path.find('/');
        value = value[std::string(path.substr(0, end))];
        path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
    }
    return value;
}

}  // namespace

TEST_F(TypedNumbersTest, WhatIsStoredIsWhatIsShownOrElseTheFieldIsRefused)
{
    using namespace Ids;
    const Field fields[] = {
        {1003, 0, OnThePage, PublicOrder::IDC_EXPIRY_DAYS, "0", "1", "期货交易个性设置/到期提醒天数", 1},
        {1003, 0, OnThePage, PublicOrder::IDC_EXPIRY_DAYS, "99999", "10000", "期货交易个性设置/到期提醒天数", 10000},
        {1003, 0, OnThePage, PublicOrder::IDC_EXPIRY_DAYS, "", "", "请输入到期提醒天数（1至10000天）！"},
        {1003, 0, OnThePage, PublicOrder::IDC_EXPIRY_DAYS, "-", "-", "请输入到期提醒天数（1至10000天）！"},
        {1003, 0, OnThePage, PublicOrder::IDC_PERCENT, "150", "100", "期货交易个性设置/严重价外提醒百分比", 100},
        {1003, 0, OnThePage, PublicOrder::IDC_PERCENT, "-5", "0", "期货交易个性设置/严重价外提醒百分比", 0},
        {1003, 0, OnThePage, PublicOrder::IDC_PERCENT, "", "", "请输入严重价外提醒百分比（0至100%）！"},
        {1003, 0, OnThePage, PublicOrder::IDC_PERCENT, "-", "-", "请输入严重价外提醒百分比（0至100%）！"},
        {1003, 1, OnThePage, Safety::IDC_IDLE_MINUTES, "0", "1", "公共参数交易安全设置/定时锁屏分钟数", 1},
        {1003, 1, OnThePage, Safety::IDC_FAILURES, "", "", "请输入密码验证失败次数（>=1次）！"},
        {8, 1, OnThePage, FutureOrder::IDC_BOARD_TICKS, "-300", "-100", "期货下单设置/下单板下单价格调整价位", -100},
        {8, 1, OnThePage, FutureOrder::IDC_BOARD_TICKS, "-", "-", "请输入下单板下单超价（-100至100个价位）！"},
        {8, 1, OnThePage, FutureOrder::IDC_QUICK_TICKS, "", "", "请输入快捷下单超价（-100至100个价位）！"},
        {8, 1, OnThePage, FutureOrder::IDC_QUICK_TICKS, "-3", "-3", "期货下单设置/快捷键下单价格调整价位", -3},
        {8, 6, TickTheBoardScene, Chase::IDC_SECONDS, "500", "100",
         "期货交易自动追单设置/自动追单发出委托后仍未成交经过的时间", 100},
        {8, 6, TickTheBoardScene, Chase::IDC_REPEATS, "150", "100", "期货交易自动追单设置/自动追单最多重复追价次数",
         100},
        {8, 6, TickTheBoardScene, Chase::IDC_SECONDS, "", "", "请输入追单触发时间（>=1秒）！"},
        {8, 6, TickTheBoardScene, Chase::IDC_TICKS, "-", "-", "请输入自动追单调整价位（-100至100个价位）！"},
        {8, 6, TickTheBoardScene, Chase::IDC_GAP, "", "", "请输入重新下单与首次下单价格之差（0至100个价位）！"},
        {8, 7, TickTheBoardScene, Cancel::IDC_SECONDS, "0", "1", "期货交易自动撤单设置/自动撤单时间", 1},
        {8, 8, InTheRowEditor, RowEditor::IDC_OPEN, "99999999999", "999999999", "期货交易常用参数设置/IF/默认开仓手数",
         999999999},
        {8, 8, InTheRowEditor, RowEditor::IDC_CLOSE, "", "0", "期货交易常用参数设置/IF/默认平仓手数", 0},
        {8, 8, InTheRowEditor, RowEditor::IDC_OPEN, "0", nullptr, "期货交易常用参数设置/IF/默认开仓手数", 1},
        {8, 11, InTheRowEditor, RowEditor::IDC_PROFIT, "", "", "请输入止盈价差（>=0）！"},
        {8, 11, InTheRowEditor, RowEditor::IDC_PROFIT, ".", ".", "请输入止盈价差（>=0）！"},
    };
    for (const Field& field : fields) {
        const bool refused = field.value.isNull();
        const std::string where =
            std::to_string(field.page) + ' ' + std::to_string(field.id) + " \"" + field.typed + '"';
        Start(kStart);
        Open(field.group, field.page, [&](Ui ui) {
            field.reach(ui, [&](Ui place) {
                place.Type(field.id, field.typed);
                if (field.shown) {
                    place.Press(Qt::Key_Tab);
                    EXPECT_EQ(place.Text(field.id), field.shown) << where;
                    place.Click(IDOK);
                } else {
                    place.Press(Qt::Key_Return);
                }
                EXPECT_EQ(place.IsOpen(), refused) << where;
                EXPECT_EQ(m_boxes.TakeTexts(), refused ? Texts{field.stored} : Texts{}) << where;
                EXPECT_TRUE(!refused || place.HasFocus(field.id)) << where;
            });
            // An editor of a row has closed and left the window open.
            if (!refused && ui.IsOpen())
                ui.Click(IDOK);
            EXPECT_EQ(ui.IsOpen(), refused) << where;
        });
        EXPECT_EQ(refused ? Saved() : At(Saved(), field.stored), refused ? J(kStart) : field.value) << where;
    }
}
