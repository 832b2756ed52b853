// The folders of the installation. Both "\" and "/" separate; no result ends in a separator.
#pragma once

#include <string>
#include <string_view>

namespace Zelvo::Platform {
struct Ownership;
}  // namespace Zelvo::Platform

namespace Zelvo::Utility {

// What stands before the last separator; the whole path when it has none.
std::wstring GetParentPath(std::wstring_view path);

// Of the process's executable, not of the calling module.
std::wstring GetExeFolder();
std::wstring GetHostRootFolder();
std::wstring GetCfgFolder();
std::wstring GetTradeCfgFolder();

// Makes every missing level, unless the path has 256 characters or more. True when the folder exists
// afterwards.
bool EnsureDirectory(std::wstring_view path);
// The same, and what it makes below the owner's folder is the owner's (platform/Files.h).
bool EnsureDirectory(std::wstring_view path, const Platform::Ownership& owned);

}  // namespace Zelvo::Utility
