#include "ZelvoUtility/Date.h"

#include <ctime>

#include "ZelvoUtility/Text.h"

namespace Zelvo::Utility {
namespace {

DateRecord Today(std::tm* (*breakDown)(const std::time_t*, std::tm*))
{
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    breakDown(&now, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

}  // namespace

std::wstring FormatDate(const DateRecord& date)
{
    if (date.year > 9999 || date.month > 12 || date.day > 31)
        return {};
    return FormatString(L"%04d%02d%02d", date.year, date.month, date.day);
}

DateRecord GetUtcDate()
{
    return Today(gmtime_r);
}

DateRecord GetLocalDate()
{
    return Today(localtime_r);
}

}  // namespace Zelvo::Utility
