// Helpers for wide text. None depends on the locale.
#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Utf8.h"

namespace Zelvo::Utility {

using Platform::FromUtf8;
using Platform::ToUtf8;

// To the narrow encoding of the system, which is UTF-8.
std::string WStringToAnsi(std::wstring_view text);

struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const std::convertible_to<std::wstring_view> auto& text) : value(std::wstring_view(text)) {}

    std::variant<long long, double, std::wstring_view> value;
};

std::wstring FormatArguments(const wchar_t* format, std::initializer_list<FormatArgument> arguments);

// As printf, where %s is wide text (a std::wstring will do) and %c a wide character. The result is
// empty when the format is null or does not fit the arguments.
std::wstring FormatString(const wchar_t* format, const auto&... arguments)
{
    return FormatArguments(format, {arguments...});
}

// Appends the non-empty pieces between `delimiters` to `pieces`. Single or double quotes keep
// delimiters in a piece, and a backslash keeps the quote after it. False when a quote is left open.
bool SplitQuoted(std::wstring_view text, std::wstring_view delimiters, std::vector<std::wstring>& pieces);

std::wstring ToUpperAscii(std::wstring text);

// An inserted replacement is not searched again.
std::wstring ReplaceAll(std::wstring text, std::wstring_view find, std::wstring_view replacement);

// Without the white space at either end.
std::wstring Trim(std::wstring_view text);

bool Contains(std::wstring_view text, std::wstring_view part);

// Copies field `number` (from 1) of `text`, or the empty text, as CopyWideStringBounded does.
void GetDelimitedField(const wchar_t* text, std::span<wchar_t> field, int number, wchar_t separator);

// What stands before the first digit, as "cu" of "cu2703"; empty when there is no digit.
std::wstring GetLeadingNonDigits(std::wstring_view text);

// Copies as much as fits before a terminator. Returns the number of characters copied.
std::size_t CopyWideStringBounded(std::span<wchar_t> destination, std::wstring_view source);

// Whether `candidate` is a later dotted version than `current`. Only the positions that both have are
// compared, so 1.2.1 is not newer than 1.2: installed documents count on not being upgraded by that.
bool IsNewerVersion(std::wstring_view current, std::wstring_view candidate);

}  // namespace Zelvo::Utility
