// The folders of the installation. Both "\" and "/" separate; no result ends in a separator.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace Zelvo::Utility
