/*
 * Describes the settings pages for futures trading as plain data: each table lists the controls of
 * one page, and the templates at the end join a table to a dialog number, a kind and a size. An
 * entry gives id, kind, caption, rectangle (left, top, width, height) and flags, and whatever is
 * left out takes its default. Each table has a namespace of its own, which lets all of them be
 * called kControls and lets IDC_ names be looked up there first. Being constexpr, the tables hold
 * their values before any static initialiser runs.
 */
#include "res/Ids.h"
#include "res/Templates.h"

using enum ControlKind;

namespace Ids::FutureOrder {
// Each Spin comes right after the Edit it serves and has an empty rectangle, so the order of the
// entries is what ties the two together. The same goes for radio buttons: kStartsGroup marks the
// first of a pair and nothing marks the end. kManualCheck is on the four boxes that switch a
// confirmation off and on no others here, so a new box of that sort needs it to behave like them.
// The hidden entries start at 296, below the last visible row, which ends at 281 + 10 = 291, so
// they leave no gap.
constexpr ControlTemplate kControls[] = {
    {1118, Label, L"非交易时段下单:", {7, 5, 61, 8}},
    {IDC_OUTSIDE_HOURS, DropList, L"", {70, 3, 97, 12}},
    {IDC_HEDGE_LABEL, Label, L"默认投保类别:", {183, 4, 53, 8}},
    {IDC_HEDGE, DropList, L"", {238, 2, 53, 12}},
    {IDC_RESET_OPEN, CheckBox, L"发出平仓委托后自动切换回“买入开仓”状态", {7, 19, 176, 10}},
    {IDC_CANCEL_CLOSE_OVER_AVAIL, CheckBox, L"平仓数量超过可用时，自动撤销已有平仓委托", {7, 32, 176, 10}},
    {IDC_CANCEL_SELF_TRADE, CheckBox, L"下单时自动撤销可能导致自成交的反向委托", {7, 45, 168, 10}},
    {IDC_RESET_PRICE, CheckBox, L"下单后将价格恢复为默认价格", {7, 58, 120, 10}},
    {IDC_RESET_VOLUME, CheckBox, L"下单后将数量恢复为默认手数", {7, 71, 120, 10}},
    {IDC_SHOW_CONDITION_ORDERS, CheckBox, L"发出云条件单委托后自动切换到云条件单列表", {7, 84, 182, 10}},
    {IDC_SPLIT_OVER_LIMIT, CheckBox, L"单笔委托数量大于交易限制时自动拆单", {7, 97, 152, 10}},
    {IDC_STATIC, Label, L"价格输入模式：", {7, 113, 54, 8}},
    {IDC_INPUT_USUAL, Radio, L"传统输入模式", {75, 112, 61, 10}, kStartsGroup},
    {IDC_INPUT_QUICK, Radio, L"快速改价模式", {154, 112, 61, 10}},
    {IDC_STATIC, GroupBox, L"默认下单价格预设:(快捷下单包含快捷平仓、反手、锁仓、全平)", {7, 128, 311, 70}},
    {17256, Label, L"下单板下单 ", {16, 143, 39, 8}},
    {17257, Label, L"默认委托价格：", {58, 143, 54, 8}},
    {IDC_BOARD_PRICE, DropList, L"", {114, 141, 44, 12}},
    {17264, Label, L"超价：使用对手价、挂单价、最新价下单时，调整", {58, 157, 166, 8}},
    {IDC_BOARD_TICKS, Edit, L"", {226, 155, 31, 13}},
    {IDC_BOARD_TICKS_SPIN, Spin},
    {17263, Label, L"个价位发出委托", {257, 157, 57, 8}},
    {17258, Label, L"快捷下单", {16, 171, 31, 8}},
    {17259, Label, L"默认委托价格：", {58, 171, 54, 8}},
    {IDC_QUICK_PRICE, DropList, L"", {114, 169, 44, 12}},
    {17265, Label, L"超价：使用对手价、挂单价、最新价下单时，调整", {58, 186, 166, 8}},
    {IDC_QUICK_TICKS, Edit, L"", {226, 182, 31, 13}},
    {IDC_QUICK_TICKS_SPIN, Spin},
    {17266, Label, L"个价位发出委托", {257, 186, 57, 8}},
    {IDC_STATIC, GroupBox, L"反手（包含下单板反手及快捷反手）", {7, 204, 311, 44}},
    {IDC_CLOSE_FIRST, Radio, L"先平仓，完成后，再反向开仓", {18, 218, 120, 10}, kStartsGroup},
    {IDC_OPEN_FIRST, Radio, L"先反向开仓，完成后，再平仓（在资金不足的情况下可能会导致无法开仓）", {18, 233, 280, 10}},
    {17262, Label, L"平仓优先：", {7, 254, 41, 8}},
    {IDC_TODAY_FIRST, Radio, L"平今优先", {51, 253, 48, 10}, kStartsGroup},
    {IDC_OLDER_FIRST, Radio, L"平昨优先", {122, 253, 48, 10}},
    {17261, Label, L"自动确认：", {7, 267, 41, 8}},
    {IDC_ORDER_UNCONFIRMED, CheckBox, L"下单板下单无需确认", {51, 266, 88, 10}, kManualCheck},
    {IDC_CANCEL_UNCONFIRMED, CheckBox, L"撤单无需确认", {151, 266, 64, 10}, kManualCheck},
    {IDC_CLOSE_UNCONFIRMED, CheckBox, L"快捷平仓无需确认", {51, 281, 80, 10}, kManualCheck},
    {IDC_MODIFY_UNCONFIRMED, CheckBox, L"改单无需确认", {151, 281, 64, 10}, kManualCheck},
    {IDC_SHOW_OPEN_FEE, CheckBox, L"下单板显示开仓手续费", {140, 296, 96, 10}, kHidden},
    {17112, CheckBox, L"双击买价或卖价时下卖单或买单", {0, 311, 128, 10}, kHidden},
    {IDC_SWITCH_LABEL, Label, L"自动切换：", {137, 313, 41, 8}, kHidden},
    {IDC_SHOW_TODAY_ORDERS, CheckBox, L"发出委托后,显示“当日委托”", {182, 312, 124, 10}, kHidden},
};
}  // namespace Ids::FutureOrder

