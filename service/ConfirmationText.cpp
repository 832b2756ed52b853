/*
 * Words an order for the user to confirm: record fields are looked up by tag, codes become Chinese
 * text, and the result is one or more paragraphs with a colour and a flag for the stop tip. One
 * function serves each kind of order, and they share the small helpers above them. Wherever a
 * price is shown it takes one path: the figure is formatted, either it or the price type's name is
 * chosen, and a time and volume condition is appended. No state is kept between calls, so their
 * order does not matter.
 */
#include "service/ConfirmationText.h"

#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "service/OrderRecord.h"
#include "service/TradeCodes.h"

using namespace Zelvo::Utility;
using Zelvo::Interface::HostOrderRecord;

namespace {

// Red for buying and green for selling, as is usual on mainland Chinese markets. Only securities
// orders use them; the others keep the default colour 0.
constexpr COLORREF kBuyColor = RGB(0xF4, 0x2C, 0x2C);
constexpr COLORREF kSellColor = RGB(0x00, 0x96, 0x00);

// Both formats are filled by FuturesLine and so must take the same six strings in the same order.
// The closing one has no ending, because that depends on how many items there are.
constexpr wchar_t kFuturesLine[] = L"%s %s %s %s手 价格:%s，%s，确认吗？";
constexpr wchar_t kNetCloseLine[] = L"%s %s %s（净仓） %s手 价格:%s，%s";

// Time and volume condition must both match: "1" with "3" gives FOK, while "1" with "2" matches no
// row and adds nothing. Each suffix brings its own leading space.
constexpr struct {
    std::wstring_view time;
    std::wstring_view volume;
    const wchar_t* suffix;
} kConditions[] = {{L"1", L"1", L" FAK"}, {L"1", L"3", L" FOK"}, {L"2", L"1", L" GIS"}};

int ShownCode(const HostOrderRecord& order, const wchar_t* tag)
{
    return CodeOf(TagText(order, tag));
}

std::wstring DirectionText(const HostOrderRecord& order)
{
    return CreditDirectionToText(ShownCode(order, Tag::kDirection));
}

std::wstring OffsetText(const HostOrderRecord& order)
{
    return OffsetFlagToText(ShownCode(order, Tag::kOffset));
}

std::wstring PriceTypeText(const HostOrderRecord& order)
{
    return PriceTypeToText(ShownCode(order, Tag::kPriceType));
}

std::wstring PriceFigure(const HostOrderRecord& order, const ContractFacts& facts)
{
    std::wstring given = TagText(order, Tag::kPrice);
    // Known decimals fix how the number is written. Without them a numeric text is shown just as
    // the order has it, and anything else goes through a double first.
    if (facts.decimals)
        return DoubleToString(StringToDouble(given), *facts.decimals);
    return IsNumberString(given) ? given : DoubleToExactString(StringToDouble(given));
}

const wchar_t* ConditionSuffix(const HostOrderRecord& order)
{
    // These two price types never get a suffix, whatever conditions the order carries.
    if (IsOneOf(ShownCode(order, Tag::kPriceType), L"3G"))
        return L"";
    for (const auto& condition : kConditions) {
        if (TagTextOr(order, Tag::kTimeCondition) == condition.time &&
            TagTextOr(order, Tag::kVolumeCondition) == condition.volume)
            return condition.suffix;
    }
    return L"";
}

std::wstring PriceText(const HostOrderRecord& order, const ContractFacts& facts)
{
    const std::wstring figure = PriceFigure(order, facts);
    std::wstring text = PriceTypeText(order);
    // A limit order shows its figure in place of the type's name. With price 3500, no known
    // decimals and conditions "1" and "1", the result is "3500 FAK".
    if (text == kLimitPriceText)
        text = figure;
    else if (facts.showsProtectionPrice)
        text += FormatString(L"（保护价：%s）", figure);
    return text + ConditionSuffix(order);
}

// The direction and the price are those of `order`, the rest is that of `item`.
std::wstring FuturesLine(const wchar_t* format, const HostOrderRecord& order, const HostOrderRecord& item,
                         const ContractFacts& facts)
{
    return FormatString(format, TagText(item, Tag::kContract), DirectionText(order), OffsetText(item),
                        TagText(item, Tag::kVolume), PriceText(order, facts),
                        HedgeFlagToText(TagCode(item, Tag::kHedge)));
}

// With an empty line at the end, which sets the tips off.
std::wstring JoinLines(std::initializer_list<std::wstring> lines)
{
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line + L"\r\n";
    return text + L"\r\n";
}

std::wstring SecuritiesLines(const HostOrderRecord& order, const ContractFacts& facts)
{
    const auto security = [&](const wchar_t* tag) {
        return FormatString(L"证券代码：%s %s", TagText(order, tag), TagText(order, Tag::kSecurityName));
    };
    const std::wstring operation = FormatString(L"操作类别：%s", DirectionText(order));
    const auto transfer = [&](const wchar_t* format, const wchar_t* tag) {
        return JoinLines({security(Tag::kTransferSecurity), operation, FormatString(format, TagTextOr(order, tag))});
    };
    // The direction decides which fields are shown: three directions give a security and a
    // quantity of their own, and 'f' only an amount. A code without a case is worded as a plain
    // buy or sell, so a new direction with its own fields needs a case here.
    switch (ShownCode(order, Tag::kDirection)) {
    case 'e': return transfer(L"还券数量：%s", Tag::kReturnVolume);
    case 'i': return transfer(L"划入数量：%s", Tag::kTransferVolume);
    case 'j': return transfer(L"划出数量：%s", Tag::kTransferVolume);
    case 'f': return JoinLines({operation, FormatString(L"还款金额：%s", TagTextOr(order, Tag::kRepayAmount))});
    default:
        return JoinLines({
            security(Tag::kContract),
            FormatString(L"买卖类别：%s", DirectionText(order)),
            FormatString(L"委托数量：%s", TagText(order, Tag::kVolume)),
            FormatString(L"委托价格：%s", PriceText(order, facts)),
            FormatString(L"股东代码：%s", TagText(order, Tag::kShareholder)),
        });
    }
}

}  // namespace

