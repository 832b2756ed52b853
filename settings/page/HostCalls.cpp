/*
 * Passes what the pages report to the host: log records, messages and usage. These calls go
 * through Tell, which drops them, hands them to the current save or runs them at once.
 * LogRefusedInRehearsal writes directly instead, and the variant check and the help links ask the
 * host for a value.
 */
#include "settings/page/HostCalls.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/JsonText.h"
#include "controls/Shell.h"
#include "kernel/Getters.h"
#include "kernel/MsgHandler.h"
#include "settings/page/PageSave.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

bool IsRestrictedVariant()
{
    constexpr int kRestricted = 13;
    int type = 0;
    return GetZVTEngineSvc()->GetInt(L"SoftwareType", &type) == kRestricted;
}

namespace {

// The settings window and its pages live on the user-interface thread alone.
int quietHosts = 0;

}  // namespace

QuietHost::QuietHost()
{
    // A count rather than a flag, so with nested objects the host stays quiet until the last one
    // is destroyed.
    ++quietHosts;
}

QuietHost::~QuietHost()
{
    --quietHosts;
}

bool QuietHost::IsOn()
{
    return quietHosts > 0;
}

namespace {

// Where a save gathers what the pages store, it decides when the host is told.
void Tell(std::function<void()> call)
{
    // Tested before the save, so a quiet call is dropped for good and not kept for later.
    if (QuietHost::IsOn())
        return;
    if (PageSave* const save = PageSave::Current())
        save->Tell(std::move(call));
    else
        call();
}

}  // namespace

void ChangeLogRecord(const std::wstring& title, const Json::Value& section, const Json::Value& context)
{
    // The call may run after this function has returned, so it owns its copies. The section
    // becomes text right away, and later changes to it do not reach the log. The log service is
    // fetched when the call runs.
    Tell([title, text = Zelvo::Utility::JsonToCompactText(section), context] {
        if (const auto log = GetLogSvc())
            log->WriteOperationLog(Zelvo::Interface::kLogSettings, context, title, text, L"");
    });
}

void ChangeLogRecordWithoutContext(const std::wstring& title, const Json::Value& section)
{
    Tell([title, text = Zelvo::Utility::JsonToCompactText(section)] {
        if (const auto log = GetLogSvc())
            log->WriteOperationLog2(Zelvo::Interface::kLogSettings, title, text, L"");
    });
}

void AnnounceSaved(int message)
{
    Tell([message] { PostToMsgCenter(message, Json::nullValue); });
}

void ReportUsage(std::initializer_list<UsageReport> reports)
{
    // Copied into a vector, because the array behind an initializer list does not outlive the
    // caller's expression.
    Tell([reports = std::vector<UsageReport>(reports)] {
        constexpr int kSettingValue = 2;
        constexpr int kTradeSettings = 205;
        if (const auto usage = GetUserBehaviorSvc()) {
            for (const UsageReport& report : reports)
                usage->Report(kSettingValue, kTradeSettings, report.code, report.value);
        }
    });
}

void ReportUsageEvent(const wchar_t* code)
{
    // Only the pointer is captured, so the text must last until the call runs, as a literal does.
    Tell([code] {
        if (const auto usage = GetUserBehaviorSvc())
            usage->ReportEvent(code);
    });
}

void LogRefusedInRehearsal(const std::wstring& page, const std::vector<std::wstring>& refused)
{
    Json::Value text;
    JsonSlot(text, L"page") = JsonString(page);
    Json::Value& list = JsonSlot(text, L"refused");
    // Makes the member an array even when nothing was refused; otherwise it would be written as
    // null.
    list = Json::arrayValue;
    for (const std::wstring& each : refused)
        list.append(JsonString(each));
    // Does not go through Tell, so the record is written even while a QuietHost exists.
    if (const auto log = GetLogSvc())
        log->WriteOperationLog2(Zelvo::Interface::kLogSettings, L"设置页预演中拒绝的操作",
                                Zelvo::Utility::JsonToCompactText(text), L"ZVTConfig");
}

bool OpenHelpLink(const std::wstring& key)
{
    std::wstring address;
    if (const auto service = GetZVTConfigSvc())
        service->GetKeyString(key, address, false);
    if (!address.empty())
        OpenLink(address);
    // False both when there is no service and when the key yields no address, so the caller learns
    // that nothing was opened.
    return !address.empty();
}
