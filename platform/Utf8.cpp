/*
 * Converts between wide text and UTF-8 and tests bytes for validity; FromUtf8 and IsUtf8 share one
 * strict decoder, so they agree on what is malformed.
 */
#include "platform/Utf8.h"

#include <bit>
#include <optional>

namespace Zelvo::Platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Takes one character off the front of `bytes`, or one byte and nothing when no character starts there.
std::optional<char32_t> TakeCharacter(std::string_view& bytes)
{
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Dropped before any check, so that a bad byte still moves the callers' loops on. The
    // continuation bytes go only after success: E4 41 gives one replacement character and then
    // 'A'.
    bytes.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > kMaxUtf8Bytes || bytes.size() < length - 1)
        return std::nullopt;

    char32_t c = lead & (0x7FU >> length);
    for (const char next : bytes.substr(0, length - 1)) {
        const auto byte = static_cast<unsigned char>(next);
        if ((byte & 0xC0U) != 0x80U)
            return std::nullopt;
        c = c << 6U | (byte & 0x3FU);
    }
    // Refuses overlong forms, surrogates and values past the Unicode range: C0 80 decodes to 0,
    // below the 0x80 that two bytes must reach.
    if (c < kSmallestOfLength[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
        return std::nullopt;
    bytes.remove_prefix(length - 1);
    return c;
}

}  // namespace

std::string ToUtf8(std::wstring_view text)
{
    std::string bytes(text.size() * kMaxUtf8Bytes, '\0');
    bytes.resize(EncodeUtf8(text, bytes.data()) - bytes.data());
    return bytes;
}

std::wstring FromUtf8(std::string_view bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    while (!bytes.empty())
        text += static_cast<wchar_t>(TakeCharacter(bytes).value_or(kReplacement));
    return text;
}

bool IsUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        if (!TakeCharacter(bytes))
            return false;
    }
    return true;
}

}  // namespace Zelvo::Platform
