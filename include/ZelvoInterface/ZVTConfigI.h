#pragma once

#include <string>
#include <vector>

#include <json/value.h>

#include "ZelvoInterface/ServiceInterfaceI.h"
#include "ZelvoInterface/TradeRecords.h"
#include "ZelvoInterface/ZVTI.h"
#include "platform/Types.h"

namespace Zelvo::Interface {

// The trade-parameter service. Other components are compiled against the order of these operations, so
// a new one goes at the end.
//
// - Any thread may call, except where a comment says otherwise. A message box appears on the
//   user-interface thread, that of the QApplication, while the caller waits.
// - Without a QApplication, with no screen, or once the application has quit (from the end of its exec()
//   until an event loop runs again), no window appears and the call returns at once: every box answers as
//   refused, so a check that has to ask answers false, and the settings window is not shown.
// - The settings window and the boxes are top-level widgets without a Qt parent, application-modal and
//   centred over their owner when it is visible: the window whose handle the call passes, for the settings
//   window the host's main window.
// - A `market` is one of 期货, 证券, 黄金, 外盘, 个股期权 and 套利.
// - A setting is looked for in the user's document, then in the host's private options, then in the
//   installation's defaults, over which `Start` has laid the private options (OptionServices.h). A value of
//   the wrong kind counts as missing. The value in [brackets] is the answer when the setting is nowhere.
// - A "code" is a character in an int, as '1' for 对手价. Unnamed arguments are not read.
// - Nothing throws for what a document holds. An operation that needs a service which the host lacks
//   throws Utility::NullHandleException.
class ZVTConfigI : public virtual ServiceInterfaceI, public virtual ZVTI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.ZVTConfig";
    // The host's menu command that opens the settings window through ZVTI::OnMessage: the second field of
    // HostMessage::command, as in "menu-701".
    static constexpr int kSettingsMenuCommand = 701;

    // Member names, from the top of the document down.
    using Path = std::vector<std::wstring>;

    // Whether the user's document has the path.
    virtual bool HasOption(const Path& path) = 0;

    // Each setter saves the user's document before it returns, with the value as it is given for its change.
    // False means either that the value was refused and nothing changed, or that the save failed: then the
    // value is in effect all the same and goes out with the next save. A value that could not be read back
    // from a file is refused: an infinity, a NaN, a text or a member name that is no UTF-8, a document
    // nested past 1000 levels, or a change that would make the copy as written larger than 64 MiB. While the
    // host has no UserMgrSvcI nothing is written: a setter answers true for a value that it takes, which is in
    // effect in this process alone. A save may wait 10 s for another process's; no getter waits for a save. How
    // saves of several processes meet: docs/embedding.md, "The user's document".

    // Replaces a value of any kind and makes missing levels; a null level becomes an object. Refuses an
    // empty path, and one that leads through anything else than an object or a null.
    virtual bool SetOptionValue(const Path& path, const Json::Value& value) = 0;
    // These two replace an integer, a boolean or a string only by its like, and put none of the three in
    // place of something else; a number that is no 32-bit integer they do not replace at all. A missing key
    // takes any value.
    virtual bool SetSectionValue(const std::wstring& section, const std::wstring& key, const Json::Value& value) = 0;
    virtual bool SetKeyValue(const std::wstring& key, const Json::Value& value) = 0;

    // Each getter answers false when it finds nothing, and leaves `value` as it was, unless the host's
    // private options wrote to it while they were asked. The Option forms see only the user's document and
    // convert what they find, answering false for what does not convert. The Section and Key forms go
    // through the three layers, starting at the second when `preferUser` is false.
    virtual bool GetOptionInt(const Path& path, int& value, bool) = 0;
    virtual bool GetSectionInt(const std::wstring& section, const std::wstring& key, int& value, bool preferUser) = 0;
    virtual bool GetKeyInt(const std::wstring& key, int& value, bool preferUser) = 0;
    virtual bool GetOptionBool(const Path& path, bool& value, bool) = 0;
    virtual bool GetSectionBool(const std::wstring& section, const std::wstring& key, bool& value, bool preferUser) = 0;
    virtual bool GetKeyBool(const std::wstring& key, bool& value, bool preferUser) = 0;
    virtual bool GetOptionValue(const Path& path, Json::Value& value, bool) = 0;
    // These two find only objects and arrays. For GetKeyValue the empty key is the whole document.
    virtual bool GetSectionValue(const std::wstring& section, const std::wstring& key, Json::Value& value,
                                 bool preferUser) = 0;
    virtual bool GetKeyValue(const std::wstring& key, Json::Value& value, bool preferUser) = 0;
    virtual bool GetOptionString(const Path& path, std::wstring& value, bool) = 0;
    virtual bool GetSectionString(const std::wstring& section, const std::wstring& key, std::wstring& value,
                                  bool preferUser) = 0;
    virtual bool GetKeyString(const std::wstring& key, std::wstring& value, bool preferUser) = 0;
    // A copy of the user's document.
    virtual Json::Value GetAllOptions() = 0;

