#include "ZelvoUtility/JsonText.h"

#include <algorithm>
#include <charconv>
#include <locale>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <json/reader.h>
#include <json/writer.h>

#include "ZelvoUtility/Text.h"
#include "utility/ClassicLocale.h"

namespace Zelvo::Utility {
namespace {

// The whole text, or std::bad_alloc. A string stream that runs out of memory keeps the exception to itself: it only
// turns bad and takes nothing more, so what it holds is whole only where it is still good.
std::string Write(const Json::Value& value, const char* indentation)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    builder["emitUTF8"] = true;
    builder["commentStyle"] = "None";  // otherwise short arrays do not stay on one line
    const ClassicLocale classic;
    const std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());
    std::ostringstream text;
    writer->write(value, &text);
    if (!text)
        throw std::bad_alloc();
    return std::move(text).str();
}

// The length of the string or comment that `text` starts with; 0 when it starts with neither. As for the reader,
// a line comment ends at a CR as well as at a LF.
std::size_t QuotedLength(std::string_view text)
{
    if (text.starts_with("//"))
        return std::min(text.find_first_of("\r\n", 2), text.size()) + 1;
    if (text.starts_with("/*"))
        return std::min(text.find("*/", 2), text.size()) + 2;
    if (!text.starts_with('"'))
        return 0;
    std::size_t length = 1;
    while (length < text.size() && text[length] != '"')
        length += text[length] == '\\' ? 2 : 1;
    return length + 1;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The parts of a number as the reader takes it: a sign or a digit, more digits, then a point with digits or none,
// then an e with a sign or none and digits or none.
struct Number {
    std::string_view sign;
    std::string_view digits;
    std::string_view fraction;
    std::string_view exponent;  // its digits
    bool point = false;
    bool scaled = false;
    bool negativeExponent = false;
    std::size_t length = 0;
};

// The number that `text` starts with; it starts with a sign or a digit.
Number NumberAt(std::string_view text)
{
    Number number;
    std::size_t at = IsDigit(text.front()) ? 0 : 1;
    number.sign = text.substr(0, at);
    const auto digits = [&] {
        const std::size_t end = std::min(text.find_first_not_of("0123456789", at), text.size());
        const std::string_view taken = text.substr(at, end - at);
        at = end;
        return taken;
    };
    const auto next = [&](std::string_view bytes) {
        const bool found = at < text.size() && bytes.find(text[at]) != std::string_view::npos;
        at += found ? 1 : 0;
        return found;
    };
    number.digits = digits();
    number.point = next(".");
    if (number.point)
        number.fraction = digits();
    number.scaled = next("eE");
    if (number.scaled) {
        number.negativeExponent = at < text.size() && text[at] == '-';
        next("+-");
        number.exponent = digits();
    }
    number.length = at;
    return number;
}

// The library reads a real through a stream in the global C++ locale, where 1.125 may be a thousand times
// as much. Written as 1125e-3 it is the same number everywhere. A number that the reader refuses in the classic
// locale, one with no digit before its e or with an e that no digit follows, is written as a lone point, which
// the reader refuses where the number starts whatever the locale.
std::string WithoutPoint(const Number& number)
{
    if ((number.digits.empty() && number.fraction.empty()) || (number.scaled && number.exponent.empty()))
        return ".";
    // Held where every double has long overflowed or vanished, however many digits come before.
    constexpr long long kFar = 1'000'000'000'000'000;
    long long exponent = 0;
    for (const char c : number.exponent)
        exponent = std::min(kFar, exponent * 10 + (c - '0'));
    exponent = (number.negativeExponent ? -exponent : exponent) - std::ssize(number.fraction);
    return std::string(number.sign) + std::string(number.digits) + std::string(number.fraction) + 'e' +
           std::to_string(exponent);
}

// The text with each number that has a point written without one; strings and comments stay as they are.
std::string WithoutDecimalPoints(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const char c = text.front();
        const std::size_t quoted = QuotedLength(text);
        const Number number = !quoted && (IsDigit(c) || c == '-' || c == '+') ? NumberAt(text) : Number();
        const std::size_t length = std::min(std::max({quoted, number.length, std::size_t{1}}), text.size());
        if (number.point)
            result += WithoutPoint(number);
        else
            result += text.substr(0, length);
        text.remove_prefix(length);
    }
    return result;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNumberBytes = "0123456789+-.eE";

// Throws Json::Exception past the nesting limit; `errors` are the reader's words for what it did not take.
bool Read(std::string_view text, Json::Value& value, std::string& errors)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["failIfExtra"] = true;
    builder["skipBom"] = false;
    builder["stackLimit"] = kJsonNestingLimit;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    errors.clear();
    return reader->parse(text.data(), text.data() + text.size(), &value, &errors);
}

