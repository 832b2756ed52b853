// A module that uses the file cache, as another component of the host would.
#include "ZelvoUtility/FileCache.h"

extern "C" bool ReadThroughCache(const wchar_t* path, Json::Value* value)
{
    return Zelvo::Utility::CFileCache::ReadFile(path, *value);
}

extern "C" bool IsInCache(const wchar_t* path, Json::Value*)
{
    return Zelvo::Utility::CFileCache::IsCached(path);
}