    // Runs the settings window until the user leaves it, over UIFrameI::GetMainWnd or, when that is 0, the
    // window posted as kMsgMainWindow. Only on the user-interface thread.
    virtual void ShowConfigDialog() = 0;

    // Call after sending an order: has the host turn to `functionItem` if the user wants to see today's orders.
    virtual void NotifyMenuChangeAfterOrder(const std::wstring& market, int functionItem,
                                            const AccountContext& context) = 0;
    // Call before sending an order; true when it may go. Whatever `market` is, it lets the order go at once when
    // "下单无需确认" of the order section of the market of `context` (docs/embedding.md) is on, a switch found
    // nowhere being off, and neither `orderParams` nor `force` asks for a confirmation. Otherwise it answers false
    // without a box for a `market` that is none of the six, as "Futures" or "期货 ", and logs the market as given;
    // it answers true without a box for 黄金 and 套利, which have no confirmation; and for the other four it checks
    // the securities limits, gives the option warnings and has the order confirmed.
    // Throws Json::LogicError when a tag that is to be shown holds an array or an object.
    virtual bool InsertOrderFrontConfigWork(const std::wstring& market, const AccountContext& context,
                                            const HostOrderRecord& order, const OrderAutoParams& orderParams,
                                            HWND parent, bool force) = 0;
    // Asks the user to agree to `text` and to the automatic functions of `orderParams`; `label` is for the
    // log. `options` may hold "Deci" (decimals of the stop distances), and "EnableSplitOrderTip" and
    // "EnableStopProfitLossTip" for a general line in place of the detailed one.
    virtual bool ConfirmWithTips(const std::wstring& label, const std::wstring& text,
                                 const OrderAutoParams& orderParams, const Json::Value& options, HWND parent) = 0;

    // Whether an opened contract is added to the watch list [false].
    virtual bool GetAutoAddWatchListAfterBuy() = 0;
    // Whether invalid input is pointed out [false].
    virtual bool GetInvalidDataTip() = 0;
    // Whether the quote window follows the order board's contract [false].
    virtual bool GetSyncQuoteContract() = 0;
    // The section of the market's order settings; empty when it has none.
    virtual std::wstring GetOrderSectionName(const std::wstring& market) = 0;
    // Call after buying: adds the contract to the watch list if the user wants that. `contract` may have
    // either form; ZVTEngineI::AddToWatchList gets {"54", "63"}.
    virtual void AddToWatchListAfterBuy(const AccountContext& context, const ContractKey& contract) = 0;
    // Whether today's orders are shown after one is sent [false].
    virtual bool GetShowTodayOrdersAfterSend(const std::wstring& market) = 0;
    // A switch, such as "撤单无需确认", of the order section of the market that ZVTEngineI::GetMarketIndex gives
    // for `context` [true; false for the waivers 下单无需确认, 撤单无需确认, 改单无需确认 and 全平无需确认].
    virtual bool GetOrderSettingBool(const AccountContext& context, const std::wstring& key) = 0;
    // Whether the board returns to opening after a closing order [false].
    virtual bool GetResetOpenAfterClose(const std::wstring& market) = 0;
    // Whether `order` closes a position and pending closes in its way are to be cancelled [false].
    virtual bool GetAutoCancelCloseOverAvail(const std::wstring& market, const HostOrderRecord& order) = 0;
    // Whether the board returns to the default price, and to the default lots, after an order [true].
    virtual bool GetResetPriceAfterOrder(const std::wstring& market) = 0;
    virtual bool GetResetVolumeAfterOrder(const std::wstring& market) = 0;

