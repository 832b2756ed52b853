// The names in the parameter document that the service reads. A name that only one page knows stands
// with that page.
#pragma once

namespace Market {
// These names choose a section: OrderSectionOf and its fellows take a market name. kFutures also
// serves the two queries that have no market argument, GetNonTradingTimePreorderTip and
// GetPriceInputMode.
inline constexpr wchar_t kFutures[] = L"期货";
inline constexpr wchar_t kSecurities[] = L"证券";
inline constexpr wchar_t kGold[] = L"黄金";
inline constexpr wchar_t kForeign[] = L"外盘";
inline constexpr wchar_t kStockOptions[] = L"个股期权";
inline constexpr wchar_t kArbitrage[] = L"套利";
}  // namespace Market

// The sections that do not depend on a market; SectionNames.h has the others.
namespace Section {
// The literals here and below are the stored names themselves. With a changed literal, values
// saved under the old name are no longer found, and the queries answer with their fallbacks.
inline constexpr wchar_t kPublicOrder[] = L"公共参数交易下单设置";
inline constexpr wchar_t kSafety[] = L"公共参数交易安全设置";
inline constexpr wchar_t kDrawing[] = L"画线下单设置";
}  // namespace Section

namespace Key {

// This name stands under no section. GetConditionOrderUseQueuePrice asks the private option
// service for it first and this service after that.
inline constexpr wchar_t kQueuePriceAllowed[] = L"条件单/止损止盈单支持挂单价";

namespace PublicOrder {
inline constexpr wchar_t kInvalidDataTip[] = L"不合法数据提示";
inline constexpr wchar_t kAddToWatchList[] = L"买入后自动加入自选股";
inline constexpr wchar_t kSyncQuote[] = L"同步切换行情窗口中的合约";
inline constexpr wchar_t kConfirmFollowsButton[] = L"确认弹窗跟随下单键";
inline constexpr wchar_t kShowMainAfterLogin[] = L"交易登录后默认显示主交易界面";
}  // namespace PublicOrder

namespace Order {
// True means that the action goes without asking. These four names make up kWaivers in
// Queries.cpp, where their fallback is false; another switch of this kind belongs in that list
// too, or GetOrderSettingBool would answer true for it when nothing is stored.
inline constexpr wchar_t kNoConfirmation[] = L"下单无需确认";
inline constexpr wchar_t kCancelNoConfirmation[] = L"撤单无需确认";
inline constexpr wchar_t kModifyNoConfirmation[] = L"改单无需确认";
inline constexpr wchar_t kCloseAllNoConfirmation[] = L"全平无需确认";
inline constexpr wchar_t kShowTodayOrders[] = L"发出委托后显示当日委托";
inline constexpr wchar_t kResetOpen[] = L"平仓后恢复为开仓状态";
// This and kResetVolume fall back to true in their own queries, while kResetOpen falls back to
// false.
inline constexpr wchar_t kResetPrice[] = L"下单后将价格恢复为默认价格";
inline constexpr wchar_t kResetVolume[] = L"下单后将数量恢复为默认手数";
// The switch alone is not enough: GetAutoCancelCloseOverAvail also wants the order's offset flag
// to be 1, 2, y or z.
inline constexpr wchar_t kCancelCloseOverAvail[] = L"平仓数量超过可用时自动撤销已有平仓委托";
inline constexpr wchar_t kCancelSelfTrade[] = L"自动撤销导致自成交的反向委托";
inline constexpr wchar_t kShowOpenFee[] = L"下单板显示开仓手续费";
inline constexpr wchar_t kTradeReturnPopup[] = L"弹出成交回报提示框开关";
// Stored as the number of a character: 49 stands for '1', and GetHedgeType hands it out as the
// text "1". The two price types below are stored in the same way, their offsets as plain numbers.
inline constexpr wchar_t kHedgeType[] = L"投保类别";
inline constexpr wchar_t kBoardPriceType[] = L"下单板下单价格类型";
inline constexpr wchar_t kBoardPriceOffset[] = L"下单板下单价格调整价位";
inline constexpr wchar_t kHotKeyPriceType[] = L"快捷键下单价格类型";
inline constexpr wchar_t kHotKeyPriceOffset[] = L"快捷键下单价格调整价位";
// Stored as a number but read as a yes or no: values above 0 are yes.
inline constexpr wchar_t kReverseType[] = L"快捷反手选中类型";
inline constexpr wchar_t kProfitCurrency[] = L"盈亏计算使用的币种类型";
// Read from the futures section whatever market the order is for, as is kPriceInputMode.
inline constexpr wchar_t kOutsideHours[] = L"非交易时段下单是否提示转为预埋";
inline constexpr wchar_t kPriceInputMode[] = L"价格输入模式";
// A character code again. 'y' (121) and '2' (50) both read as 'y', and every other value as 'z'.
inline constexpr wchar_t kClosePriority[] = L"平仓优先级";
inline constexpr wchar_t kBuyPriceLimit[] = L"买入价大于最新价百分比";
inline constexpr wchar_t kSellPriceLimit[] = L"卖出价低于最新价百分比";
inline constexpr wchar_t kAmountLimit[] = L"单笔委托上限金额";
inline constexpr wchar_t kVolumeLimit[] = L"单笔委托上限数量";
}  // namespace Order

namespace Remind {
inline constexpr wchar_t kOutOfMoney[] = L"严重价外提醒开关";
// 1 compares the degree out of the money and 2 the premium rate, as OptionChecks.cpp numbers them.
inline constexpr wchar_t kOutOfMoneyType[] = L"严重价外提醒类型";
// A whole percentage, which the measured value must exceed before there is a warning.
inline constexpr wchar_t kOutOfMoneyPercent[] = L"严重价外提醒百分比";
// Limits the out-of-the-money warning to once a day for a contract and measure. The expiry warning
// does not look at it.
inline constexpr wchar_t kFirstOrderOfDay[] = L"当日首单提醒";
inline constexpr wchar_t kExpiry[] = L"到期提醒天数开关";
// The limit is included: with 7, a contract that has exactly 7 days left still brings the warning.
inline constexpr wchar_t kExpiryDays[] = L"到期提醒天数";
inline constexpr wchar_t kCostNotCovered[] = L"卖出平仓所得无法覆盖交易成本时发出提醒";
}  // namespace Remind

namespace Safety {
inline constexpr wchar_t kVerifyEachTrade[] = L"每次交易时校验密码";
inline constexpr wchar_t kProtectAccount[] = L"保护账号(用*号屏蔽账号)";
// Read apart from kProtectAccount, so a number here does not say that masking is on.
inline constexpr wchar_t kMaskDigits[] = L"屏蔽位数";
inline constexpr wchar_t kHideNameAndFunds[] = L"交易窗口最小化时隐藏账户信息栏姓名、资金";
inline constexpr wchar_t kHideAccountBar[] = L"交易窗口最小化时隐藏账户信息栏";
inline constexpr wchar_t kLockOnMinimize[] = L"交易最小化时锁定界面";
// The switch and the minutes are separate members with separate queries. A caller needs both,
// since minutes may be stored while the switch is off.
inline constexpr wchar_t kIdleLock[] = L"定时锁屏时间设置开关";
inline constexpr wchar_t kIdleMinutes[] = L"定时锁屏分钟数";
inline constexpr wchar_t kExitOnFailure[] = L"解锁失败退出交易";
inline constexpr wchar_t kAllowedFailures[] = L"解锁失败次数";
inline constexpr wchar_t kAutoShowLogin[] = L"自动弹出交易登录窗口";
}  // namespace Safety

namespace Cancel {
// GetAutoCancelSection hands out its section whole, so whoever receives it looks up the member by
// this name.
inline constexpr wchar_t kSeconds[] = L"自动撤单时间";
}  // namespace Cancel

namespace Chase {
// Two queries read this name from different sections, GetFutureAutoChaseSwitch and
// GetAutoChaseSwitch, so the two answers can differ.
inline constexpr wchar_t kEnabled[] = L"期货交易自动追单设置";  // so worded in every market
inline constexpr wchar_t kPriceType[] = L"自动追单价格类型";
inline constexpr wchar_t kTicks[] = L"自动追单调整价位数";
inline constexpr wchar_t kRepeats[] = L"自动追单最多重复追价次数";
inline constexpr wchar_t kSeconds[] = L"自动追单发出委托后仍未成交经过的时间";
}  // namespace Chase

namespace Split {
// Splitting has no typed query for single members; GetAutoSplitSection returns them together.
inline constexpr wchar_t kType[] = L"自动拆单类型";
inline constexpr wchar_t kRandomThreshold[] = L"随机拆单大于";
inline constexpr wchar_t kRandomLeast[] = L"随机拆单最少拆";
inline constexpr wchar_t kRandomMost[] = L"随机拆单最多拆";
inline constexpr wchar_t kRandomInterval[] = L"随机拆分发出指令分间隔频率";
inline constexpr wchar_t kFixedThreshold[] = L"固定拆单大于";
inline constexpr wchar_t kFixedVolume[] = L"固定拆单每次的手数";
inline constexpr wchar_t kFixedInterval[] = L"固定拆分发出指令分间隔频率";
}  // namespace Split

namespace Stop {
inline constexpr wchar_t kLossOrderPrice[] = L"触发止损时发出委托的价格类型";
inline constexpr wchar_t kProfitOrderPrice[] = L"触发止盈时发出委托的价格类型";
// A character code, with '3' (51) as the fallback in GetStopOrderDefaultValidity.
inline constexpr wchar_t kValidity[] = L"止损止盈的默认有效期";
}  // namespace Stop

// A section of default values has a member for each product, and these are its members in turn.
namespace Product {
inline constexpr wchar_t kOptionSuffix[] = L"期权";         // after the code of the underlying product
inline constexpr wchar_t kArbitrageSuffix[] = L"标准套利";  // after the name of an exchange
// The path is section, product, member. Where nothing is stored, GetDefaultOrderVolume answers 1
// lot for opening and 0 for closing.
inline constexpr wchar_t kOpenLots[] = L"默认开仓手数";
inline constexpr wchar_t kCloseLots[] = L"默认平仓手数";
inline constexpr wchar_t kBuy[] = L"买";
inline constexpr wchar_t kSell[] = L"卖";
inline constexpr wchar_t kTakeProfit[] = L"止盈价位";
inline constexpr wchar_t kStopLoss[] = L"止损价位";
inline constexpr wchar_t kTrailing[] = L"浮动";
}  // namespace Product

namespace Drawing {
inline constexpr wchar_t kDefaultVolume[] = L"画线下单使用默认手数";
}  // namespace Drawing

namespace TradeWindow {
inline constexpr wchar_t kHideInnerBoard[] = L"呼出下单板时是否自动隐藏交易窗口内的下单板";
}  // namespace TradeWindow

namespace PriceVolume {
// While this is on, GetDefaultPriceType answers '1' and does not read the two default prices
// below.
inline constexpr wchar_t kFollowQuote[] = L"自动跟盘";
inline constexpr wchar_t kBuyPrice[] = L"买入缺省价";
inline constexpr wchar_t kSellPrice[] = L"卖出缺省价";
inline constexpr wchar_t kVolumeUnit[] = L"委托数量单位";
// With type 0 the amount that belongs to it is ignored, even if one is stored; the same holds for
// the sell side.
inline constexpr wchar_t kBuyVolumeType[] = L"买入委托量类型";
inline constexpr wchar_t kBuyAmount[] = L"固定买入量金额";
inline constexpr wchar_t kSellVolumeType[] = L"卖出委托量类型";
inline constexpr wchar_t kSellAmount[] = L"固定卖出量金额";
}  // namespace PriceVolume

}  // namespace Key
