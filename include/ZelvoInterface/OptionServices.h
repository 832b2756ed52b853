// The host's own stores of settings, and where it keeps a user's files. The `scope` of every
// operation is null, which stands for the current user.
#pragma once

#include <string>

#include <json/value.h>

#include "ZelvoInterface/ServiceInterfaceI.h"

namespace Zelvo::Interface {

// A layer of trade parameters between the user's document and the installation's defaults. Each getter
// writes `value` and answers true when the option exists with that kind. The trade-parameter service calls
// it with none of its locks held, so a getter may call that service.
//
// At its start the service also lays what GetAllOptions answers then over the installation's defaults, member
// by member where both are objects, and reads the defaults layer from that, so:
// - an option of the wrong kind hides the default under it too: neither layer has the setting, and a getter of
//   the service answers as for a setting that is nowhere;
// - a first start, without a user's copy, takes the options into the user's document, and writes them into the
//   copy at its stop or first save (so does an upgrade that takes the defaults whole). There they stay, above this
//   layer, after the host changes or withdraws them: they are starting values, no layer of policy.
class PrivateOptionSvcI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.PrivateOptionSvc";

    virtual Json::Value GetAllOptions(const Json::Value& scope) = 0;

    virtual bool GetSectionInt(const std::wstring& section, const std::wstring& key, int fallback, int* value,
                               const Json::Value& scope) = 0;
    virtual bool GetSectionBool(const std::wstring& section, const std::wstring& key, bool fallback, bool* value,
                                const Json::Value& scope) = 0;
    virtual bool GetSectionString(const std::wstring& section, const std::wstring& key, const std::wstring& fallback,
                                  std::wstring* value, const Json::Value& scope) = 0;
    virtual bool GetSectionValue(const std::wstring& section, const std::wstring& key, const Json::Value& fallback,
                                 Json::Value* value, const Json::Value& scope) = 0;

    virtual bool GetKeyInt(const std::wstring& key, int fallback, int* value, const Json::Value& scope) = 0;
    virtual bool GetKeyBool(const std::wstring& key, bool fallback, bool* value, const Json::Value& scope) = 0;
    virtual bool GetKeyString(const std::wstring& key, const std::wstring& fallback, std::wstring* value,
                              const Json::Value& scope) = 0;
    virtual bool GetKeyValue(const std::wstring& key, const Json::Value& fallback, Json::Value* value,
                             const Json::Value& scope) = 0;
};

// The options of the client as a whole.
class GlobalOptionSvcI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.GlobalOptionSvc";

    virtual Json::Value GetAllOptions(const Json::Value& scope) = 0;
    virtual std::wstring GetString(const std::wstring& key, const std::wstring& fallback, const Json::Value& scope) = 0;
};

class UserMgrSvcI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.UserMgrSvc";

    // Only good for handing to GetUserPath.
    virtual Json::Value GetCurrentUser(const Json::Value& scope) = 0;
    // The user's folder, without a separator at its end. The trade-parameter service reads
    // <folder>/TradeCfg/TradeOptions.json when it starts and writes it at every save, making the folders
    // that are missing. When the path is empty or TradeCfg cannot be made there, it saves to
    // Cfg/TradeCfg/TradeOptions.json in the folder above the executable's, and never reads that copy.
    virtual std::wstring GetUserPath(const Json::Value& user, const Json::Value& scope) = 0;
};

}  // namespace Zelvo::Interface
