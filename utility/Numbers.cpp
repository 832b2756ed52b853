#include "ZelvoUtility/Numbers.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cwchar>

#include "utility/ClassicLocale.h"

namespace Zelvo::Utility {
namespace {

constexpr std::wstring_view kDigits = L"0123456789";

// The longest double in fixed notation has 309 digits before the point or 324 after it.
constexpr int kMostDecimals = 340;
constexpr std::size_t kLongestNumber = 2 * std::size_t{kMostDecimals};

std::wstring Print(double value, auto... format)
{
    char text[kLongestNumber];
    return {text, std::to_chars(text, text + kLongestNumber, value, format...).ptr};
}

// Takes off the front of `text` the run of `characters` that it starts with, at most `limit` of them.
std::wstring_view TakeRun(std::wstring_view& text, std::wstring_view characters,
                          std::size_t limit = std::wstring_view::npos)
{
    const std::wstring_view run = text.substr(0, std::min(text.find_first_not_of(characters), limit));
    text.remove_prefix(run.size());
    return run;
}

// The start of the text as far as it can belong to a decimal number: the C library would also read
// "nan", "inf" and "0x10".
std::wstring DecimalStart(std::wstring_view text)
{
    TakeRun(text, L" \t\r\n\v\f");
    return std::wstring(TakeRun(text, L"0123456789+-.eE"));
}

}  // namespace

std::wstring IntToString(int value)
{
    return std::to_wstring(value);
}

std::wstring UIntToString(unsigned value)
{
    return std::to_wstring(value);
}

std::wstring DoubleToString(double value, int precision)
{
    if (precision < 0)
        return Print(value, std::chars_format::general, 6);
    return Print(value, std::chars_format::fixed, std::min(precision, kMostDecimals));
}

std::wstring DoubleToExactString(double value)
{
    return Print(value, std::chars_format::fixed);
}

double StringToDouble(std::wstring_view text)
{
    const ClassicLocale classic;
    return std::clamp(std::wcstod(DecimalStart(text).c_str(), nullptr), -DBL_MAX, DBL_MAX);
}

std::int64_t StringToInt64(std::wstring_view text)
{
    return std::wcstoll(DecimalStart(text).c_str(), nullptr, 10);
}

int StringToInt(std::wstring_view text)
{
    return static_cast<int>(std::clamp<std::int64_t>(StringToInt64(text), INT_MIN, INT_MAX));
}

int SaturateToInt(double value)
{
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

bool IsNumberString(std::wstring_view text)
{
    TakeRun(text, L"+-", 1);
    if (TakeRun(text, kDigits).empty())
        return false;
    TakeRun(text, L".", 1);
    TakeRun(text, kDigits);
    return text.empty();
}

bool IsEqualDouble(double first, double second)
{
    return std::abs(first - second) < 1e-12;
}

bool IsMultipleOfTick(double value, double tick)
{
    if (IsEqualDouble(tick, 0.0))
        return true;
    const double remainder = std::abs(value - std::floor(value / tick + 1e-7) * tick);
    return remainder - 0.0001 < DBL_EPSILON;
}

}  // namespace Zelvo::Utility