bool IsWordByte(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The reader's first error on one line, as "Line 3, Column 2: Missing ...".
std::string ReasonOf(std::string_view errors)
{
    if (errors.starts_with("* "))
        errors.remove_prefix(2);
    const std::size_t lineEnd = std::min(errors.find('\n'), errors.size());
    std::string_view message = errors.substr(lineEnd);
    message.remove_prefix(std::min(message.find_first_not_of(" \n"), message.size()));
    message = message.substr(0, message.find('\n'));
    return std::string(errors.substr(0, lineEnd)) + (message.empty() ? "" : ": ") + std::string(message);
}

// The offset at which the reader stopped: the line and column that its first error names, with lines counted as
// it counts them; the end of the text where it names none.
std::size_t BreakOf(std::string_view text, std::string_view errors)
{
    constexpr std::string_view kLine = "Line ";
    constexpr std::string_view kColumn = ", Column ";
    const std::size_t at = errors.find(kLine);
    if (at == std::string_view::npos)
        return text.size();
    const char* const end = errors.data() + errors.size();
    int line = 0;
    int column = 0;
    const auto [afterLine, lineError] = std::from_chars(errors.data() + at + kLine.size(), end, line);
    if (lineError != std::errc() || !std::string_view(afterLine, end).starts_with(kColumn) ||
        std::from_chars(afterLine + kColumn.size(), end, column).ec != std::errc())
        return text.size();
    std::size_t start = 0;
    for (; line > 1; --line) {
        const std::size_t lineEnd = text.find_first_of("\r\n", start);
        if (lineEnd == std::string_view::npos)
            return text.size();
        start = lineEnd + (text.substr(lineEnd, 2) == "\r\n" ? 2 : 1);
    }
    return std::min(text.size(), start + static_cast<std::size_t>(std::max(column, 1)) - 1);
}

// How much of the text before the break was read whole. A number that ends at the break may have been cut short
// there, as 125 cut after 12; and part of a list is no list that anyone stored, so the outermost list that is
// still open at the break goes too. A word or a string that the break cuts the reader does not take.
std::size_t WholeUpTo(std::string_view text, std::size_t breakAt)
{
    std::string_view before = text.substr(0, breakAt);
    const std::size_t run = before.find_last_not_of(kNumberBytes) + 1;
    if (run < before.size() && (IsDigit(before[run]) || before[run] == '-' || before[run] == '+') &&
        (run == 0 || !IsWordByte(before[run - 1])))
        before = before.substr(0, run);
    std::vector<std::size_t> open;
    for (std::size_t at = 0; at < before.size();) {
        if (const std::size_t quoted = QuotedLength(before.substr(at))) {
            at += quoted;
            continue;
        }
        if (before[at] == '[' || before[at] == '{')
            open.push_back(at);
        else if ((before[at] == ']' || before[at] == '}') && !open.empty())
            open.pop_back();
        ++at;
    }
    const auto list = std::ranges::find_if(open, [&](std::size_t at) { return before[at] == '['; });
    return list == open.end() ? before.size() : *list;
}

// The names down to the member whose value the text lacks, as it ends after the member's name and colon; the
// reader has made that member null. Empty when the text ends elsewhere. No list is open at the end.
std::vector<std::string> PendingMember(std::string_view text)
{
    struct Level {
        std::string name;
        bool named = false;   // a name and its colon have been read
        bool valued = false;  // and something of its value
    };
    std::vector<Level> levels;
    std::string name;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (const std::size_t quoted = QuotedLength(text.substr(at))) {
            Json::Value string;
            std::string errors;
            if (c == '"' && !levels.empty() && !levels.back().named && Read(text.substr(at, quoted), string, errors))
                name = string.asString();
            else if (c == '"' && !levels.empty())
                levels.back().valued = true;
            at += quoted;
            continue;
        }
        if (c == '{' || c == '[') {
            if (!levels.empty())
                levels.back().valued = true;
            levels.emplace_back();
        } else if ((c == '}' || c == ']') && !levels.empty()) {
            levels.pop_back();
        } else if (c == ':' && !levels.empty()) {
            levels.back() = {name, true, false};
        } else if (c == ',' && !levels.empty()) {
            levels.back() = {};
        } else if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && !levels.empty()) {
            levels.back().valued = true;
        }
        ++at;
    }
    std::vector<std::string> names;
    for (const Level& level : levels) {
        if (!level.named)
            return {};
        names.push_back(level.name);
    }
    return levels.empty() || levels.back().valued ? std::vector<std::string>() : names;
}

