#include "ZelvoUtility/JsonFile.h"

#include <mutex>
#include <optional>

#include "ZelvoUtility/Aes.h"
#include "ZelvoUtility/Exception.h"
#include "ZelvoUtility/FileCache.h"
#include "ZelvoUtility/JsonText.h"
#include "ZelvoUtility/Md5.h"
#include "ZelvoUtility/Text.h"
#include "platform/Files.h"

namespace Zelvo::Utility {
namespace {

constexpr char32_t kFirstAstral = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;

std::mutex secretMutex;
SecretSettings secretSettings;

std::string ToUtf16Le(std::wstring_view text)
{
    std::string bytes;
    const auto put = [&](char32_t unit) { bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8U)}; };
    for (const wchar_t wide : text) {
        const auto c = static_cast<char32_t>(wide);
        if (c < kFirstAstral) {
            put(c);
        } else {
            put(kHighSurrogates | (c - kFirstAstral) >> 10U);
            put(kLowSurrogates | (c & kSurrogateBits));
        }
    }
    return bytes;
}

std::wstring FromUtf16Le(std::string_view bytes)
{
    std::wstring text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8U;
        const auto before = static_cast<char32_t>(text.empty() ? L'\0' : text.back());
        if ((c & ~kSurrogateBits) == kLowSurrogates && (before & ~kSurrogateBits) == kHighSurrogates) {
            c = kFirstAstral + ((before & kSurrogateBits) << 10U | (c & kSurrogateBits));
            text.pop_back();
        }
        text += static_cast<wchar_t>(c);
    }
    return text;
}

AesCbcCipher MakeCipher(const std::wstring& keyString)
{
    const std::string bytes = ToUtf16Le(keyString);
    return AesCbcCipher(Md5Digest(bytes.data(), bytes.size()));
}

// Nothing for the plain forms.
std::optional<std::wstring> KeyStringOf(const JsonFileOptions& options)
{
    if (const auto secret = options.find(L"Secret"); secret != options.end()) {
        const std::lock_guard lock(secretMutex);
        return secretSettings.label + secret->second + secretSettings.keyMaterial;
    }
    if (const auto secret = options.find(L"LocalSecret"); secret != options.end())
        return secret->second;
    return std::nullopt;
}

bool BypassesCache(const JsonFileOptions& options)
{
    return options.contains(L"NoFileCache");
}

}  // namespace

Json::Value ReadJsonFile(const std::wstring& path, const JsonFileOptions& options)
{
    if (const auto keyString = KeyStringOf(options))
        return ReadEncryptedJsonFile(path, *keyString);

    Json::Value value;
    if (!BypassesCache(options) || CFileCache::IsCached(path))
        CFileCache::ReadFile(path, value);
    else if (const auto bytes = Platform::InputFile(path).ReadAll())
        ParseJsonBytes(*bytes, value);
    return value;
}

bool WriteJsonFile(const Json::Value& value, const std::wstring& path, const JsonFileOptions& options)
{
    if (const auto keyString = KeyStringOf(options))
        return WriteEncryptedJsonFile(value, path, *keyString);
    if (BypassesCache(options))
        return Platform::ReplaceFile(path, JsonToStyledBytes(value));
    return CFileCache::WriteFile(value, path);
}

Json::Value ReadEncryptedJsonFile(const std::wstring& path, const std::wstring& keyString)
{
    const auto encrypted = Platform::InputFile(path).ReadAll();
    if (!encrypted)
        return {};
    try {
        std::string plain(encrypted->size(), '\0');
        std::size_t length = 0;
        MakeCipher(keyString).AesCbcDecrypt(encrypted->data(), plain.data(), encrypted->size(), &length);
        plain.resize(length);
        return ParseJsonText(FromUtf16Le(plain));
    } catch (const AESDecryptException&) {
        return {};
    }
}

bool WriteEncryptedJsonFile(const Json::Value& value, const std::wstring& path, const std::wstring& keyString)
{
    const std::string plain = ToUtf16Le(FromUtf8(JsonToStyledBytes(value)));
    const AesCbcCipher cipher = MakeCipher(keyString);
    try {
        std::size_t length = 0;
        cipher.AesCbcEncrypt(plain.data(), nullptr, plain.size(), &length);
        std::string encrypted(length, '\0');
        cipher.AesCbcEncrypt(plain.data(), encrypted.data(), plain.size());
        return Platform::ReplaceFile(path, encrypted);
    } catch (const AESEncryptException&) {
        return false;
    }
}

void SetSecretSettings(SecretSettings settings)
{
    const std::lock_guard lock(secretMutex);
    secretSettings = std::move(settings);
}

}  // namespace Zelvo::Utility
