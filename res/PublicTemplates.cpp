/*
 * Describes the settings pages that are not tied to one kind of trading, as tables of controls
 * that the templates at the end join to a dialog number, kind and size. Entries are placed by
 * hand, and a Spin follows the Edit it serves without a rectangle of its own.
 */
#include "res/Ids.h"
#include "res/Templates.h"

using enum ControlKind;

// The check boxes that one product variant hides come last, so that they leave no gap.
namespace Ids::PublicOrder {
// The second kStartsGroup keeps the board position apart from the window layout; without it the
// four radio buttons would be one run. IDC_STATIC is shared by several labels and frames, so it
// cannot single one out.
constexpr ControlTemplate kControls[] = {
    {IDC_STATIC, GroupBox, L"版面设置", {7, 4, 180, 31}},
    {IDC_STACKED, Radio, L"使用上下交易窗口", {17, 18, 78, 10}, kStartsGroup},
    {IDC_SIDE_BY_SIDE, Radio, L"使用左右交易窗口", {102, 18, 78, 10}},
    {IDC_STATIC, GroupBox, L"下单板位置", {195, 4, 120, 31}},
    {IDC_BOARD_LEFT, Radio, L"居左", {205, 18, 40, 10}, kStartsGroup},
    {IDC_BOARD_RIGHT, Radio, L"居右", {255, 18, 40, 10}},
    {IDC_EXPIRY, CheckBox, L"期权合约到期日在", {7, 45, 72, 10}},
    {IDC_EXPIRY_DAYS, Edit, L"", {80, 43, 35, 13}},
    {IDC_EXPIRY_DAYS_SPIN, Spin},
    {IDC_STATIC, Label, L"天内提醒", {118, 46, 0, 8}},
    {IDC_OUT_OF_MONEY, CheckBox, L"严重价外提醒：", {7, 62, 66, 10}},
    {IDC_MEASURE, DropList, L"", {80, 60, 35, 13}},
    {IDC_STATIC, Label, L"大于", {118, 63, 0, 8}},
    {IDC_PERCENT, Edit, L"", {136, 60, 31, 13}},
    {IDC_PERCENT_SPIN, Spin},
    {IDC_STATIC, Label, L"%时提示", {169, 63, 0, 8}},
    {IDC_FIRST_ORDER, CheckBox, L"当日首单提醒", {205, 62, 64, 10}},
    {IDC_CONFIRM_FOLLOWS, CheckBox, L"确认框跟随下单键", {7, 79, 80, 10}},
    {IDC_INVALID_DATA_TIP, CheckBox, L"不合法数据提示", {7, 95, 72, 10}},
    {IDC_SYNC_QUOTE, CheckBox, L"同步切换行情窗口中的合约", {7, 111, 112, 10}},
    {IDC_ADD_TO_WATCH_LIST, CheckBox, L"开仓（含条件单）后自动加入自选", {7, 127, 136, 10}},
    {IDC_SHOW_BUTTONS, CheckBox, L"点击买价或卖价时,显示买卖按钮", {7, 143, 136, 10}, kHidden},
};
}  // namespace Ids::PublicOrder

namespace Ids::Safety {
// Rows are 16 apart. In a row with a field, the Edit sits 2 above the check box and the label 1
// below it, as in 69, 67 and 70, which evens out their different heights. The last row is hidden,
// with the flag on all three of its entries.
constexpr ControlTemplate kControls[] = {
    {IDC_VERIFY_EACH_TRADE, CheckBox, L"每次交易时校验密码", {7, 5, 88, 10}},
    {IDC_HIDE_NAME_AND_FUNDS, CheckBox, L"交易窗口最小化时隐藏账户信息栏姓名、资金", {7, 21, 176, 10}},
    {IDC_HIDE_ACCOUNT_BAR, CheckBox, L"交易窗口最小化时隐藏账户信息栏", {7, 37, 136, 10}},
    {IDC_LOCK_ON_MINIMIZE, CheckBox, L"交易最小化时锁定界面", {7, 53, 96, 10}},
    {IDC_IDLE_LOCK, CheckBox, L"在用户没有做出任何操作", {7, 69, 94, 10}},
    {IDC_IDLE_MINUTES, Edit, L"", {102, 67, 35, 13}},
    {IDC_IDLE_MINUTES_SPIN, Spin},
    {17253, Label, L"分钟后锁住交易界面(条件单在锁屏后仍然有效)", {140, 70, 0, 8}},
    {IDC_EXIT_ON_FAILURE, CheckBox, L"解锁或交易密码校验失败次数超过", {7, 85, 124, 10}},
    {IDC_FAILURES, Edit, L"", {132, 83, 35, 13}},
    {IDC_FAILURES_SPIN, Spin},
    {17252, Label, L"次,则退出交易", {170, 86, 0, 8}},
    {IDC_PROTECT_ACCOUNT, CheckBox, L"保护账号（用*号屏蔽账号),屏蔽位数", {7, 101, 136, 10}, kHidden},
    {IDC_MASK_DIGITS, Edit, L"", {144, 99, 35, 13}, kHidden},
    {IDC_MASK_DIGITS_SPIN, Spin, L"", {}, kHidden},
};
}  // namespace Ids::Safety

