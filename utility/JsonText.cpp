#include "ZelvoUtility/JsonText.h"

#include <memory>

#include <json/reader.h>
#include <json/writer.h>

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

}  // namespace

bool ParseJsonBytes(std::string_view bytes, Json::Value& value)
{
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
