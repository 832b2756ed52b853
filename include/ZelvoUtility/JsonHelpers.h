// Reading and building JSON values with wide names and texts; the values themselves hold UTF-8.
// Unless its comment says so, nothing here throws for what a value holds.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include <json/value.h>

#include "platform/Utf8.h"

namespace Zelvo::Utility {

// The member of that name; null when there is none or `object` is no object. It allocates nothing for
// names of any usual length.
inline const Json::Value* JsonFind(const Json::Value& object, std::wstring_view name)
{
    constexpr std::size_t kLongestUsualName = 64;
    if (!object.isObject())
        return nullptr;
    if (name.size() > kLongestUsualName) [[unlikely]] {
        const std::string bytes = Platform::ToUtf8(name);
        return object.find(bytes.data(), bytes.data() + bytes.size());
    }
    char bytes[kLongestUsualName * Platform::kMaxUtf8Bytes];
    return object.find(bytes, Platform::EncodeUtf8(name, bytes));
}

// What the names lead to from `root`, one member after another; `root` itself for none, null where one is
// missing.
template <class Names>
const Json::Value* JsonFindPath(const Json::Value* root, const Names& names)
{
    for (auto name = std::begin(names); root && name != std::end(names); ++name)
        root = JsonFind(*root, *name);
    return root;
}

// The member of that name without a copy, or a null value. It lives as long as `object`.
const Json::Value& JsonAt(const Json::Value& object, std::wstring_view name);

// The member of that name, to be written. It is made when missing, and an `object` of another kind
// becomes an empty object first.
Json::Value& JsonSlot(Json::Value& object, std::wstring_view name);

Json::Value JsonString(std::wstring_view text);

// The member when it is of just that kind, else the fallback. 2.0 is an int; "2" and 2.5 are not.
int JsonGetInt(const Json::Value& object, std::wstring_view name, int fallback);
bool JsonGetBool(const Json::Value& object, std::wstring_view name, bool fallback);
double JsonGetDouble(const Json::Value& object, std::wstring_view name, double fallback);
std::wstring JsonGetString(const Json::Value& object, std::wstring_view name, std::wstring_view fallback = {});
Json::Value JsonGetMember(const Json::Value& object, std::wstring_view name, const Json::Value& fallback = {});

// The JSON library's conversion (2.5 gives 2, true gives 1), with 0 for what it would refuse.
int JsonToInt(const Json::Value& value);
double JsonToDouble(const Json::Value& value);

// Throws Json::LogicError when `object` is neither an object nor null.
bool JsonHasMember(const Json::Value& object, const Json::Value& key);

// The text of a string; the one-line JSON of anything else.
std::wstring JsonValueToWString(const Json::Value& value);

// Depth first, an object's own member before those of its children; null when there is none.
Json::Value FindMemberRecursive(const Json::Value& value, std::wstring_view key);

// The same, converted; an object that is found gives its own member `key`. Both throw Json::LogicError
// for a value that does not convert.
int FindIntRecursive(const Json::Value& value, std::wstring_view key);
bool FindBoolRecursive(const Json::Value& value, std::wstring_view key);

// A contract of either form as {"54": exchange code, "63": contract code}; null when it has neither.
Json::Value MakeContractKey(const Json::Value& contract);

// `base` with `primary` laid over it. Objects are merged; everything else is replaced whole.
Json::Value MergeJson(const Json::Value& primary, Json::Value base);

}  // namespace Zelvo::Utility
