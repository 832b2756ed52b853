// The host's services that take records: the log, usage statistics and the accounts' own records.
#pragma once

#include <string>

#include <json/value.h>

#include "ZelvoInterface/ServiceInterfaceI.h"

namespace Zelvo::Interface {

enum LogType : int {
    kLogSettings = 6,
    kLogOrder = 14,
};

// The trade-parameter plug-in writes kLogSettings records about its document and the settings window, and
// kLogOrder records of the pre-send check; docs/embedding.md lists them. It calls the log with none of its
// locks held: what a start, a save or a stop found is told, in order, once the lock that orders saves is
// released, so an operation may call the trade-parameter service, a setter too.
class LogServiceI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.Log";

    // `context` is an account context or null.
    virtual void WriteOperationLog(int type, const Json::Value& context, const std::wstring& title,
                                   const std::wstring& text, const std::wstring& module) = 0;
    virtual void WriteOperationLog2(int type, const std::wstring& title, const std::wstring& text,
                                    const std::wstring& module) = 0;

    // Takes what EntityAccountI::MakeOperationRecord made.
    virtual void WriteRecord(const Json::Value& record) = 0;
};

class UserBehaviorSvcI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.UserBehavior";

    virtual void Report(int kind, int module, const std::wstring& code, const std::wstring& value) = 0;
    virtual void ReportEvent(const std::wstring& code) = 0;
};

class EntityAccountI : public virtual Utility::Shared {
public:
    // A record of something that was done under this account.
    virtual Json::Value MakeOperationRecord(int operation, int type, const std::wstring& title,
                                            const std::wstring& summary, const std::wstring& text) = 0;
};

class EntityAccountMgrI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.EntityAccountMgr";

    // By the "EAccountID" of an account context; empty when there is no such account.
    virtual Handle<EntityAccountI> GetAccount(const Json::Value& id) = 0;
};

}  // namespace Zelvo::Interface