namespace Ids::Stop {
// Only the first eight entries are visible; all those from IDC_CANCEL_FIRST on are hidden. A
// GroupBox is an entry like the others and does not hide what lies inside it, so kHidden has to
// stand on every entry of a block, and showing a block means clearing it on every one. The two
// blocks are built alike and do not meet: the first frame ends at 163 + 56 = 219 and the second
// begins at 221. A Spin with flags must spell out the empty caption and rectangle, because the
// flags come after them.
constexpr ControlTemplate kControls[] = {
    {1118, Label, L"止损时以", {15, 5, 33, 8}},
    {IDC_LOSS_ORDER, DropList, L"", {51, 3, 53, 12}},
    {1119, Label, L"发出委托", {105, 5, 33, 8}},
    {17312, Label, L"止盈时以", {15, 19, 33, 8}},
    {IDC_PROFIT_ORDER, DropList, L"", {51, 17, 53, 12}},
    {17313, Label, L"发出委托", {105, 18, 33, 8}},
    {17314, Label, L"默认有效期", {7, 33, 41, 8}},
    {IDC_VALIDITY, DropList, L"", {51, 31, 74, 12}},
    {IDC_CANCEL_FIRST,
     CheckBox,
     L"止损止盈时，如已存在该合约的平仓挂单，则先撤销原平仓挂单，再执行止损止盈",
     {26, 98, 304, 10},
     kHidden},
    {IDC_STATIC, GroupBox, L"止损:", {1, 163, 346, 56}, kHidden},
    {IDC_STATIC, Label, L"当", {12, 181, 9, 8}, kHidden},
    {IDC_LOSS_TRIGGER, DropList, L"", {23, 179, 53, 12}, kHidden},
    {IDC_STATIC, Label, L"连续", {81, 181, 17, 8}, kHidden},
    {IDC_LOSS_COUNT, Edit, L"", {101, 177, 31, 13}, kHidden | kDigitsOnly},
    {IDC_LOSS_COUNT_SPIN, Spin, L"", {}, kHidden},
    {IDC_STATIC, Label, L"笔，达到或超过止损价时，触发止损", {140, 181, 129, 8}, kHidden},
    {IDC_STATIC, Label, L"调整", {108, 199, 17, 8}, kHidden},
    {IDC_LOSS_TICKS, Edit, L"", {127, 197, 31, 13}, kHidden | kDigitsOnly},
    {IDC_LOSS_TICKS_SPIN, Spin, L"", {}, kHidden},
    {IDC_STATIC, Label, L"个价位发出委托", {164, 199, 57, 8}, kHidden},
    {IDC_STATIC, GroupBox, L"止盈：", {0, 221, 346, 58}, kHidden},
    {IDC_STATIC, Label, L"当", {12, 241, 9, 8}, kHidden},
    {IDC_PROFIT_TRIGGER, DropList, L"", {22, 239, 54, 12}, kHidden},
    {IDC_STATIC, Label, L"连续", {81, 241, 17, 8}, kHidden},
    {IDC_PROFIT_COUNT, Edit, L"", {101, 239, 31, 13}, kHidden | kDigitsOnly},
    {IDC_PROFIT_COUNT_SPIN, Spin, L"", {}, kHidden},
    {IDC_STATIC, Label, L"笔，达到或超过止盈价时，触发止盈", {138, 241, 129, 8}, kHidden},
    {IDC_STATIC, Label, L"调整", {108, 261, 17, 8}, kHidden},
    {IDC_PROFIT_TICKS, Edit, L"", {126, 259, 32, 13}, kHidden | kDigitsOnly},
    {IDC_PROFIT_TICKS_SPIN, Spin, L"", {}, kHidden},
    {IDC_STATIC, Label, L"个价位发出委托", {164, 263, 57, 8}, kHidden},
};
}  // namespace Ids::Stop

