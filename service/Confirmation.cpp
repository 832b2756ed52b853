// Showing and logging confirmations. ConfirmationText.cpp and Tips.cpp decide what they say.
#include "service/Confirmation.h"

#include <algorithm>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/JsonText.h"
#include "controls/MessageBox.h"
#include "kernel/Getters.h"
#include "kernel/Paragraphs.h"
#include "service/ConfirmationText.h"
#include "service/Keys.h"
#include "service/OrderRecord.h"
#include "service/Tips.h"
#include "service/ZVTConfigInterface.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

constexpr int kNetPosition = '3';

// How a confirmation is shown. The icon is for the rich box alone; the plain one has a question
// mark of its own.
struct Presentation {
    bool logged;
    bool alwaysRich;  // otherwise a single paragraph gets the plain box with yes and no
    unsigned richIcon = MB_ICONINFORMATION;
};

struct MarketConfirmation {
    std::wstring_view market;
    OrderText (*describe)(const HostOrderRecord&, const ContractFacts&);
    Presentation presentation;
};

// A market without a row here is confirmed without a box. The function describes the order, except
// for a net position in futures, which keeps its row's presentation but gets another text.
constexpr MarketConfirmation kMarkets[] = {
    {Market::kFutures, DescribeFuturesOrder, {.logged = true, .alwaysRich = false}},
    {Market::kForeign, DescribeForeignOrder, {.logged = false, .alwaysRich = false}},
    {Market::kSecurities, DescribeSecuritiesOrder, {.logged = false, .alwaysRich = true}},
    {Market::kStockOptions, DescribeStockOptionOrder, {.logged = true, .alwaysRich = true}},
};

// Needs at least one paragraph, as the plain box shows the text of the first. A futures order
// without tips gets the plain box, one with a tip the rich one. The log entry is written before
// the box opens, so it holds the question and not the answer.
bool Show(const std::wstring& label, const Json::Value& paragraphs, const Presentation& presentation, HWND parent)
{
    const bool rich = presentation.alwaysRich || paragraphs.size() > 1;
    const std::wstring text = rich ? JsonToCompactText(paragraphs) : JsonGetString(paragraphs[0], L"text");
    if (const auto log = GetLogSvc(); log && presentation.logged)
        log->WriteOperationLog(Zelvo::Interface::kLogOrder, Json::nullValue, L"弹框确认 - " + label, text, kLogModule);

    // The two boxes agree with different codes, IDOK and IDYES; any other result counts as a no.
    if (rich)
        return ZVUI_MsgBoxWithScrollBar_Var(parent, paragraphs, kNoticeCaption, presentation.richIcon | MB_OKCANCEL) ==
               IDOK;
    return ZVUI_MsgBoxWithScrollBar_Str(parent, text, kNoticeCaption, 0, MB_TOPMOST | MB_ICONQUESTION | MB_YESNO) ==
           IDYES;
}

// `decimals` stays unset where the contract has no index, there is no quote, or the quote's number
// of decimals is negative.
ContractFacts LookUpContract(const AccountContext& context, const HostOrderRecord& order)
{
    const auto contracts = GetZVTContractSvc();
    const ContractKey contract = ContractKeyOf(order);
    ContractFacts facts;
    if (const int index = contracts->GetContractData(context, contract).index; index >= 0) {
        if (const auto quote = GetBaseQuoteDataSvc()->GetQuote(index); quote && quote->priceDecimals >= 0)
            facts.decimals = quote->priceDecimals;
    }
    facts.showsProtectionPrice = HasProtectionPrice(order) && contracts->IsCloseTodaySeparate(contract);
    return facts;
}

// The order's own paragraphs come first, in its colour, then the tips. "Deci" is left out of the
// options when the decimals are not known, so that no made-up number is passed on.
Json::Value ToParagraphs(const OrderText& text, const OrderAutoParams& orderParams, const ContractFacts& facts)
{
    const auto style = ParagraphStyle::FromTheme();
    Json::Value paragraphs;
    for (const std::wstring& paragraph : text.paragraphs)
        paragraphs.append(style.Make(paragraph, text.color));

    TipOptions options;
    if (facts.decimals)
        options["Deci"] = *facts.decimals;
    for (const AutoFunctionTip& tip : BuildAutoFunctionTips(orderParams, options)) {
        // Stop tips are dropped where the description does not allow them; other kinds pass.
        if (text.allowsStopTip || tip["Type"] != kStopTipType)
            paragraphs.append(tip);
    }
    return paragraphs;
}

}  // namespace

// Two cases end without a box, with opposite answers: a market that has no row gives true, and a
// description without paragraphs gives false, as there is nothing to agree to.
bool ConfirmInsertOrder(const AccountContext& context, const std::wstring& market, const HostOrderRecord& order,
                        const OrderAutoParams& orderParams, HWND parent)
{
    const ContractFacts facts = LookUpContract(context, order);
    const auto* own = std::ranges::find(kMarkets, market, &MarketConfirmation::market);
    if (own == std::end(kMarkets))
        return true;

    // The engine is queried only for a net position, whose description needs its answer.
    const bool isNet = market == Market::kFutures && TagCode(order, Tag::kOffset) == kNetPosition;
    const OrderText text =
        isNet ? DescribeNetPositionOrder(order, facts, GetZVTEngineSvc()->Query(context, order, Json::nullValue))
              : own->describe(order, facts);
    return !text.paragraphs.empty() && Show(market, ToParagraphs(text, orderParams, facts), own->presentation, parent);
}

// Confirms a text that the caller supplies. Stop tips are not filtered out here, and with no tips
// at all the box is the plain one.
bool ZVTConfigInterface::ConfirmWithTips(const std::wstring& label, const std::wstring& text,
                                         const OrderAutoParams& orderParams, const Json::Value& options, HWND parent)
{
    Json::Value paragraphs;
    paragraphs.append(ParagraphStyle::Standard().Make(text));
    for (const AutoFunctionTip& tip : BuildAutoFunctionTips(orderParams, options))
        paragraphs.append(tip);
    return Show(label, paragraphs, {.logged = true, .alwaysRich = false, .richIcon = MB_ICONQUESTION}, parent);
}
