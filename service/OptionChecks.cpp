// The warnings before an order that opens a position in an option, and the record of having given them.
#include "ZelvoUtility/Date.h"
#include "ZelvoUtility/Text.h"
#include "controls/DryRun.h"
#include "controls/MessageBox.h"
#include "kernel/Getters.h"
#include "kernel/Paragraphs.h"
#include "service/OrderRecord.h"
#include "service/ZVTConfigInterface.h"

using namespace Zelvo::Interface;
using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

constexpr wchar_t kProfileSection[] = L"ContractVirtualTip";
// Counts the terminating null, so a text has at most 259 characters.
constexpr int kProfileTextSize = 260;
constexpr int kProfileStore = 4;
constexpr int kProfileWriteMode = 2;

// The values that GetDeepOutOfMoneyRemindType returns. Its fallback, 0, is neither of them.
enum OutOfMoneyMeasure : int { kByDegree = 1, kByPremiumRate = 2 };

// The code comes first: code "X1" and kind "溢价率" give "X1|溢价率". Reader and writer must both build
// the key here, so that a long one is cut at the same place.
std::wstring ProfileKey(const std::wstring& kind, const std::wstring& contractCode)
{
    return FormatString(L"%s|%s", contractCode, kind).substr(0, kProfileTextSize - 1);
}

// Anything but OK counts as no, closing the box included.
bool AskToGoOn(HWND parent, const std::wstring& warning)
{
    Json::Value paragraphs;
    paragraphs.append(ParagraphStyle::Standard().Make(warning));
    return ZVUI_MsgBoxEx(parent, paragraphs, kNoticeCaption, MB_OKCANCEL, {}) == IDOK;
}

}  // namespace

// Gathers what both checks need for one order. It holds references to the caller's arguments and
// to the options service, so it must not outlive the CheckOptionConfirm call that builds it.
struct ZVTConfigInterface::OptionOrder {
    const std::wstring& market;
    const AccountContext& context;
    HWND parent;
    std::wstring code;
    ContractData contract;
    OptionsDataSvcI& facts;
};

// Due means that the stored date is not today's. A tip never given reads as the empty default,
// which equals no date, and is due. The date must come from the same clock and format as in
// SetContractVirtualTipShownToday.
bool ZVTConfigInterface::IsContractVirtualTipDueToday(const std::wstring& kind, const std::wstring& contractCode,
                                                      const AccountContext& context)
{
    wchar_t lastShown[kProfileTextSize] = {};
    GetZVTEngineSvc()->ReadProfileString(kProfileSection, ProfileKey(kind, contractCode), L"", lastShown,
                                         kProfileTextSize, kProfileStore, context);
    return lastShown != FormatDate(GetUtcDate());
}

void ZVTConfigInterface::SetContractVirtualTipShownToday(const std::wstring& kind, const std::wstring& contractCode,
                                                         const AccountContext& context)
{
    // In a dry run nothing is recorded, so the tip stays due.
    if (DryRun::Refuses(L"setter", L"SetContractVirtualTipShownToday"))
        return;
    GetZVTEngineSvc()->WriteProfileString(kProfileSection, ProfileKey(kind, contractCode), FormatDate(GetUtcDate()),
                                          kProfileStore, kProfileWriteMode, context);
}

bool ZVTConfigInterface::CheckOptionConfirm(const std::wstring& market, const AccountContext& context,
                                            const HostOrderRecord& order, HWND parent)
{
    const ContractData contract = GetZVTContractSvc()->GetContractData(context, ContractKeyOf(order));
    const auto facts = GetOptionsDataSvc();
    // The flag is compared with the character '0', not the number 0. An order without an offset
    // tag reads as 0 and passes unasked, like one that closes.
    if (!facts || !facts->IsOptionContract(contract) || TagCode(order, Tag::kOffset) != '0')
        return true;
    const OptionOrder option = {market, context, parent, TagTextOr(order, Tag::kContract), contract, *facts};
    // Declining the first warning settles the matter: && then skips the expiry check, and the
    // order is refused with one question.
    return ConfirmOutOfMoney(option) && ConfirmExpiry(option);
}

bool ZVTConfigInterface::ConfirmOutOfMoney(const OptionOrder& order)
{
    if (!GetDeepOutOfMoneyRemind(order.market))
        return true;

    double value = 0;
    std::wstring kind;
    if (const int measure = GetDeepOutOfMoneyRemindType(order.market); measure == kByDegree) {
        kind = L"虚值度";
        order.facts.GetOutOfMoneyDegree(order.contract, value);
    } else if (measure == kByPremiumRate) {
        kind = L"溢价率";
        order.facts.GetPremiumRate(order.contract, value);
    }
    // This comes before the threshold test, so a contract already warned of today passes however
    // far its value has moved. The degree and the premium rate are recorded apart, and changing
    // the measure makes a warning due again.
    if (GetFirstOrderOfDayRemind(order.market) && !IsContractVirtualTipDueToday(kind, order.code, order.context))
        return true;
    const int threshold = GetDeepOutOfMoneyRemindPercent(order.market);
    // Only a value above the threshold warns: with 10, a value of 10.00 passes and 10.01 asks.
    // Written with the negation, the test also lets a NaN pass.
    if (!(value > threshold))
        return true;

    // A warning that is declined has been given too.
    SetContractVirtualTipShownToday(kind, order.code, order.context);
    return AskToGoOn(order.parent, FormatString(L"%s 合约的%s（%.2f%%）大于设定值（%d%%），是否继续下单？", order.code,
                                                kind, value, threshold));
}

bool ZVTConfigInterface::ConfirmExpiry(const OptionOrder& order)
{
    DateRecord expiry;
    if (!GetExpireRemindSwitch(order.market) || !order.facts.GetOptionData(order.contract, expiry))
        return true;
    // The days are counted from the local date, unlike the record of tips, which goes by
    // GetUtcDate.
    const int daysLeft = order.facts.GetDaysBetween(GetLocalDate(), expiry);
    // With a setting of 7, 8 days left pass and 7 days left ask.
    if (GetExpireRemindDays(order.market) < daysLeft)
        return true;

    // Recorded for others to see; this warning itself comes with every order.
    SetContractVirtualTipShownToday(L"到期提醒", order.code, order.context);
    return AskToGoOn(order.parent, FormatString(L"%s 合约将在 %d 天后到期，是否继续下单？", order.code, daysLeft));
}
