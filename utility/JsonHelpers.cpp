#include "ZelvoUtility/JsonHelpers.h"

#include "ZelvoUtility/JsonText.h"
#include "ZelvoUtility/Text.h"

namespace Zelvo::Utility {
namespace {

const Json::Value& Search(const Json::Value& value, std::wstring_view key)
{
    if (const Json::Value* own = JsonFind(value, key))
        return *own;
    for (const Json::Value& child : value) {
        if (const Json::Value& found = Search(child, key); !found.isNull())
            return found;
    }
    return Json::Value::nullSingleton();
}

// An object meets an object or null member by member, so an empty one adds nothing to a null; it replaces a
// value of any other kind.
void LayOver(const Json::Value& primary, Json::Value& base)
{
    for (auto member = primary.begin(); member != primary.end(); ++member) {
        const std::string name = member.name();
        const bool present = base.isMember(name);
        Json::Value& target = base[name];
        if (present && member->isObject() && (target.isObject() || target.isNull()))
            LayOver(*member, target);
        else
            target = *member;
    }
}

}  // namespace

const Json::Value& JsonAt(const Json::Value& object, std::wstring_view name)
{
    const Json::Value* member = JsonFind(object, name);
    return member ? *member : Json::Value::nullSingleton();
}

Json::Value& JsonSlot(Json::Value& object, std::wstring_view name)
{
    if (!object.isObject())
        object = Json::objectValue;
    return object[ToUtf8(name)];
}

Json::Value JsonString(std::wstring_view text)
{
    return ToUtf8(text);
}

int JsonGetInt(const Json::Value& object, std::wstring_view name, int fallback)
{
    const Json::Value& member = JsonAt(object, name);
    return member.isInt() ? member.asInt() : fallback;
}

bool JsonGetBool(const Json::Value& object, std::wstring_view name, bool fallback)
{
    const Json::Value& member = JsonAt(object, name);
    return member.isBool() ? member.asBool() : fallback;
}

double JsonGetDouble(const Json::Value& object, std::wstring_view name, double fallback)
{
    const Json::Value& member = JsonAt(object, name);
    return member.isNumeric() ? member.asDouble() : fallback;
}

std::wstring JsonGetString(const Json::Value& object, std::wstring_view name, std::wstring_view fallback)
{
    const Json::Value& member = JsonAt(object, name);
    return member.isString() ? FromUtf8(member.asString()) : std::wstring(fallback);
}

Json::Value JsonGetMember(const Json::Value& object, std::wstring_view name, const Json::Value& fallback)
{
    const Json::Value* member = JsonFind(object, name);
    return member ? *member : fallback;
}

int JsonToInt(const Json::Value& value)
{
    return value.isConvertibleTo(Json::intValue) ? value.asInt() : 0;
}

double JsonToDouble(const Json::Value& value)
{
    return value.isConvertibleTo(Json::realValue) ? value.asDouble() : 0.0;
}

bool JsonHasMember(const Json::Value& object, const Json::Value& key)
{
    return object.isMember(ToUtf8(JsonValueToWString(key)));
}

std::wstring JsonValueToWString(const Json::Value& value)
{
    return value.isString() ? FromUtf8(value.asString()) : JsonToCompactText(value);
}

Json::Value FindMemberRecursive(const Json::Value& value, std::wstring_view key)
{
    return Search(value, key);
}

int FindIntRecursive(const Json::Value& value, std::wstring_view key)
{
    const Json::Value& found = Search(value, key);
    return found.isObject() ? JsonGetInt(found, key, -1) : found.asInt();
}

bool FindBoolRecursive(const Json::Value& value, std::wstring_view key)
{
    const Json::Value& found = Search(value, key);
    return found.isObject() ? JsonGetBool(found, key, false) : found.asBool();
}

Json::Value MakeContractKey(const Json::Value& contract)
{
    constexpr std::pair<std::wstring_view, std::wstring_view> kForms[] = {{L"ExchangeCode", L"ContractCode"},
                                                                          {L"54", L"63"}};
    Json::Value key;
    for (const auto& [exchange, code] : kForms) {
        if (JsonFind(contract, exchange) && JsonFind(contract, code)) {
            key["54"] = JsonString(JsonGetString(contract, exchange));
            key["63"] = JsonString(JsonGetString(contract, code));
            break;
        }
    }
    return key;
}

Json::Value MergeJson(const Json::Value& primary, Json::Value base)
{
    if (!primary.isObject())
        return base;
    if (base.isObject() || base.isNull())
        LayOver(primary, base);
    else
        base = primary;
    return base;
}

}  // namespace Zelvo::Utility
