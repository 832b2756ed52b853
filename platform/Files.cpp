#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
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

FileStamp StampOf(const Status& status)
{
    constexpr long long kNanoseconds = 1'000'000'000;
    const auto nanoseconds = [](const timespec& time) { return time.tv_sec * kNanoseconds + time.tv_nsec; };
    return {status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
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

bool FillAndRename(const FileDescriptor& file, const std::string& temporary, const std::string& target,
                   std::string_view bytes)
{
    // It stays writable until it is in place, so that the next writer can use it if this one is killed.
    const auto old = StatusOf(target);
    if (old)
        TakeOverAccess(file, *old, S_IWUSR);
    if (!WriteAll(file, bytes) || fsync(file.Get()) != 0 || rename(temporary.c_str(), target.c_str()) != 0)
        return false;
    if (old && !(old->st_mode & S_IWUSR))
        TakeOverAccess(file, *old, 0);
    return true;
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

bool CreateFolders(std::wstring_view path)
{
    std::error_code error;
    fs::create_directories(ToNativePath(path), error);
    return IsFolder(path);
}

std::optional<FileStamp> StampOf(std::wstring_view path)
{
    const auto status = StatusOf(ToNativePath(path));
    return status ? std::optional(StampOf(*status)) : std::nullopt;
}

bool ReplaceFile(std::wstring_view path, std::string_view bytes)
{
    FileReplacement replacement(path);
    FileStamp written;
    return replacement.IsReady() && replacement.Commit(bytes, written);
}

FileReplacement::FileReplacement(std::wstring_view path) : m_target(FollowLink(ToNativePath(path)))
{
    if (m_target.empty())
        return;
    // All writers use one temporary name, so that what killed ones leave cannot pile up, and take turns
    // by locking it.
    m_temporary = m_target + ".saving";
    for (;;) {
        m_file.emplace(open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, DEFFILEMODE));
        if (m_file->Get() < 0 || TEMP_FAILURE_RETRY(flock(m_file->Get(), LOCK_EX)) != 0) {
            m_file.reset();
            return;
        }
        const auto status = StatusOf(*m_file);
        if (status && !AreSame(status, StatusOf(m_temporary)))
            continue;  // the writer before us has made this file the target

        if (!status || (status->st_size != 0 && ftruncate(m_file->Get(), 0) != 0))
            Abandon();
        return;
    }
}

FileReplacement::~FileReplacement()
{
    if (IsReady())
        Abandon();
}

bool FileReplacement::IsReady() const
{
    return m_file.has_value();
}

bool FileReplacement::Commit(std::string_view bytes, FileStamp& written)
{
    if (!IsReady())
        return false;
    if (!FillAndRename(*m_file, m_temporary, m_target, bytes)) {
        Abandon();
        return false;
    }
    // The temporary name may be the next writer's by now. A stamp that no file has makes the caller look again.
    const auto status = StatusOf(*m_file);
    written = status ? StampOf(*status) : FileStamp{};
    m_file.reset();
    return true;
}

// Leaves the target as it was, and the next writer a fresh temporary file.
void FileReplacement::Abandon()
{
    unlink(m_temporary.c_str());
    m_file.reset();
}

bool PreserveFile(std::wstring_view path, std::wstring_view keptPath)
{
    const std::string from = ToNativePath(path);
    const std::string to = ToNativePath(keptPath);
    // A second name leaves the file in place until it is really replaced. Not every file system has them.
    return linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
           (errno != EEXIST && rename(from.c_str(), to.c_str()) == 0);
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
