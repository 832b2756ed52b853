/*
 * Asks a config service its questions for one market and gathers the answers in a single JSON
 * object, so that a caller can compare them as a whole. TypedAnswers takes the getters that need
 * no order, and AllAnswers starts from its result and adds sections, answers that depend on the
 * order, and one object for each side of a trade. Both rely on the ASK macro, which expects locals
 * named answers and service.
 */
#include "support/AllAnswers.h"

#include "ZelvoUtility/JsonHelpers.h"

using Zelvo::Interface::ZVTConfigI;
using Zelvo::Utility::JsonString;

namespace {

template <class T>
Json::Value ToJson(const T& answer)
{
    // A std::wstring has no conversion to Json::Value and needs JsonString. The test must be if
    // constexpr: with a plain if, the other return would also have to compile for strings.
    if constexpr (std::is_same_v<T, std::wstring>)
        return JsonString(answer);
    else
        return answer;
}

}  // namespace

// The arguments come with their own parentheses, which keep their commas from splitting the macro
// call. ASK(GetLockScreenMinutes, (0, 0)) calls service.GetLockScreenMinutes(0, 0) and stores the
// result under "GetLockScreenMinutes". The getter's name is the key, so asking one twice with
// other arguments would overwrite the first answer.
#define ASK(operation, arguments) answers[#operation] = ToJson(service.operation arguments)  // NOLINT(*-parentheses)

Json::Value TypedAnswers(ZVTConfigI& service, const std::wstring& market)
{
    Json::Value answers;
    ASK(GetAutoAddWatchListAfterBuy, ());
    ASK(GetInvalidDataTip, ());
    ASK(GetSyncQuoteContract, ());
    ASK(GetShowTodayOrdersAfterSend, (market));
    ASK(GetResetOpenAfterClose, (market));
    ASK(GetResetPriceAfterOrder, (market));
    ASK(GetResetVolumeAfterOrder, (market));
    ASK(GetDeepOutOfMoneyRemind, (market));
    ASK(GetDeepOutOfMoneyRemindType, (market));
    ASK(GetDeepOutOfMoneyRemindPercent, (market));
    ASK(GetFirstOrderOfDayRemind, (market));
    ASK(GetExpireRemindSwitch, (market));
    ASK(GetExpireRemindDays, (market));
    ASK(GetCostNotCoveredRemind, (market));
    ASK(GetHedgeType, (market));
    ASK(GetShowOpenFeeOnBoard, (market));
    ASK(GetExpireRemindDays2, (market));
    ASK(GetTradeReturnPopup, (market));
    ASK(GetStopOrderDefaultValidity, (market));
    ASK(GetAutoCancelSelfTrade, (market));
    ASK(GetBoardPriceType, (market));
    ASK(GetBoardPriceOffset, (market));
    ASK(GetHotKeyPriceType, (market));
    ASK(GetHotKeyPriceOffset, (market));
    ASK(GetQuickReverseType, (market));
    ASK(GetFutureAutoChaseSwitch, (market, 0, 0));
    ASK(GetAutoChaseSwitch, (market, 0, 0));
    ASK(GetClosePriority, (market));
    ASK(GetNonTradingTimePreorderTip, ());
    ASK(GetAutoFollowQuote, (market));
    ASK(GetVolumeUnit, (market));
    ASK(GetProfitCurrencyType, (market));
    ASK(GetLockScreenMinutes, (0, 0));
    ASK(GetLockScreenSwitch, (0, 0));
    ASK(GetExitOnUnlockFailure, (0));
    ASK(GetUnlockFailureCount, (0));
    ASK(GetLockOnMinimize, (0));
    ASK(GetHideNameFundsOnMinimize, (0));
    ASK(GetHideAccountBarOnMinimize, (0));
    ASK(GetMaskDigits, (0));
    ASK(GetProtectAccount, (0));
    ASK(GetAutoShowLoginWindow, (0));
    ASK(GetShowMainTradeAfterLogin, (0));
    ASK(GetHideInnerBoardOnPopup, (market, 0));
    ASK(GetVerifyPasswordEachTrade, (0));
    ASK(GetDrawingOrderDefaultVolume, ());
    ASK(GetConfirmFollowsOrderButton, ());
    ASK(GetPriceInputMode, ());
    ASK(GetConditionOrderUseQueuePrice, ());
    return answers;
}

Json::Value AllAnswers(ZVTConfigI& service, const std::wstring& market, const Json::Value& order)
{
    Json::Value answers = TypedAnswers(service, market);
    ASK(GetAutoSplitSection, (market));
    ASK(GetAutoChaseSection, (market));
    ASK(GetAutoCancelSection, (market));
    ASK(GetAutoCancelCloseOverAvail, (market, order));
    ASK(GetOrderSettingBool, ({}, L"下单无需确认"));
    for (const bool buying : {true, false}) {
        // The reference stays valid while members are added, since Json::Value keeps them in a
        // map.
        Json::Value& side = answers[buying ? "buy" : "sell"];
        side["lots"] = service.GetDefaultOrderVolume(market, order, buying);
        // The side is passed in three forms: as a bool, as the characters '0' for buying and '1'
        // for selling, and as strings of the same digits for the stops.
        side["priceType"] = service.GetDefaultPriceType(market, buying ? '0' : '1');
        side["amount"] = JsonString(service.GetFixedOrderAmount(market, buying ? '0' : '1'));
        // Each side tries only one of the two order sources, so the pair of rounds covers both
        // sources but not each combination.
        side["cancels"] = service.GetAutoCancelOrder(market, side["records"], buying ? L"下单板下单" : L"快捷下单");
        side["stops"] = service.GetPositionStopParam({}, market, side["records"], order, buying ? L"0" : L"1");
        // These three results are dropped, so the calls can show in the answers only through
        // side["records"], the element that the two calls above receive as well. Changing the
        // order of the five may therefore change what is gathered.
        service.GetCancelOrderParam(market, side["records"]);
        service.GetReorderParam(market, side["records"]);
        service.GetSplitOrderParam(market, side["records"]);
    }
    return answers;
}
