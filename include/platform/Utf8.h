// Conversion between wide text and UTF-8. What is no character in its encoding becomes U+FFFD.
// ToUtf8 and FromUtf8, which ZelvoUtility/Text.h and JsonHelpers.h use, are in libZelvoPlatform.so: a program
// links it together with libZelvoUtility.so.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Zelvo::Platform {

inline constexpr std::size_t kMaxUtf8Bytes = 4;

// Writes `text` to `out`, which has room for kMaxUtf8Bytes a character. Returns the end of the output.
inline char* EncodeUtf8(std::wstring_view text, char* out)
{
    const auto tail = [](char32_t bits) { return static_cast<char>(0x80U | (bits & 0x3FU)); };
    const auto threeBytes = [&](char32_t c) {
        out[0] = static_cast<char>(0xE0U | c >> 12U);
        out[1] = tail(c >> 6U);
        out[2] = tail(c);
        out += 3;
    };
    for (const wchar_t wide : text) {
        const auto c = static_cast<char32_t>(wide);
        // Chinese comes first, as that is what the names of settings are made of.
        if (c >= 0x800 && c < 0xD800) [[likely]] {
            threeBytes(c);
        } else if (c < 0x80) {
            *out++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<char>(0xC0U | c >> 6U);
            *out++ = tail(c);
        } else if (c >= 0x10000 && c <= 0x10FFFF) {
            *out++ = static_cast<char>(0xF0U | c >> 18U);
            *out++ = tail(c >> 12U);
            *out++ = tail(c >> 6U);
            *out++ = tail(c);
        } else {
            threeBytes(c >= 0xE000 && c <= 0xFFFF ? c : 0xFFFD);
        }
    }
    return out;
}

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);
// Whether every byte belongs to a character of UTF-8, so that FromUtf8 replaces none.
bool IsUtf8(std::string_view bytes);

}  // namespace Zelvo::Platform