    // Whether to warn of an option that is far out of the money [false].
    virtual bool GetDeepOutOfMoneyRemind(const std::wstring& market) = 0;
    // What that is judged by: 1 虚值度, 2 溢价率 [0].
    virtual int GetDeepOutOfMoneyRemindType(const std::wstring& market) = 0;
    // The percentage above which to warn [10].
    virtual int GetDeepOutOfMoneyRemindPercent(const std::wstring& market) = 0;
    // Whether to warn only at the day's first order of a contract [true].
    virtual bool GetFirstOrderOfDayRemind(const std::wstring& market) = 0;
    // Whether the warning `kind` is still to be given for the contract on this UTC day, and noting that it was.
    virtual bool IsContractVirtualTipDueToday(const std::wstring& kind, const std::wstring& contractCode,
                                              const AccountContext& context) = 0;
    virtual void SetContractVirtualTipShownToday(const std::wstring& kind, const std::wstring& contractCode,
                                                 const AccountContext& context) = 0;
    // Whether to warn of an option's expiry [false], and from how many days before it [7].
    virtual bool GetExpireRemindSwitch(const std::wstring& market) = 0;
    virtual int GetExpireRemindDays(const std::wstring& market) = 0;
    // Whether to warn when a closing sale does not cover its cost [false].
    virtual bool GetCostNotCoveredRemind(const std::wstring& market) = 0;

    // The lots to open [1] or to close [0] for the contract's product (or, for a standard arbitrage
    // contract, its exchange), from the user's document alone. `contract` may have either form.
    virtual int GetDefaultOrderVolume(const std::wstring& market, const ContractKey& contract, bool open) = 0;
    // The default hedge flag, as a text of one character ["1"].
    virtual std::wstring GetHedgeType(const std::wstring& market) = 0;
    // Whether the board shows the opening fee [false]. The user's document has no say in it.
    virtual bool GetShowOpenFeeOnBoard(const std::wstring& market) = 0;
    // The same as GetExpireRemindDays.
    virtual int GetExpireRemindDays2(const std::wstring& market) = 0;
    // Whether a trade report is shown in a box [false].
    virtual bool GetTradeReturnPopup(const std::wstring& market) = 0;
    // The code of a stop order's validity: '3' for the day, '5' until triggered ['3'].
    virtual int GetStopOrderDefaultValidity(const std::wstring& market) = 0;
    // Keeps its place for those who were compiled against it.
    virtual bool AlwaysFalse() = 0;
    // Whether opposite orders that would trade with one's own are cancelled [false].
    virtual bool GetAutoCancelSelfTrade(const std::wstring& market) = 0;
    // The board's price type, as a text of one character ["1"], and the ticks added to that price [0].
    virtual std::wstring GetBoardPriceType(const std::wstring& market) = 0;
    virtual int GetBoardPriceOffset(const std::wstring& market) = 0;
    // The same two for quick orders.
    virtual std::wstring GetHotKeyPriceType(const std::wstring& market) = 0;
    virtual int GetHotKeyPriceOffset(const std::wstring& market) = 0;
    // Whether reversing opens the new position before it closes the old one [false].
    virtual bool GetQuickReverseType(const std::wstring& market) = 0;
    // The sections of the market's stop settings and of its default values; empty when it has none.
    virtual std::wstring GetStopSectionName(const std::wstring& market) = 0;
    virtual std::wstring GetCommonSectionName(const std::wstring& market) = 0;

    // Writes the record "PositionStop" for an order in `direction` ("0" buy, "1" sell); true when a stop
    // applies. Stops that `params` already holds ("AbsoluteStopLoss" with "StopLossPrice" and "FlowPrice",
    // "AbsoluteStopProfit" with "StopProfitPrice" and "Fallback") go before the product's distances. The price
    // tick, "MiniPriceTick" and the step of a trailing stop, is the order's "245", or 1 without it. For an
    // unknown contract nothing is written.
    virtual bool GetPositionStopParam(const AccountContext& context, const std::wstring& market,
                                      OrderAutoParams& params, const HostOrderRecord& order,
                                      const std::wstring& direction) = 0;
    // The whole section of automatic split [null].
    virtual Json::Value GetAutoSplitSection(const std::wstring& market) = 0;
    // The chase switch among the personal settings of futures [false].
    virtual bool GetFutureAutoChaseSwitch(const std::wstring& market, int, int) = 0;
    // The whole section of automatic chase [null], and the chase switch in it [false].
    virtual Json::Value GetAutoChaseSection(const std::wstring& market) = 0;
    virtual bool GetAutoChaseSwitch(const std::wstring& market, int, int) = 0;
    // The whole section of automatic cancel [null].
    virtual Json::Value GetAutoCancelSection(const std::wstring& market) = 0;
    // Whether automatic cancel is on for `scene` ("下单板下单", "快捷下单") [false]; if so it writes "CancelOrder".
    virtual bool GetAutoCancelOrder(const std::wstring& market, OrderAutoParams& params, const std::wstring& scene) = 0;
    // These write the records "SplitOrder", "Reorder" and "CancelOrder" whether or not the function is on.
    // Times in them are milliseconds.
    virtual void GetSplitOrderParam(const std::wstring& market, OrderAutoParams& params) = 0;
    virtual void GetReorderParam(const std::wstring& market, OrderAutoParams& params) = 0;
    virtual void GetCancelOrderParam(const std::wstring& market, OrderAutoParams& params) = 0;
    // 'y' to close today's positions first, 'z' to close older ones first ['y'].
    virtual int GetClosePriority(const std::wstring& market) = 0;
    // Whether an order outside trading hours waits for the opening: '0' ask, '1' never, '2' always ['0'].
    virtual int GetNonTradingTimePreorderTip() = 0;