namespace Ids::Split {
// Three ways of splitting form one radio group, so only IDC_RANDOM has kStartsGroup. Each sentence
// is cut into labels around its fields. With 100, 10 and 30 the first reads: an order of more than
// 100 lots goes out in random parts of 10 to 30. The positions are fixed by hand: the threshold
// field ends at 96 + 39 = 135 and the next label starts at 141, so a wider field or a longer
// caption means moving all that follows in the row. kReportsSteps is on the three interval spins
// and not on those for lots or shares.
constexpr ControlTemplate kControls[] = {
    {1118, Label, L"自动拆单应用场景：", {7, 10, 0, 8}},
    {IDC_BOARD_ORDERS, CheckBox, L"下单板下单", {19, 27, 56, 10}},
    {IDC_QUICK_ORDERS, CheckBox, L"快捷下单", {99, 27, 48, 10}},
    {IDC_CONDITION_ORDERS, CheckBox, L"条件单下单", {171, 27, 56, 10}},
    {1119, Label, L"自动拆单:", {7, 49, 0, 8}},
    {IDC_RANDOM, Radio, L"随机拆单", {19, 65, 48, 10}, kStartsGroup},
    {IDC_RANDOM_IF, Label, L"如果下单手数大于", {30, 82, 0, 8}},
    {IDC_RANDOM_THRESHOLD, Edit, L"", {96, 79, 39, 13}},
    {IDC_RANDOM_THRESHOLD_SPIN, Spin},
    {IDC_RANDOM_THRESHOLD_UNIT, Label, L"手时,以最少", {141, 82, 0, 8}},
    {IDC_RANDOM_LEAST, Edit, L"", {186, 79, 40, 13}},
    {IDC_RANDOM_LEAST_SPIN, Spin},
    {IDC_RANDOM_LEAST_UNIT, Label, L"手,最多", {228, 82, 0, 8}},
    {IDC_RANDOM_MOST, Edit, L"", {257, 79, 44, 13}},
    {IDC_RANDOM_MOST_SPIN, Spin},
    {IDC_RANDOM_MOST_UNIT, Label, L"手", {302, 82, 0, 8}},
    {17312, Label, L"随机拆分，并以间隔", {30, 103, 0, 8}},
    {IDC_RANDOM_INTERVAL, Edit, L"", {102, 100, 39, 13}},
    {IDC_RANDOM_INTERVAL_SPIN, Spin, L"", {}, kReportsSteps},
    {17313, Label, L"秒的频率发出指令", {153, 103, 0, 8}},
    {IDC_FIXED, Radio, L"固定拆单", {19, 124, 48, 10}},
    {IDC_FIXED_IF, Label, L"如果下单手数大于", {30, 143, 0, 8}},
    {IDC_FIXED_THRESHOLD, Edit, L"", {94, 140, 39, 13}},
    {IDC_FIXED_THRESHOLD_SPIN, Spin},
    {IDC_FIXED_THRESHOLD_UNIT, Label, L"手时,以每次", {137, 143, 0, 8}},
    {IDC_FIXED_VOLUME, Edit, L"", {181, 140, 37, 13}},
    {IDC_FIXED_VOLUME_SPIN, Spin},
    {IDC_FIXED_VOLUME_UNIT, Label, L"手,间隔", {223, 143, 0, 8}},
    {IDC_FIXED_INTERVAL, Edit, L"", {254, 140, 37, 13}},
    {IDC_FIXED_INTERVAL_SPIN, Spin, L"", {}, kReportsSteps},
    {17314, Label, L"秒的频率发出指令", {30, 162, 0, 8}},
    {IDC_RATIO, Radio, L"比例拆单", {19, 183, 48, 10}, kHidden},
    {17252, Label, L"如果下单手数大于", {30, 202, 0, 8}, kHidden},
    {IDC_RATIO_THRESHOLD, Edit, L"", {94, 199, 39, 13}, kHidden},
    {IDC_RATIO_THRESHOLD_SPIN, Spin, L"", {}, kHidden},
    {17248, Label, L"手时,以每次委托总量的", {137, 202, 0, 8}, kHidden},
    {IDC_RATIO_SHARE, Edit, L"", {219, 199, 37, 13}, kHidden},
    {IDC_RATIO_SHARE_SPIN, Spin, L"", {}, kHidden},
    {17324, Label, L"%进行拆分", {259, 202, 0, 8}, kHidden},
    {17249, Label, L"并以间隔", {30, 221, 0, 8}, kHidden},
    {IDC_RATIO_INTERVAL, Edit, L"", {64, 218, 39, 13}, kHidden},
    {IDC_RATIO_INTERVAL_SPIN, Spin, L"", {}, kHidden | kReportsSteps},
    {17323, Label, L"秒的频率发出指令", {107, 221, 0, 8}, kHidden},
};
}  // namespace Ids::Split