bool HasProtectionPrice(const HostOrderRecord& order)
{
    return PriceTypeText(order) != kLimitPriceText && IsNumberString(TagTextOr(order, Tag::kPrice));
}

OrderText DescribeFuturesOrder(const HostOrderRecord& order, const ContractFacts& facts)
{
    return {{FuturesLine(kFuturesLine, order, order, facts)}};
}

OrderText DescribeNetPositionOrder(const HostOrderRecord& order, const ContractFacts& facts, const Json::Value& items)
{
    // A stop guards a new position, so its tip goes only with an item that opens one.
    OrderText text = {.allowsStopTip = false};
    for (const HostOrderRecord& item : items) {
        if (ShownCode(item, Tag::kOffset) == '0') {
            text.paragraphs.push_back(FuturesLine(kFuturesLine, order, item, facts));
            text.allowsStopTip = true;
        } else {
            // A lone closing item asks the question itself. Among several, a closing line ends in
            // a semicolon, and an opening line brings the question with its format.
            text.paragraphs.push_back(FuturesLine(kNetCloseLine, order, item, facts) +
                                      (items.size() == 1 ? L"，确认吗？" : L"；"));
        }
    }
    return text;
}

OrderText DescribeForeignOrder(const HostOrderRecord& order, const ContractFacts& facts)
{
    return {{JoinLines({FormatString(L"%s %s %s %s手，确认吗？", TagText(order, Tag::kContract), DirectionText(order),
                                     PriceText(order, facts), TagText(order, Tag::kVolume))})}};
}

OrderText DescribeSecuritiesOrder(const HostOrderRecord& order, const ContractFacts& facts)
{
    const int direction = ShownCode(order, Tag::kDirection);
    // Directions in neither list, such as 'e', 'f', 'i' and 'j', get colour 0.
    return {{SecuritiesLines(order, facts)},
            IsOneOf(direction, L"0agc")   ? kBuyColor
            : IsOneOf(direction, L"1bhd") ? kSellColor
                                          : 0};
}

OrderText DescribeStockOptionOrder(const HostOrderRecord& order, const ContractFacts& facts)
{
    // The type has a line of its own because the price line of a limit order shows only the
    // figure.
    return {{JoinLines({
        FormatString(L"合约代码：%s", TagText(order, Tag::kContract)),
        FormatString(L"买卖方向：%s", DirectionText(order)),
        FormatString(L"操作类别：%s", CoveredFlagToText(TagText(order, Tag::kCovered)) + L' ' + OffsetText(order)),
        FormatString(L"委托价格：%s", PriceText(order, facts)),
        FormatString(L"委托数量：%s", TagText(order, Tag::kVolume)),
        FormatString(L"委托方式：%s", PriceTypeText(order)),
    })}};
}
