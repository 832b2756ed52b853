/*
 * Turns the tags of a host record into text, codes, numbers and contract keys. TagCode, TagNumber
 * and ContractKeyOf all read through TagTextOr, which answers for missing tags, arrays and objects
 * itself and passes the rest to TagText. The exception that TagText can throw therefore does not
 * arise for them from an array or an object.
 */
#include "service/OrderRecord.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "service/TradeCodes.h"

using namespace Zelvo::Interface;
using namespace Zelvo::Utility;

std::wstring TagText(const HostOrderRecord& record, std::wstring_view tag)
{
    // The JSON library would write 3.456 as 3.4559999999999999.
    const Json::Value& value = JsonAt(record, tag);
    return value.type() == Json::realValue ? DoubleToExactString(value.asDouble()) : FromUtf8(value.asString());
}

std::wstring TagTextOr(const HostOrderRecord& record, std::wstring_view tag, std::wstring_view fallback)
{
    const Json::Value& value = JsonAt(record, tag);
    return value.isNull() || value.isArray() || value.isObject() ? std::wstring(fallback) : TagText(record, tag);
}

int TagCode(const HostOrderRecord& record, std::wstring_view tag)
{
    return CodeOf(TagTextOr(record, tag));
}

double TagNumber(const HostOrderRecord& record, std::wstring_view tag)
{
    return StringToDouble(TagTextOr(record, tag));
}

// A missing tag becomes empty text in the key; both members are always set.
ContractKey ContractKeyOf(const HostOrderRecord& record)
{
    ContractKey key;
    key["ExchangeCode"] = JsonString(TagTextOr(record, Tag::kExchange));
    key["ContractCode"] = JsonString(TagTextOr(record, Tag::kContract));
    return key;
}
