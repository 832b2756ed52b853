#include "settings/page/HostCalls.h"

#include "ZelvoUtility/JsonText.h"
#include "controls/Shell.h"
#include "kernel/Getters.h"
#include "kernel/MsgHandler.h"

using namespace Zelvo::Kernel;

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

void ChangeLogRecord(const std::wstring& title, const Json::Value& section, const Json::Value& context)
{
    if (const auto log = GetLogSvc(); log && !QuietHost::IsOn())
        log->WriteOperationLog(Zelvo::Interface::kLogSettings, context, title,
                               Zelvo::Utility::JsonToCompactText(section), L"");
}

void ChangeLogRecordWithoutContext(const std::wstring& title, const Json::Value& section)
{
    if (const auto log = GetLogSvc(); log && !QuietHost::IsOn())
        log->WriteOperationLog2(Zelvo::Interface::kLogSettings, title, Zelvo::Utility::JsonToCompactText(section), L"");
}

void AnnounceSaved(int message)
{
    if (!QuietHost::IsOn())
        PostToMsgCenter(message, Json::nullValue);
}

void ReportUsage(std::initializer_list<UsageReport> reports)
{
    constexpr int kSettingValue = 2;
    constexpr int kTradeSettings = 205;
    if (QuietHost::IsOn())
        return;
    if (const auto usage = GetUserBehaviorSvc()) {
        for (const UsageReport& report : reports)
            usage->Report(kSettingValue, kTradeSettings, report.code, report.value);
    }
}

void ReportUsageEvent(const wchar_t* code)
{
    if (const auto usage = GetUserBehaviorSvc(); usage && !QuietHost::IsOn())
        usage->ReportEvent(code);
}

bool OpenHelpLink(const std::wstring& key)
{
    std::wstring address;
    if (const auto service = GetZVTConfigSvc())
        service->GetKeyString(key, address, false);
    if (!address.empty())
        OpenLink(address);
    return !address.empty();
}
