#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

#include "platform/Utf8.h"

namespace fs = std::filesystem;

namespace Zelvo::Platform {
namespace {

using Status = struct stat;

std::optional<Status> StatusOf(const std::string& nativePath)
{
    Status status{};
    return stat(nativePath.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

std::optional<Status> StatusOf(const FileDescriptor& file)
{
    Status status{};
    return fstat(file.Get(), &status) == 0 ? std::optional(status) : std::nullopt;
}

bool AreSame(const std::optional<Status>& first, const std::optional<Status>& second)
{
    return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

std::string FollowLink(const std::string& nativePath)
{
    constexpr int kMostLinks = 40;
    fs::path path = nativePath;
    std::error_code error;
    for (int links = 0; links < kMostLinks && fs::is_symlink(path, error); ++links)
        path = path.parent_path() / fs::read_symlink(path, error);
    return path.string();
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.Get(), bytes.data(), bytes.size()));
        if (written <= 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// As far as the file system and our rights allow: failing at this is no reason to lose the content.
void TakeOverAccess(const FileDescriptor& file, const Status& old, mode_t extraMode)
{
    std::ignore = fchown(file.Get(), old.st_uid, old.st_gid);
    fchmod(file.Get(), (old.st_mode & ALLPERMS) | extraMode);
}

std::string ReasonOf(int error)
{
    return std::strerror(error);
}

// The rename is on the disk only once the folder that holds the name is.
bool SyncFolderOf(const std::string& path)
{
    const std::string folder = fs::path(path).parent_path().string();
    const FileDescriptor handle(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.Get() >= 0 && fsync(handle.Get()) == 0;
}

// A temporary file that a killed writer left, or one of another owner, gives way; a folder does not.
FileDescriptor OpenTemporary(const std::string& path)
{
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
    FileDescriptor file(open(path.c_str(), kFlags, DEFFILEMODE));
    if (file.Get() >= 0 || errno == ENOENT || errno == EISDIR)
        return file;
    const int error = errno;
    if (unlink(path.c_str()) != 0) {
        errno = error;
        return file;
    }
    return FileDescriptor(open(path.c_str(), kFlags | O_EXCL, DEFFILEMODE));
}

// The lock file may belong to another user, who let us read it: a lock needs no more.
FileDescriptor OpenLock(const std::string& path)
{
    constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    FileDescriptor lock(open(path.c_str(), O_RDWR | kFlags, DEFFILEMODE));
    if (lock.Get() < 0 && errno == EACCES)
        return FileDescriptor(open(path.c_str(), O_RDONLY | kFlags, DEFFILEMODE));
    return lock;
}

}  // namespace

std::string ToNativePath(std::wstring_view path)
{
    // The system would stop at the NUL and take the path for another one.
    if (path.find(L'\0') != std::wstring_view::npos)
        return {};
    std::string native = ToUtf8(path);
    std::ranges::replace(native, '\\', '/');
    return native;
}

std::wstring GetExecutablePath()
{
    std::error_code error;
    return FromUtf8(fs::read_symlink("/proc/self/exe", error).string());
}

bool PathExists(std::wstring_view path)
{
    return StatusOf(ToNativePath(path)).has_value();
}

bool IsFile(std::wstring_view path)
{
    const auto status = StatusOf(ToNativePath(path));
    return status && S_ISREG(status->st_mode);
}

bool IsFolder(std::wstring_view path)
{
    const auto status = StatusOf(ToNativePath(path));
    return status && S_ISDIR(status->st_mode);
}

bool IsSameFile(std::wstring_view first, std::wstring_view second)
{
    return AreSame(StatusOf(ToNativePath(first)), StatusOf(ToNativePath(second)));
}

bool NameExists(std::wstring_view path)
{
    Status status{};
    return lstat(ToNativePath(path).c_str(), &status) == 0;
}

std::wstring WhyNoFolder(std::wstring_view path)
{
    std::error_code error;
    fs::create_directories(ToNativePath(path), error);
    if (IsFolder(path))
        return {};
    return FromUtf8(error ? error.message() : ReasonOf(ENOTDIR));
}

bool CreateFolders(std::wstring_view path)
{
    std::error_code error;
    fs::create_directories(ToNativePath(path), error);
    return IsFolder(path);
}

bool ReplaceFile(std::wstring_view path, std::string_view bytes)
{
    FileTurn turn(path, kTurnPatience);
    return turn.Replace(bytes);
}

FileTurn::FileTurn(std::wstring_view path, std::chrono::milliseconds patience)
    : m_target(FollowLink(ToNativePath(path)))
{
    if (m_target.empty()) {
        m_failure = std::wstring(path) + L": " + FromUtf8(ReasonOf(EINVAL));
        return;
    }
    const std::string lockPath = m_target + ".lock";
    FileDescriptor lock = OpenLock(lockPath);
    if (lock.Get() < 0) {
        Fail(lockPath, ReasonOf(errno));
        return;
    }
    // Polled, so that a writer that has stalled holds up the next one only for a while.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto pause = std::chrono::milliseconds(1);
    constexpr auto kLongestPause = std::chrono::milliseconds(20);
    while (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            Fail(lockPath, ReasonOf(errno));
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            Fail(lockPath, "held by another writer for " + std::to_string(patience.count()) + " ms");
            return;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
    m_lock.emplace(lock.Release());
}

FileTurn::~FileTurn() = default;

bool FileTurn::Replace(std::string_view bytes)
{
    if (!IsHeld())
        return false;
    const std::string temporary = m_target + ".saving";
    const FileDescriptor file = OpenTemporary(temporary);
    if (file.Get() < 0) {
        Fail(temporary, ReasonOf(errno));
        return false;
    }
    // It stays writable until it is in place, so that the next writer can use it if this one is killed.
    const auto old = StatusOf(m_target);
    if (old)
        TakeOverAccess(file, *old, S_IWUSR);
    if (!WriteAll(file, bytes) || fsync(file.Get()) != 0 || rename(temporary.c_str(), m_target.c_str()) != 0) {
        Fail(temporary, ReasonOf(errno));
        unlink(temporary.c_str());
        return false;
    }
    if (old && !(old->st_mode & S_IWUSR))
        TakeOverAccess(file, *old, 0);
    if (!SyncFolderOf(m_target)) {
        Fail(m_target, ReasonOf(errno));
        return false;
    }
    return true;
}

void FileTurn::Fail(const std::string& path, const std::string& reason)
{
    m_failure = FromUtf8(path) + L": " + FromUtf8(reason);
}

bool KeepCopy(std::wstring_view keptPath, std::string_view bytes)
{
    const std::string path = ToNativePath(keptPath);
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, DEFFILEMODE));
    if (file.Get() < 0)
        return false;
    if (WriteAll(file, bytes) && fsync(file.Get()) == 0 && SyncFolderOf(path))
        return true;
    unlink(path.c_str());
    return false;
}

FileDescriptor::~FileDescriptor()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

// Without O_NONBLOCK, opening a pipe would wait for its writer.
InputFile::InputFile(std::wstring_view path)
    : m_file(open(ToNativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{}

bool InputFile::IsOpen() const
{
    const auto status = StatusOf(m_file);
    return status && S_ISREG(status->st_mode);
}

bool InputFile::IsAt(std::wstring_view path) const
{
    return AreSame(StatusOf(m_file), StatusOf(ToNativePath(path)));
}

std::optional<std::string> InputFile::ReadAll() const
{
    if (!IsOpen())
        return std::nullopt;
    std::string bytes;
    char chunk[16384];
    for (;;) {
        const auto offset = static_cast<off_t>(bytes.size());
        const ssize_t count = TEMP_FAILURE_RETRY(pread(m_file.Get(), chunk, sizeof chunk, offset));
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return bytes;
        bytes.append(chunk, count);
    }
}

}  // namespace Zelvo::Platform