namespace Ids::Chase {
// The captions state the rule in order: price and ticks, the seconds before an unfilled order is
// replaced, the number of repeats, then the largest distance from the first price. The last
// sentence is too long for one row and runs on from the IDC_QUOTED_PRICES_ONLY caption into label
// 65503, set 9 further in (16 and 25) to line up with the text after the box. Change or translate
// the two together. The box is kDisabled here, unlike its namesake on the cancel page.
constexpr ControlTemplate kControls[] = {
    {1118, Label, L"自动追单应用场景：", {7, 5, 0, 8}},
    {IDC_BOARD_ORDERS, CheckBox, L"下单板下单", {17, 18, 56, 10}},
    {IDC_QUICK_ORDERS, CheckBox, L"快捷下单", {97, 18, 48, 10}},
    {1119, Label, L"自动追单:", {7, 47, 0, 8}},
    {17312, Label, L"自动追单时以", {16, 61, 0, 8}},
    {IDC_PRICE_TYPE, DropList, L"", {68, 58, 46, 13}},
    {17313, Label, L"调整", {115, 61, 0, 8}},
    {IDC_TICKS, Edit, L"", {132, 58, 31, 13}},
    {IDC_TICKS_SPIN, Spin},
    {17314, Label, L"个价位发出委托。", {164, 61, 0, 8}},
    {65501, Label, L"自动追单委托发出", {16, 76, 0, 8}},
    {IDC_SECONDS, Edit, L"", {83, 73, 31, 13}},
    {IDC_SECONDS_SPIN, Spin},
    {65500, Label, L"秒后仍未全部成交则撤单，并重新下单。", {115, 76, 0, 8}},
    {65502, Label, L"最多重复追价", {16, 91, 0, 8}},
    {IDC_REPEATS, Edit, L"", {68, 88, 31, 13}},
    {IDC_REPEATS_SPIN, Spin},
    {1126, Label, L"次。", {100, 91, 0, 8}},
    {IDC_CHECK_GAP, CheckBox, L"重新下单价格与首次下单价格之差不得超过", {16, 105, 168, 10}},
    {IDC_GAP, Edit, L"", {186, 104, 31, 13}},
    {IDC_GAP_SPIN, Spin},
    {1127, Label, L"个价位。", {218, 106, 0, 8}},
    {IDC_QUOTED_PRICES_ONLY,
     CheckBox,
     L"仅当下单价格为“对手价”，“挂单价”，“最新价”，或在此基础上预设了",
     {16, 120, 331, 10},
     kDisabled},
    {65503, Label, L"调整价位时，启用自动追单。", {25, 135, 0, 8}},
};
}  // namespace Ids::Chase

