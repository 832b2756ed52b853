/*
 * Answers questions about private options, global options and the user from copies of the
 * scenario's parts and of the user folder. The private getters find a value by key, or by section
 * and key, and pass it through Take, which checks its type; the global getter leaves the reading
 * to JsonGetString. The copies are const, so the services need no lock.
 */
#include "ZelvoInterface/OptionServices.h"

#include <type_traits>

#include "ZelvoUtility/JsonHelpers.h"
#include "host/Services.h"

namespace Zelvo::Host {
namespace {

using namespace Interface;
using namespace Utility;

// Stores the option and returns true only if it has the wanted type; otherwise `value` stays as it
// was. Nothing is converted from another type of value: for an int, the text "3" and the number
// 3.5 are refused, while 3.0 passes, because JsonCpp's is<int>() accepts a whole number in range.
// For a bool, the number 1 is refused.
template <class T>
bool Take(const Json::Value& option, T& value)
{
    // Only an object or an array counts here, so a plain number or string gives false.
    if constexpr (std::is_same_v<T, Json::Value>) {
        if (!option.isObject() && !option.isArray())
            return false;
        value = option;
    } else if constexpr (std::is_same_v<T, std::wstring>) {
        if (!option.isString())
            return false;
        value = JsonValueToWString(option);
    } else {
        if (!option.is<T>())
            return false;
        value = option.as<T>();
    }
    return true;
}

// The getters ignore the fallback that is passed to them: on false the caller's variable keeps
// what it had, so the caller sets it beforehand or applies the fallback itself. `value` must point
// to a variable.
class PrivateOptions : public Service<PrivateOptionSvcI> {
public:
    explicit PrivateOptions(const Setting& setting) : m_options(setting.scenario["privateOptions"]) {}

    Json::Value GetAllOptions(const Json::Value&) override { return m_options; }

    bool GetSectionInt(const std::wstring& section, const std::wstring& key, int, int* value,
                       const Json::Value&) override
    {
        return Take(JsonAt(JsonAt(m_options, section), key), *value);
    }

    bool GetSectionBool(const std::wstring& section, const std::wstring& key, bool, bool* value,
                        const Json::Value&) override
    {
        return Take(JsonAt(JsonAt(m_options, section), key), *value);
    }

    bool GetSectionString(const std::wstring& section, const std::wstring& key, const std::wstring&,
                          std::wstring* value, const Json::Value&) override
    {
        return Take(JsonAt(JsonAt(m_options, section), key), *value);
    }

    bool GetSectionValue(const std::wstring& section, const std::wstring& key, const Json::Value&, Json::Value* value,
                         const Json::Value&) override
    {
        return Take(JsonAt(JsonAt(m_options, section), key), *value);
    }

    bool GetKeyInt(const std::wstring& key, int, int* value, const Json::Value&) override
    {
        return Take(JsonAt(m_options, key), *value);
    }

    bool GetKeyBool(const std::wstring& key, bool, bool* value, const Json::Value&) override
    {
        return Take(JsonAt(m_options, key), *value);
    }

    bool GetKeyString(const std::wstring& key, const std::wstring&, std::wstring* value, const Json::Value&) override
    {
        return Take(JsonAt(m_options, key), *value);
    }

    // Sections are themselves keys of the top level, so this can also fetch a whole section by its
    // name.
    bool GetKeyValue(const std::wstring& key, const Json::Value&, Json::Value* value, const Json::Value&) override
    {
        return Take(JsonAt(m_options, key), *value);
    }

private:
    const Json::Value m_options;
};

class GlobalOptions : public Service<GlobalOptionSvcI> {
public:
    explicit GlobalOptions(const Setting& setting) : m_options(setting.scenario["globalOptions"]) {}

    Json::Value GetAllOptions(const Json::Value&) override { return m_options; }

    // Unlike the private getters, this one hands on the caller's fallback, and the result does not
    // tell whether the key was there.
    std::wstring GetString(const std::wstring& key, const std::wstring& fallback, const Json::Value&) override
    {
        return JsonGetString(m_options, key, fallback);
    }

private:
    const Json::Value m_options;
};

// There is one user.
class Users : public Service<UserMgrSvcI> {
public:
    explicit Users(const Setting& setting) : m_folder(setting.userFolder) {}

    Json::Value GetCurrentUser(const Json::Value&) override { return 1; }
    std::wstring GetUserPath(const Json::Value&, const Json::Value&) override { return m_folder; }

private:
    const std::wstring m_folder;
};

}  // namespace

Services MakeOptionServices(const Setting& setting)
{
    return {new PrivateOptions(setting), new GlobalOptions(setting), new Users(setting)};
}

}  // namespace Zelvo::Host
