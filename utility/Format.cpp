// The C library's wide printf takes %s for narrow text and trusts its arguments, so it is handed only
// one checked conversion at a time.
#include <cwchar>
#include <optional>

#include "ZelvoUtility/Text.h"
#include "utility/ClassicLocale.h"

namespace Zelvo::Utility {
namespace {

template <class T>
std::optional<std::wstring> Print(const std::wstring& conversion, T value)
{
    constexpr std::size_t kLongest = 1U << 26U;
    for (std::size_t size = 64; size <= kLongest; size *= 16) {
        std::wstring text(size, L'\0');
        const int length = std::swprintf(text.data(), text.size(), conversion.c_str(), value);
        if (length >= 0) {
            text.resize(length);
            return text;
        }
    }
    return std::nullopt;
}

// `start` is the per cent sign with the flags, the width and the precision.
std::optional<std::wstring> Convert(const std::wstring& start, wchar_t kind, const FormatArgument& argument)
{
    const auto isOneOf = [kind](std::wstring_view kinds) { return kinds.find(kind) != std::wstring_view::npos; };
    if (const auto* text = std::get_if<std::wstring_view>(&argument.value)) {
        if (kind != L's')
            return std::nullopt;
        return start.size() == 1 ? std::wstring(*text) : Print(start + L"ls", std::wstring(*text).c_str());
    }
    if (const auto* real = std::get_if<double>(&argument.value))
        return isOneOf(L"feEgG") ? Print(start + kind, *real) : std::nullopt;

    const long long integer = std::get<long long>(argument.value);
    if (kind == L'c')
        return Print(start + L"lc", static_cast<std::wint_t>(integer));
    return isOneOf(L"diuoxX") ? Print(start + L"ll" + kind, integer) : std::nullopt;
}

}  // namespace

std::wstring FormatArguments(const wchar_t* format, std::initializer_list<FormatArgument> arguments)
{
    constexpr auto kNone = std::wstring_view::npos;
    const ClassicLocale classic;
    std::wstring_view rest = format ? format : L"";
    const FormatArgument* next = arguments.begin();
    std::wstring text;

    for (std::size_t start = rest.find(L'%'); start != kNone; start = rest.find(L'%')) {
        const std::size_t sizeAt = rest.find_first_not_of(L"-+ #.0123456789", start + 1);
        const std::size_t kindAt = rest.find_first_not_of(L"hlz", sizeAt);
        if (kindAt == kNone)
            return {};

        std::optional<std::wstring> converted;
        if (rest[kindAt] == L'%')
            converted = L"%";
        else if (next != arguments.end())
            converted = Convert(std::wstring(rest.substr(start, sizeAt - start)), rest[kindAt], *next++);
        if (!converted)
            return {};
        text.append(rest.substr(0, start)).append(*converted);
        rest.remove_prefix(kindAt + 1);
    }
    return text.append(rest);
}

}  // namespace Zelvo::Utility
