// A module that uses the file cache, as another component of the host would. What it offers is found by name,
// also where its other symbols are hidden.
#include "ZelvoUtility/FileCache.h"

extern "C" [[gnu::visibility("default")]] bool ReadThroughCache(const wchar_t* path, Json::Value* value)
{
    return Zelvo::Utility::CFileCache::ReadFile(path, *value);
}

extern "C" [[gnu::visibility("default")]] bool IsInCache(const wchar_t* path, Json::Value*)
{
    return Zelvo::Utility::CFileCache::IsCached(path);
}

// Where the code of the cache that this module runs lies.
extern "C" [[gnu::visibility("default")]] const void* CacheCode()
{
    return reinterpret_cast<const void*>(&Zelvo::Utility::CFileCache::ReadFile);
}