namespace Ids::Keyboard {
// The hidden frame only reserves 320 by 260 above the notes. The note on reserved keys informs the
// user; nothing in this table enforces it.
constexpr ControlTemplate kControls[] = {
    {IDC_GRID_AREA, Frame, L"", {0, 0, 320, 260}, kHidden},
    {IDC_NOTE_NET, Label, L"自动：净仓模式，即保持单方向持仓", {3, 266, 129, 8}},
    {IDC_NOTE_SWITCH, Label, L"Ctrl+X开启/关闭键盘下单", {3, 278, 129, 8}},
    {IDC_NOTE_RESERVED, Label, L"F5，F6，F12，ESC，回车键不能作为下单快捷键", {3, 289, 188, 8}},
    {IDC_ADD, Button, L"添加", {249, 286, 35, 13}},
    {IDC_DELETE, Button, L"删除", {285, 286, 35, 13}},
};
}  // namespace Ids::Keyboard

namespace Ids::Step {
// The hidden label lies partly under the OK button (rows 45 to 53 against 37 to 51), so showing it
// means moving one of them. Digits only also rules out a minus sign.
constexpr ControlTemplate kControls[] = {
    {IDC_STATIC, Label, L"数量：", {16, 18, 25, 8}},
    {IDC_VALUE, Edit, L"", {43, 16, 100, 12}, kDigitsOnly},
    {IDOK, Button, L"确定", {58, 37, 50, 14}, kDefault},
    {IDC_STATIC, Label, L"数量最大可设置为500倍", {18, 45, 85, 8}, kHidden},
};
}  // namespace Ids::Step

namespace Ids::Abbreviations {
// The first six entries form a single row, read from left to right, with the list filling the
// space below.
constexpr ControlTemplate kControls[] = {
    {17354, Label, L"快捷键：", {4, 5, 33, 8}},   {IDC_KEY, Edit, L"", {38, 2, 62, 13}},
    {17355, Label, L"代表：", {108, 5, 25, 8}},   {IDC_TEXT, Edit, L"", {134, 2, 63, 13}},
    {IDC_ADD, Button, L"添加", {207, 2, 35, 13}}, {IDC_DELETE, Button, L"删除", {247, 2, 35, 13}},
    {IDC_LIST, ListBox, L"", {4, 19, 314, 277}},
};
}  // namespace Ids::Abbreviations

namespace Ids::Sound {
// The list ends at 19 + 182 = 201, just above the file row at 208, so a taller list means moving
// both rows under it.
constexpr ControlTemplate kControls[] = {
    {IDC_ENABLED, CheckBox, L"启用声音提示", {4, 5, 64, 10}}, {IDC_EVENTS, CheckList, L"", {4, 19, 74, 182}},
    {IDC_FILE_LABEL, Label, L"声音:", {4, 211, 20, 8}},       {IDC_FILE, Edit, L"", {26, 208, 216, 13}},
    {IDC_BROWSE, Button, L"浏览", {246, 208, 35, 13}},        {IDC_PREVIEW, Button, L"试听", {284, 208, 35, 13}},
    {IDC_TIME_LABEL, Label, L"时间:", {4, 229, 20, 8}},       {IDC_TIME, TimePicker, L"", {26, 226, 52, 13}},
};
}  // namespace Ids::Sound

namespace Ids::Other {
// Both lists start at 150 and the captions at 7, so a caption has 143 before it runs into its
// list.
constexpr ControlTemplate kControls[] = {
    {17376, Label, L"持仓合约交易信息提示频率", {7, 6, 0, 8}},
    {IDC_REMINDER, DropList, L"", {150, 4, 112, 12}},
    {IDC_EQUITY_LABEL, Label, L"账户信息栏当前权益的计算及显示方式 ❓", {7, 24, 0, 8}},
    {IDC_EQUITY, DropList, L"", {150, 22, 112, 12}},
};
}  // namespace Ids::Other

// Lists no controls and is larger than every page below, the widest of which is 349.
const DialogTemplate Templates::kPublicHost = {17002, DialogKind::Child, 454, 359};
const DialogTemplate Templates::kPublicOrder = {17003, DialogKind::Child, 349, 325, Ids::PublicOrder::kControls};
const DialogTemplate Templates::kSafety = {17011, DialogKind::Child, 349, 325, Ids::Safety::kControls};
const DialogTemplate Templates::kKeyboard = {17052, DialogKind::Child, 322, 302, Ids::Keyboard::kControls};
// A popup with a title of its own, unlike the child pages around it.
const DialogTemplate Templates::kStep = {17051, DialogKind::Popup, 166, 63, Ids::Step::kControls, L"数量设置"};
const DialogTemplate Templates::kAbbreviations = {17021, DialogKind::Child, 322, 302, Ids::Abbreviations::kControls};
const DialogTemplate Templates::kSound = {17012, DialogKind::Child, 322, 302, Ids::Sound::kControls};
const DialogTemplate Templates::kOther = {17054, DialogKind::Child, 349, 325, Ids::Other::kControls};
