#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <boost/filesystem/path.hpp>
#include <json/value.h>

#include "ZelvoUtility/RecursiveLock.h"

namespace Zelvo::Platform {
class InputFile;
struct FileRead;
struct Ownership;
}  // namespace Zelvo::Platform

namespace Zelvo::Utility {

// Resolves a relative path against the current folder. Throws boost::filesystem::filesystem_error.
boost::filesystem::path ToAbsolutePath(const std::wstring& path);

// What the cache keeps for one file.
class CFileCacheInfo {
public:
    CFileCacheInfo();
    virtual ~CFileCacheInfo();

    std::unique_ptr<Platform::InputFile> reader;
};

// Keeps the plain JSON files that were read open, for all modules of the process. Any thread may call;
// a read and a write do not wait for each other.
class CFileCache {
public:
    virtual ~CFileCache();

    // The one cache of the process, published in the mapping "FileCache<process id>". Never destroyed.
    static CFileCache& GetInstance();

    // True when the file held one whole JSON value; otherwise `value` has what could be read.
    static bool ReadFile(const std::wstring& path, Json::Value& value);
    // The file's bytes as they are now; nothing when it is missing, no regular file, or cannot be read.
    static std::optional<std::string> ReadBytes(const std::wstring& path);
    // The same, or why there are none (platform/Files.h): nothing has the name, what has it cannot be read, or
    // it is a file too large to be read.
    static Platform::FileRead Read(const std::wstring& path);
    // The same, where the path may lead only to what `owned` lets be reached: else what has the name cannot
    // be read, and the reason says what stands in the way.
    static Platform::FileRead Read(const std::wstring& path, const Platform::Ownership& owned);

    // Replaces the file as a whole. On false it is as it was; so it is too where memory cannot hold the text of
    // `value`, which throws std::bad_alloc.
    static bool WriteFile(const Json::Value& value, const std::wstring& path);

    // Whether a reader is kept for the path.
    static bool IsCached(const std::wstring& path);

protected:
    virtual std::unique_ptr<CFileCacheInfo> NewInfo() const;

private:
    // A reader on the file that the path names now, kept for the next read when it is open.
    const Platform::InputFile& GetReader(const boost::filesystem::path& key, const std::wstring& path,
                                         std::unique_ptr<Platform::InputFile>& unopened);
    CFileCacheInfo* Find(const boost::filesystem::path& key);
    CFileCacheInfo& FindOrAdd(const boost::filesystem::path& key);

    RecursiveLock m_readLock;  // also guards the readers
    RecursiveLock m_writeLock;
    std::mutex m_indexMutex;
    std::map<boost::filesystem::path, std::unique_ptr<CFileCacheInfo>> m_index;
};

}  // namespace Zelvo::Utility
