// What the window and its pages ask of the host, and tell it. Without the log or the usage service a
// record is skipped.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <json/value.h>

// Whether this is the product variant with "SoftwareType" 13, which offers less.
bool IsRestrictedVariant();

// While one lives, the host is told nothing: a page is only going through its save, to see what it would store.
// Where a PageSave gathers the pages' writes, it decides when the host is told what follows.
class QuietHost {
public:
    QuietHost();
    QuietHost(const QuietHost&) = delete;
    QuietHost& operator=(const QuietHost&) = delete;
    ~QuietHost();

    static bool IsOn();
};

// Records a saved section, as one line of JSON; the second form without the account's context.
void ChangeLogRecord(const std::wstring& title, const Json::Value& section, const Json::Value& context = {});
void ChangeLogRecordWithoutContext(const std::wstring& title, const Json::Value& section);
// Posts a notice of a save on the host's message centre.
void AnnounceSaved(int message);

struct UsageReport {
    UsageReport(const wchar_t* code, std::wstring value) : code(code), value(std::move(value)) {}
    // A state is 1 or 0.
    UsageReport(const wchar_t* code, int number) : UsageReport(code, std::to_wstring(number)) {}

    const wchar_t* code;
    std::wstring value;
};

void ReportUsage(std::initializer_list<UsageReport> reports);
void ReportUsageEvent(const wchar_t* code);

// Tells the host's log what a page's save reached while it was only being gone through, and was refused
// there: a fault of the page.
void LogRefusedInRehearsal(const std::wstring& page, const std::vector<std::wstring>& refused);

// Opens the address that the installation has under `key`; false when it has none. The user's document
// has no say in what is opened.
bool OpenHelpLink(const std::wstring& key);