namespace Ids::Cancel {
// The first four entries have the same places as on the chase page, so keep both in step when
// moving one. IDC_QUOTED_PRICES_ONLY again runs on into the label below it, and at 17 + 332 = 349
// it reaches the right edge of the page exactly. The caption after the seconds tells the user that
// chasing goes before cancelling.
constexpr ControlTemplate kControls[] = {
    {1118, Label, L"自动撤单应用场景：", {7, 5, 0, 8}},
    {IDC_BOARD_ORDERS, CheckBox, L"下单板下单", {17, 18, 56, 10}},
    {IDC_QUICK_ORDERS, CheckBox, L"快捷下单", {97, 18, 48, 10}},
    {1119, Label, L"自动撤单:", {7, 47, 0, 8}},
    {17312, Label, L"委托发出", {17, 60, 0, 8}},
    {IDC_SECONDS, Edit, L"", {50, 57, 33, 13}},
    {IDC_SECONDS_SPIN, Spin},
    {17313, Label, L"秒后，仍未全部成交，则撤单(追单的优先级高于撤单)。", {84, 60, 0, 8}},
    {IDC_QUOTED_PRICES_ONLY,
     CheckBox,
     L"仅当下单价格为“对手价”，“挂单价”，“最新价”，或在此基础上预设了",
     {17, 73, 332, 10}},
    {17314, Label, L"调整价位时，启用自动撤单。", {26, 88, 0, 8}},
};
}  // namespace Ids::Cancel

namespace Ids::Defaults {
// The frame is hidden and draws nothing; what it contributes is a rectangle of 320 by 280, which
// ends 9 above the note. The note says that distances are prices and not ticks: with a smallest
// price step of 0.2, a distance of 1 is five steps.
constexpr ControlTemplate kControls[] = {
    {IDC_LIST_AREA, Frame, L"", {0, 0, 320, 280}, kHidden},
    {IDC_NOTE, Label, L"注：价差为实际价格而不是跳点数（最小变动价位的倍数），浮动止损优先。", {0, 289, 267, 12}},
};
}  // namespace Ids::Defaults

// The lots and the distances lie over each other; the editor hides one of the two.
namespace Ids::RowEditor {
// No entry is kHidden, so both sets are visible until the editor hides one. The lot fields take
// digits only, while the distances do not, since they are prices and may need a decimal point.
// IDC_STEP is disabled and has no Spin: it shows a value and takes none.
constexpr ControlTemplate kControls[] = {
    {IDC_OPEN_LABEL, Label, L"默认开仓手数:", {8, 27, 50, 8}},
    {IDC_OPEN, Edit, L"", {60, 24, 48, 13}, kDigitsOnly},
    {IDC_OPEN_SPIN, Spin, L"", {}, kReportsSteps},
    {IDC_CLOSE_LABEL, Label, L"默认平仓手数:", {117, 27, 50, 8}},
    {IDC_CLOSE, Edit, L"", {169, 24, 48, 13}, kDigitsOnly},
    {IDC_CLOSE_SPIN, Spin, L"", {}, kReportsSteps},
    {IDC_STEP_LABEL, Label, L"最小变动量:", {8, 44, 50, 8}},
    {IDC_STEP, Edit, L"", {60, 41, 48, 13}, kDisabled},
    {IDC_PROFIT_LABEL, Label, L"止盈:", {8, 32, 18, 8}},
    {IDC_PROFIT, Edit, L"", {28, 29, 45, 13}},
    {IDC_PROFIT_SPIN, Spin, L"", {}, kReportsSteps},
    {IDC_LOSS_LABEL, Label, L"止损:", {80, 32, 18, 8}},
    {IDC_LOSS, Edit, L"", {100, 29, 45, 13}},
    {IDC_LOSS_SPIN, Spin, L"", {}, kReportsSteps},
    {IDC_TRAILING_LABEL, Label, L"浮动:", {152, 32, 18, 8}},
    {IDC_TRAILING, Edit, L"", {172, 29, 45, 13}},
    {IDC_TRAILING_SPIN, Spin, L"", {}, kReportsSteps},
    {IDOK, Button, L"确定", {143, 56, 35, 13}, kDefault},
    {IDCANCEL, Button, L"取消", {182, 56, 35, 13}},
};
}  // namespace Ids::RowEditor

