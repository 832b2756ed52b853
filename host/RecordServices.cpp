/*
 * Turns what a component reports into JSON records, with operations going to the shared log and
 * usage to a file of its own. The account manager knows one account, the session's, and gives out
 * objects that word records for it. Locking is left to RecordFile, whose Append takes a mutex of
 * its own.
 */
#include "ZelvoInterface/RecordServices.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "host/Services.h"
#include "host/TradeSession.h"

namespace Zelvo::Host {
namespace {

using namespace Interface;
using namespace Utility;

class Log : public Service<LogServiceI> {
public:
    explicit Log(const Setting& setting) : m_file(setting.log) {}

    void WriteOperationLog(int type, const Json::Value& context, const std::wstring& title, const std::wstring& text,
                           const std::wstring& module) override
    {
        // The context is added as JSON and not as text, so it keeps its structure in the log line.
        Json::Value record = MakeLogRecord("operation", type, title, text, module);
        record["context"] = context;
        m_file->Append(record);
    }

    void WriteOperationLog2(int type, const std::wstring& title, const std::wstring& text,
                            const std::wstring& module) override
    {
        m_file->Append(MakeLogRecord("operation", type, title, text, module));
    }

    // Written as given, so the "kind" is up to the caller; a record made by Account already has
    // one.
    void WriteRecord(const Json::Value& record) override { m_file->Append(record); }

private:
    std::shared_ptr<RecordFile> m_file;
};

class Usage : public Service<UserBehaviorSvcI> {
public:
    // The file lies in the same folder as the log, but this service alone holds it.
    explicit Usage(const Setting& setting) : m_file(setting.userFolder, L"usage.jsonl") {}

    void Report(int kind, int module, const std::wstring& code, const std::wstring& value) override
    {
        m_file.Append(
            MakeObject({{"kind", kind}, {"module", module}, {"code", JsonString(code)}, {"value", JsonString(value)}}));
    }

    void ReportEvent(const std::wstring& code) override { m_file.Append(MakeObject({{"code", JsonString(code)}})); }

private:
    RecordFile m_file;
};

class Account : public EntityAccountI {
public:
    explicit Account(Json::Value id) : m_id(std::move(id)) {}

    // Only builds the record and stores nothing; it reaches the log when the caller passes it on,
    // for instance to WriteRecord.
    Json::Value MakeOperationRecord(int operation, int type, const std::wstring& title, const std::wstring& summary,
                                    const std::wstring& text) override
    {
        return MakeObject({{"kind", "account"},
                           {"account", m_id},
                           {"operation", operation},
                           {"type", type},
                           {"title", JsonString(title)},
                           {"summary", JsonString(summary)},
                           {"text", JsonString(text)}});
    }

private:
    Json::Value m_id;
};

class Accounts : public Service<EntityAccountMgrI> {
public:
    // The id is read once, here, and GetAccount compares with this copy.
    explicit Accounts(const Setting& setting) : m_id(JsonAt(setting.session->Account(), L"id")) {}

    Handle<EntityAccountI> GetAccount(const Json::Value& id) override
    {
        // A null id never matches, even if the session's account has none and m_id is null too.
        // JsonCpp compares the type as well as the value, so the text "7" does not match the
        // number 7.
        return !id.isNull() && id == m_id ? new Account(id) : nullptr;
    }

private:
    Json::Value m_id;
};

}  // namespace

Services MakeRecordServices(const Setting& setting)
{
    return {new Log(setting), new Usage(setting), new Accounts(setting)};
}

}  // namespace Zelvo::Host
