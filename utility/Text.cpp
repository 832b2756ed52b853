#include "ZelvoUtility/Text.h"

#include <algorithm>

#include "ZelvoUtility/Numbers.h"

namespace Zelvo::Utility {
namespace {

constexpr auto kNone = std::wstring_view::npos;

}  // namespace

std::string WStringToAnsi(std::wstring_view text)
{
    return ToUtf8(text);
}

bool SplitQuoted(std::wstring_view text, std::wstring_view delimiters, std::vector<std::wstring>& pieces)
{
    std::wstring piece;
    const auto endPiece = [&] {
        if (!piece.empty())
            pieces.push_back(piece);
        piece.clear();
    };
    wchar_t openQuote = 0;
    const auto actsAsQuote = [&](wchar_t c) { return openQuote ? c == openQuote : c == L'\'' || c == L'"'; };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\\' && i + 1 < text.size() && actsAsQuote(text[i + 1]))
            piece += text[++i];
        else if (actsAsQuote(c))
            openQuote = openQuote ? 0 : c;
        else if (!openQuote && delimiters.find(c) != kNone)
            endPiece();
        else
            piece += c;
    }
    endPiece();
    return !openQuote;
}

std::wstring ToUpperAscii(std::wstring text)
{
    for (wchar_t& c : text) {
        if (c >= L'a' && c <= L'z')
            c += L'A' - L'a';
    }
    return text;
}

std::wstring ReplaceAll(std::wstring text, std::wstring_view find, std::wstring_view replacement)
{
    if (find.empty())
        return text;
    for (std::size_t at = text.find(find); at != kNone; at = text.find(find, at + replacement.size()))
        text.replace(at, find.size(), replacement);
    return text;
}

std::wstring Trim(std::wstring_view text)
{
    constexpr std::wstring_view kBlanks = L" \t\r\n\u3000";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return std::wstring(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

bool Contains(std::wstring_view text, std::wstring_view part)
{
    return text.find(part) != kNone;
}

void GetDelimitedField(const wchar_t* text, std::span<wchar_t> field, int number, wchar_t separator)
{
    std::wstring_view rest = text ? text : L"";
    for (; number > 1 && !rest.empty(); --number) {
        const std::size_t end = rest.find(separator);
        rest.remove_prefix(end == kNone ? rest.size() : end + 1);
    }
    CopyWideStringBounded(field, rest.substr(0, rest.find(separator)));
}

std::wstring GetLeadingNonDigits(std::wstring_view text)
{
    const std::size_t digit = text.find_first_of(L"0123456789");
    return std::wstring(text.substr(0, digit == kNone ? 0 : digit));
}

std::size_t CopyWideStringBounded(std::span<wchar_t> destination, std::wstring_view source)
{
    if (destination.empty())
        return 0;
    const std::size_t count = source.copy(destination.data(), destination.size() - 1);
    destination[count] = L'\0';
    return count;
}

bool IsNewerVersion(std::wstring_view current, std::wstring_view candidate)
{
    if (current.empty())
        return !candidate.empty();

    std::vector<std::wstring> currentParts;
    std::vector<std::wstring> candidateParts;
    SplitQuoted(current, L".", currentParts);
    SplitQuoted(candidate, L".", candidateParts);
    for (std::size_t i = 0; i < std::min(currentParts.size(), candidateParts.size()); ++i) {
        const int have = StringToInt(currentParts[i]);
        const int offered = StringToInt(candidateParts[i]);
        if (have != offered)
            return offered > have;
    }
    return false;
}

}  // namespace Zelvo::Utility
