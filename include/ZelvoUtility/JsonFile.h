// JSON documents as files. Any thread may call.
#pragma once

#include <map>
#include <string>

#include <json/value.h>

namespace Zelvo::Utility {

// Selects the form of a file. Without options it is plain UTF-8 and goes through the file cache. The
// first of these keys that is present counts:
//   "Secret"       encrypted; the key string is the label, this value and the key material
//   "LocalSecret"  encrypted; the key string is this value
//   "NoFileCache"  plain, past the cache
using JsonFileOptions = std::map<std::wstring, std::wstring>;

// Null when the file is missing, unreadable or does not decrypt; of a text that breaks off, what was read
// whole before the break (ParseJsonBytes). Never throws but std::bad_alloc.
Json::Value ReadJsonFile(const std::wstring& path, const JsonFileOptions& options = {});

// Replaces the file as a whole. On false it is as it was; so it is too where memory cannot hold the text
// of `value`, which throws std::bad_alloc.
bool WriteJsonFile(const Json::Value& value, const std::wstring& path, const JsonFileOptions& options = {});

// The encrypted form: the styled text in UTF-16LE under AES-128-CBC, keyed with the MD5 digest of the
// key string in UTF-16LE.
Json::Value ReadEncryptedJsonFile(const std::wstring& path, const std::wstring& keyString);
bool WriteEncryptedJsonFile(const Json::Value& value, const std::wstring& path, const std::wstring& keyString);

// What "Secret" puts around its value, for the whole process. The defaults are no secret: a program
// that protects files this way sets its own before it reads or writes one.
struct SecretSettings {
    std::wstring label = L"ZvtCfg01";
    std::wstring keyMaterial = L"set-your-own-key-material!!";
};

void SetSecretSettings(SecretSettings settings);

}  // namespace Zelvo::Utility