namespace Ids::Drawing {
// The hidden IDC_DEFAULT_VOLUME shares its row with IDC_AUTO_STOP, so hiding it leaves no empty
// line. Both boxes that switch a confirmation off have kManualCheck, as on the order page.
constexpr ControlTemplate kControls[] = {
    {17346, Label, L"画线下单委托价", {7, 5, 0, 8}},
    {IDC_PRICE_TYPE, DropList, L"", {66, 3, 74, 12}},
    {17347, Label, L"画线下单有效期", {7, 22, 0, 8}},
    {IDC_VALIDITY, DropList, L"", {66, 20, 74, 12}},
    {IDC_AUTO_STOP, CheckBox, L"画线下单自动止损止盈", {7, 39, 96, 10}},
    {IDC_DEFAULT_VOLUME, CheckBox, L"画线下单使用默认下单手数", {120, 39, 112, 10}, kHidden},
    {17261, Label, L"自动确认：", {7, 56, 41, 8}},
    {IDC_ORDER_UNCONFIRMED, CheckBox, L"画线下单无需确认", {51, 55, 80, 10}, kManualCheck},
    {IDC_DRAG_UNCONFIRMED, CheckBox, L"持仓线拖动止损止盈线无需确认", {51, 69, 128, 10}, kManualCheck},
    {17341, Label, L"提示：", {7, 94, 0, 8}},
    {17342, Label, L"1.云条件单只保证触发不保证成交，而且实际成交价格可能会有1个或者更大的交易滑点。", {7, 107, 0, 8}},
    {17344, Label, L"2.软件关闭后，云条件单仍然有效。", {7, 120, 0, 8}},
    {17345, Label, L"3.云条件单处于暂停状态时，修改并确认后仍为暂停状态，需手动恢复运行。", {7, 133, 0, 8}},
};
}  // namespace Ids::Drawing

// The host lists no controls. At 454 by 340 it is larger than any page below, and a page 349 wide
// leaves 105 beside it. A new template also needs its declaration in Templates, because a
// qualified name can only define what has been declared.
const DialogTemplate Templates::kFutureHost = {17014, DialogKind::Child, 454, 340};
const DialogTemplate Templates::kFutureOrder = {17033, DialogKind::Child, 349, 325, Ids::FutureOrder::kControls};
const DialogTemplate Templates::kStop = {17023, DialogKind::Child, 349, 325, Ids::Stop::kControls};
const DialogTemplate Templates::kSplit = {17034, DialogKind::Child, 349, 325, Ids::Split::kControls};
const DialogTemplate Templates::kChase = {17035, DialogKind::Child, 349, 325, Ids::Chase::kControls};
const DialogTemplate Templates::kCancel = {17036, DialogKind::Child, 349, 325, Ids::Cancel::kControls};
// Smaller than the other pages: its width of 322 goes with the 320 of the list area in its table.
const DialogTemplate Templates::kDefaults = {17027, DialogKind::Child, 322, 305, Ids::Defaults::kControls};
// The only popup here, and so the only one given a title.
const DialogTemplate Templates::kRowEditor = {17028, DialogKind::Popup, 225, 75, Ids::RowEditor::kControls, L"修改"};
const DialogTemplate Templates::kDrawing = {17053, DialogKind::Child, 349, 325, Ids::Drawing::kControls};