// The reader makes a member before it reads its value, and leaves it null where the text ends before one, or
// with what an earlier member of the same name held; the member that the text would have had is the later one.
void DropPending(std::string_view text, Json::Value& value)
{
    const std::vector<std::string> names = PendingMember(text);
    Json::Value* level = &value;
    for (std::size_t i = 0; i + 1 < names.size() && level; ++i)
        level = level->isObject() && level->isMember(names[i]) ? &(*level)[names[i]] : nullptr;
    // By the whole name: the form that takes no second argument stops at a NUL in it.
    if (!names.empty() && level && level->isObject())
        level->removeMember(names.back(), nullptr);
}

}  // namespace

bool ParseJsonBytes(std::string_view bytes, Json::Value& value, std::string* why)
{
    // Skipped here, so that what the reader says of lines and columns counts from the same byte as we do.
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    // The reader takes a NUL for the end of the text, so a text breaks off there.
    const std::size_t nul = bytes.find('\0');
    std::string_view text = bytes.substr(0, nul);
    std::string rewritten;
    if (std::use_facet<std::numpunct<char>>(std::locale()).decimal_point() != '.')
        text = rewritten = WithoutDecimalPoints(text);

    std::string errors;
    value = Json::nullValue;
    try {
        if (Read(text, value, errors)) {
            if (nul != std::string_view::npos && why)
                *why = "a NUL byte at offset " + std::to_string(nul);
            return nul == std::string_view::npos;
        }
        if (why)
            *why = ReasonOf(errors);
        const std::string_view whole = text.substr(0, WholeUpTo(text, BreakOf(text, errors)));
        value = Json::nullValue;
        Read(whole, value, errors);
        DropPending(whole, value);
    } catch (const Json::Exception& error) {
        // Nested too deeply. Written back, the part that was built would be unreadable too.
        if (why)
            *why = error.what();
        value = Json::nullValue;
    }
    return false;
}

Json::Value ParseJsonText(std::wstring_view text)
{
    Json::Value value;
    ParseJsonBytes(ToUtf8(text), value);
    return value;
}

std::string JsonToStyledBytes(const Json::Value& value)
{
    return Write(value, "\t") + '\n';
}

std::wstring JsonToCompactText(const Json::Value& value)
{
    return FromUtf8(Write(value, ""));
}

void JsonToCompactText(std::wstring& text, const Json::Value& value)
{
    text = JsonToCompactText(value);
}

}  // namespace Zelvo::Utility
