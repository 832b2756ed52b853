// Numbers as text, and comparisons for prices. None depends on the locale, and none overflows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zelvo::Utility {

std::wstring IntToString(int value);
std::wstring UIntToString(unsigned value);

// With `precision` decimals; with six significant digits when `precision` is negative.
std::wstring DoubleToString(double value, int precision);

// With just the decimals that the value needs to read back the same.
std::wstring DoubleToExactString(double value);

// The decimal number at the start of the text, after blanks; 0 when there is none. A number that is too
// large for the type gives the nearest one that is not.
double StringToDouble(std::wstring_view text);
std::int64_t StringToInt64(std::wstring_view text);
int StringToInt(std::wstring_view text);

// Drops the fraction and saturates. What is not a number gives 0.
int SaturateToInt(double value);

// Whether the whole text is an optional sign, digits, and an optional point with more digits.
bool IsNumberString(std::wstring_view text);

bool IsEqualDouble(double first, double second);

// Every value is a multiple of the tick 0.
bool IsMultipleOfTick(double value, double tick);

}  // namespace Zelvo::Utility
