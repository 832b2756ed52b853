#include "ZelvoUtility/JsonText.h"

#include <algorithm>
#include <locale>
#include <memory>

#include <json/reader.h>
#include <json/writer.h>

#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "utility/ClassicLocale.h"

namespace Zelvo::Utility {
namespace {

std::string Write(const Json::Value& value, const char* indentation)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    builder["emitUTF8"] = true;
    builder["commentStyle"] = "None";  // otherwise short arrays do not stay on one line
    const ClassicLocale classic;
    return Json::writeString(builder, value);
}

// The length of the string or comment that `text` starts with; 0 when it starts with neither.
std::size_t QuotedLength(std::string_view text)
{
    const auto through = [&](std::string_view end) { return std::min(text.find(end, 2), text.size()) + end.size(); };
    if (text.starts_with("//"))
        return through("\n");
    if (text.starts_with("/*"))
        return through("*/");
    if (!text.starts_with('"'))
        return 0;
    std::size_t length = 1;
    while (length < text.size() && text[length] != '"')
        length += text[length] == '\\' ? 2 : 1;
    return length + 1;
}

// The library reads a real through a stream in the global C++ locale, where 1.125 may be a thousand times
// as much. Written as 1125e-3 it is the same number everywhere.
std::string WithoutDecimalPoints(std::string_view text)
{
    std::string result;
    const auto take = [&text](std::size_t length) {
        const std::string_view taken = text.substr(0, length);
        text.remove_prefix(taken.size());
        return taken;
    };
    while (!text.empty()) {
        if (text.front() != '.') {
            result += take(std::max<std::size_t>(QuotedLength(text), 1));
            continue;
        }
        take(1);
        const std::string_view fraction = take(text.find_first_not_of("0123456789"));
        const bool scaled = text.starts_with('e') || text.starts_with('E');
        const int exponent =
            scaled ? StringToInt(FromUtf8(take(text.find_first_not_of("+-0123456789", 1)).substr(1))) : 0;
        result.append(fraction).append(1, 'e').append(std::to_string(exponent - std::ssize(fraction)));
    }
    return result;
}

}  // namespace

bool ParseJsonBytes(std::string_view bytes, Json::Value& value)
{
    std::string rewritten;
    if (std::use_facet<std::numpunct<char>>(std::locale()).decimal_point() != '.')
        bytes = rewritten = WithoutDecimalPoints(bytes);

    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["failIfExtra"] = true;
    builder["skipBom"] = true;
    builder["stackLimit"] = kJsonNestingLimit;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    value = Json::nullValue;
    try {
        // The reader takes a NUL for the end of the text and would overlook what follows.
        return reader->parse(bytes.data(), bytes.data() + bytes.size(), &value, nullptr) &&
               bytes.find('\0') == std::string_view::npos;
    } catch (const Json::Exception&) {
        // Nested too deeply. Written back, the part that was built would be unreadable too.
        value = Json::nullValue;
        return false;
    }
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
