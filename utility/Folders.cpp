#include "ZelvoUtility/Folders.h"

#include "platform/Files.h"

namespace Zelvo::Utility {

std::wstring GetParentPath(std::wstring_view path)
{
    return std::wstring(path.substr(0, path.find_last_of(L"\\/")));
}

std::wstring GetExeFolder()
{
    return GetParentPath(Platform::GetExecutablePath());
}

std::wstring GetHostRootFolder()
{
    return GetParentPath(GetExeFolder());
}

std::wstring GetCfgFolder()
{
    return GetHostRootFolder() + L"\\Cfg";
}

std::wstring GetTradeCfgFolder()
{
    return GetCfgFolder() + L"\\TradeCfg";
}

namespace {
constexpr std::size_t kTooLong = 256;
}  // namespace

bool EnsureDirectory(std::wstring_view path)
{
    return Platform::IsFolder(path) || (path.size() < kTooLong && Platform::CreateFolders(path));
}

bool EnsureDirectory(std::wstring_view path, const Platform::Ownership& owned)
{
    return Platform::IsFolder(path) || (path.size() < kTooLong && Platform::CreateFolders(path, owned));
}

}  // namespace Zelvo::Utility
