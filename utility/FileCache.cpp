#include "ZelvoUtility/FileCache.h"

#include <boost/filesystem/operations.hpp>

#include "ZelvoUtility/JsonText.h"
#include "ZelvoUtility/Text.h"
#include "platform/Files.h"
#include "platform/NamedObjects.h"

namespace fs = boost::filesystem;

namespace Zelvo::Utility {
namespace {

// Empty for a path that has no absolute form, as a relative one has none once the current folder is gone.
fs::path KeyOf(const std::wstring& path)
{
    try {
        return ToAbsolutePath(path);
    } catch (const fs::filesystem_error&) {
        return {};
    }
}

CFileCache* FindOrPublishCache()
{
    // Held for good, so that the name stays valid for modules that are loaded later.
    static const auto& mapping =
        *new auto(Platform::NamedMapping::Create(FormatString(L"FileCache%d", Platform::GetProcessId())));

    auto created = std::make_unique<CFileCache>();
    void* published = nullptr;
    if (mapping->address.compare_exchange_strong(published, created.get()))
        return created.release();
    return static_cast<CFileCache*>(published);
}

[[maybe_unused]] const CFileCache& attachedAtLoad = CFileCache::GetInstance();

}  // namespace

fs::path ToAbsolutePath(const std::wstring& path)
{
    return fs::system_complete(Platform::ToNativePath(path)).lexically_normal();
}

CFileCacheInfo::CFileCacheInfo() = default;
CFileCacheInfo::~CFileCacheInfo() = default;
CFileCache::~CFileCache() = default;

CFileCache& CFileCache::GetInstance()
{
    static CFileCache* const instance = FindOrPublishCache();
    return *instance;
}

bool CFileCache::ReadFile(const std::wstring& path, Json::Value& value)
{
    const auto bytes = ReadBytes(path);
    return bytes && ParseJsonBytes(*bytes, value);
}

std::optional<std::string> CFileCache::ReadBytes(const std::wstring& path)
{
    Platform::FileRead read = Read(path);
    return read.found == Platform::FileRead::Found::kContent ? std::optional(std::move(read.bytes)) : std::nullopt;
}

Platform::FileRead CFileCache::Read(const std::wstring& path)
{
    CFileCache& cache = GetInstance();
    const RecursiveLockGuard guard(cache.m_readLock);
    std::unique_ptr<Platform::InputFile> unopened;
    return cache.GetReader(KeyOf(path), path, unopened).Read();
}

Platform::FileRead CFileCache::Read(const std::wstring& path, const Platform::Ownership& owned)
{
    // Opened with the owner's rights, so that nothing that the owner could not read is read for them.
    const Platform::OwnersRights rights(owned);
    if (std::string why = Platform::WhyNotOwned(path, owned); !why.empty())
        return {Platform::FileRead::Found::kUnreadable, {}, std::move(why)};
    // A reader that is kept may have been opened with other rights than the owner's.
    return rights.IsTaken() ? Platform::InputFile(path).Read() : Read(path);
}

bool CFileCache::WriteFile(const Json::Value& value, const std::wstring& path)
{
    const std::string bytes = JsonToStyledBytes(value);
    CFileCache& cache = GetInstance();
    const RecursiveLockGuard guard(cache.m_writeLock);
    if (!Platform::ReplaceFile(path, bytes))
        return false;
    cache.FindOrAdd(KeyOf(path));
    return true;
}

bool CFileCache::IsCached(const std::wstring& path)
{
    CFileCache& cache = GetInstance();
    const RecursiveLockGuard guard(cache.m_readLock);
    const CFileCacheInfo* entry = cache.Find(KeyOf(path));
    return entry && entry->reader;
}

std::unique_ptr<CFileCacheInfo> CFileCache::NewInfo() const
{
    return std::make_unique<CFileCacheInfo>();
}

const Platform::InputFile& CFileCache::GetReader(const fs::path& key, const std::wstring& path,
                                                 std::unique_ptr<Platform::InputFile>& unopened)
{
    if (CFileCacheInfo* entry = Find(key); entry && entry->reader) {
        if (entry->reader->IsAt(path))
            return *entry->reader;
        entry->reader.reset();  // the file was replaced, by a write or by an editor
    }

    auto reader = std::make_unique<Platform::InputFile>(path);
    if (!reader->IsOpen()) {
        unopened = std::move(reader);
        return *unopened;
    }
    CFileCacheInfo& entry = FindOrAdd(key);
    entry.reader = std::move(reader);
    return *entry.reader;
}

CFileCacheInfo* CFileCache::Find(const fs::path& key)
{
    const std::lock_guard lock(m_indexMutex);
    const auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : found->second.get();
}

CFileCacheInfo& CFileCache::FindOrAdd(const fs::path& key)
{
    const std::lock_guard lock(m_indexMutex);
    std::unique_ptr<CFileCacheInfo>& entry = m_index[key];
    if (!entry)
        entry = NewInfo();
    return *entry;
}

}  // namespace Zelvo::Utility
