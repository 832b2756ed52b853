#include "settings/page/HostCalls.h"

#include "ZelvoUtility/JsonText.h"
#include "controls/Shell.h"
#include "kernel/Getters.h"

using namespace Zelvo::Kernel;

bool IsRestrictedVariant()
{
    constexpr int kRestricted = 13;
    int type = 0;
    return GetZVTEngineSvc()->GetInt(L"SoftwareType", &type) == kRestricted;
}

void ChangeLogRecord(const std::wstring& title, const Json::Value& section, const Json::Value& context)
{
    if (const auto log = GetLogSvc())
        log->WriteOperationLog(Zelvo::Interface::kLogSettings, context, title,
                               Zelvo::Utility::JsonToCompactText(section), L"");
}

void ReportUsage(std::initializer_list<UsageReport> reports)
{
    constexpr int kSettingValue = 2;
    constexpr int kTradeSettings = 205;
    if (const auto usage = GetUserBehaviorSvc()) {
        for (const UsageReport& report : reports)
            usage->Report(kSettingValue, kTradeSettings, report.code, report.value);
    }
}

void ReportUsageEvent(const wchar_t* code)
{
    if (const auto usage = GetUserBehaviorSvc())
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