    // Whether the price of a securities order follows the quote [false].
    virtual bool GetAutoFollowQuote(const std::wstring& market) = 0;
    // The code of the default price for `side`, where '0' is a buy and anything else a sell ['1'].
    virtual int GetDefaultPriceType(const std::wstring& market, int side) = 0;
    // The unit in which volumes are entered [0].
    virtual int GetVolumeUnit(const std::wstring& market) = 0;
    // The fixed amount of an order on `side`; empty when it is not fixed.
    virtual std::wstring GetFixedOrderAmount(const std::wstring& market, int side) = 0;
    // Each holds the order against one limit, and answers false after a warning. A missing limit passes.
    virtual bool CheckBuyPrice(const std::wstring& market, double price, double lastPrice) = 0;
    virtual bool CheckSellPrice(const std::wstring& market, double price, double lastPrice) = 0;
    virtual bool CheckOrderAmount(const std::wstring& market, const HostOrderRecord& order) = 0;
    virtual bool CheckOrderVolume(const std::wstring& market, const HostOrderRecord& order) = 0;
    // The code of the currency that profit and loss are counted in ['0'].
    virtual int GetProfitCurrencyType(const std::wstring& market) = 0;

    // After how many idle minutes trading is locked [0], and whether it is [false].
    virtual int GetLockScreenMinutes(int, int) = 0;
    virtual bool GetLockScreenSwitch(int, int) = 0;
    // Whether too many wrong passwords end trading [false], and how many are allowed [5].
    virtual bool GetExitOnUnlockFailure(int) = 0;
    virtual int GetUnlockFailureCount(int) = 0;
    // Whether minimising locks trading, hides the name and the funds, and hides the account bar [false].
    virtual bool GetLockOnMinimize(int) = 0;
    virtual bool GetHideNameFundsOnMinimize(int) = 0;
    virtual bool GetHideAccountBarOnMinimize(int) = 0;
    // How many digits of the account number are masked [0], and whether they are [false].
    virtual int GetMaskDigits(int) = 0;
    virtual bool GetProtectAccount(int) = 0;
    // Whether the login window opens by itself [false].
    virtual bool GetAutoShowLoginWindow(int) = 0;
    // Whether the main trading window is shown after login [false].
    virtual bool GetShowMainTradeAfterLogin(int) = 0;
    // Whether the pop-up order board hides the one in the trading window [false].
    virtual bool GetHideInnerBoardOnPopup(const std::wstring& market, int) = 0;
    // Whether the password is asked for at every trade [false].
    virtual bool GetVerifyPasswordEachTrade(int) = 0;

    // A right of the quote account, counted from 1. One below 1 or beyond the host's list is off and cannot
    // be set.
    virtual bool GetQuoteRightBit(int right) = 0;
    // An `on` of 1 sets it, any other value clears it.
    virtual void SetQuoteRightBit(int right, int on) = 0;
    // Whether the user may use arbitrage functions; if not, a box has told the user why.
    virtual bool CheckArbitrageFunctionAllowed(int) = 0;
    // Whether drawing-line orders use the default lots [false].
    virtual bool GetDrawingOrderDefaultVolume() = 0;
    // Whether the contract, in either form, is an arbitrage contract that its exchange does not list as one.
    virtual bool IsNonStandardArbitrageContract(const ContractKey& contract) = 0;
    // Whether the confirmation appears at the order button [false].
    virtual bool GetConfirmFollowsOrderButton() = 0;
    // 0 for the usual input of prices, 1 for quick changes [0].
    virtual int GetPriceInputMode() = 0;
    // Whether condition and stop orders may use 挂单价 [false]. Here the private options go before the user.
    virtual bool GetConditionOrderUseQueuePrice() = 0;
};

}  // namespace Zelvo::Interface
