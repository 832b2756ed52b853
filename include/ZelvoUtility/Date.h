#pragma once

#include <string>

namespace Zelvo::Utility {

struct DateRecord {
    DateRecord() = default;
    DateRecord(int year, int month, int day) : year(year), month(month), day(day) {}

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// As 20270305; empty when a field is too large.
std::wstring FormatDate(const DateRecord& date);

DateRecord GetUtcDate();
DateRecord GetLocalDate();

}  // namespace Zelvo::Utility
