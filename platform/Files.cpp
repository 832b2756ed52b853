#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <iterator>
#include <new>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

std::string ReasonOf(int error)
{
    return std::strerror(error);
}

// Why a thing of this kind cannot be a file of settings; empty for a regular file.
std::string WhyNotRegular(const Status& status)
{
    if (S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return ReasonOf(EISDIR);
    const char* kind = S_ISFIFO(status.st_mode)   ? "a named pipe"
                       : S_ISCHR(status.st_mode)  ? "a character device"
                       : S_ISBLK(status.st_mode)  ? "a block device"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                       : S_ISLNK(status.st_mode)  ? "a symbolic link"
                                                  : "of an unknown kind";
    return std::string("not a regular file but ") + kind;
}

// Follows `path` to the file that a write replaces, as long as each link leads to something of the link's own
// owner. Why it may not be written, with `path` naming what stands in the way; empty when it may: a regular
// file, or nothing at the name that was given.
std::string FollowForWriting(std::string& path)
{
    constexpr int kMostLinks = 40;
    Status here{};
    if (lstat(path.c_str(), &here) != 0)
        return errno == ENOENT ? std::string() : ReasonOf(errno);
    for (int links = 0; S_ISLNK(here.st_mode); ++links) {
        std::error_code error;
        const fs::path next = fs::path(path).parent_path() / fs::read_symlink(path, error);
        if (error || links == kMostLinks)
            return error ? error.message() : ReasonOf(ELOOP);
        Status there{};
        if (lstat(next.c_str(), &there) != 0)
            return "a link to " + next.string() + ": " + ReasonOf(errno);
        if (there.st_uid != here.st_uid)
            return "a link to " + next.string() + ", which belongs to another user than the link";
        path = next.string();
        here = there;
    }
    return WhyNotRegular(here);
}

std::string WithoutTrailingSeparators(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Whether what belongs to `user` may be reached for the owner.
bool IsReachable(uid_t user, const Ownership& owned)
{
    return user == owned.owner || user == owned.self;
}

std::optional<Status> LinkStatusOf(const std::string& nativePath)
{
    Status status{};
    return lstat(nativePath.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

// The rights of the thread's file-system identity. Raw calls, as the C library's setgroups changes every thread.
uid_t FileUser(uid_t user = static_cast<uid_t>(-1))
{
    // One that is no user changes nothing and answers the present one.
    return static_cast<uid_t>(syscall(SYS_setfsuid, user));
}

gid_t FileGroup(gid_t group = static_cast<gid_t>(-1))
{
    return static_cast<gid_t>(syscall(SYS_setfsgid, group));
}

bool SetThreadGroups(const std::vector<gid_t>& groups)
{
    return syscall(SYS_setgroups, groups.size(), groups.data()) == 0;
}

// The group and the groups that a login of `user` would have; none but the overflow group for a user that the
// system does not know.
std::pair<gid_t, std::vector<gid_t>> GroupsOf(uid_t user)
{
    constexpr gid_t kOverflowGroup = 65534;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!found)
        return {kOverflowGroup, {}};
    std::vector<gid_t> groups(16);
    for (;;) {
        int count = static_cast<int>(groups.size());
        if (getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) >= 0) {
            groups.resize(static_cast<std::size_t>(count));
            return {found->pw_gid, groups};
        }
        groups.resize(static_cast<std::size_t>(count) > groups.size() ? static_cast<std::size_t>(count)
                                                                      : groups.size() * 2);
    }
}

// Where the owner's folder holds the path, what follows it, element by element.
std::optional<fs::path> BelowFolder(const std::string& path, const Ownership& owned)
{
    const std::string folder = WithoutTrailingSeparators(ToNativePath(owned.folder));
    if (folder.empty() || !path.starts_with(folder + "/"))
        return std::nullopt;
    return fs::path(path.substr(folder.size() + 1));
}

// Who is given what is made in `folder`, and with which permissions: its owner may read and write it, and
// whoever may read the folder may read it. It is made by the owner, whose rights the process has taken, or by the
// process itself where it may not take them; the owner is given it only where neither could be.
struct NewFile {
    uid_t owner;
    gid_t group;
    mode_t mode;
};

NewFile NewFileIn(const std::string& folder, const Ownership& owned)
{
    Status status{};
    const bool found = stat(folder.empty() ? "." : folder.c_str(), &status) == 0;
    return {owned.self, found ? status.st_gid : static_cast<gid_t>(-1),
            static_cast<mode_t>(S_IRUSR | S_IWUSR | (found ? status.st_mode & (S_IRGRP | S_IROTH) : 0))};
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

// A file that this process makes where nothing has the name: no link is followed and no pipe waited for. It has
// the owner and permissions of `like`, else `mode`, from the start; the usual ones of a new file without either.
// Given an Ownership, it belongs to that owner, and without `like` or `mode` has the permissions of NewFileIn.
FileDescriptor CreateFresh(const std::string& path, const std::optional<Status>& like, std::optional<mode_t> mode,
                           const std::optional<Ownership>& owned = std::nullopt)
{
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const auto made = owned ? std::optional(NewFileIn(fs::path(path).parent_path().string(), *owned)) : std::nullopt;
    const mode_t permissions = mode ? *mode : like ? like->st_mode & ALLPERMS : made ? made->mode : DEFFILEMODE;
    FileDescriptor file(open(path.c_str(), kFlags, permissions & ACCESSPERMS));
    if (file.Get() < 0)
        return file;
    // As far as the file system and our rights allow: failing at this is no reason to lose the content.
    if (made)
        std::ignore = fchown(file.Get(), made->owner, like ? like->st_gid : made->group);
    else if (like)
        std::ignore = fchown(file.Get(), like->st_uid, like->st_gid);
    if (like || mode || made)
        fchmod(file.Get(), permissions);
    return file;
}

// The rename is on the disk only once the folder that holds the name is. Why that folder could not be synced,
// naming it; empty when it was.
std::string SyncFolderOf(const std::string& path)
{
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty())
        folder = ".";
    const FileDescriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Get() >= 0 && fsync(handle.Get()) == 0)
        return {};
    return folder + ": " + ReasonOf(errno);
}

// The lock file may belong to another user, who let us read it: a lock needs no more. What is no regular file
// is refused before it is opened, as opening a device may act on it; `why` says why none was opened.
FileDescriptor OpenLock(const std::string& path, std::string& why, const std::optional<Ownership>& owned)
{
    Status status{};
    if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        why = WhyNotRegular(status);
        return FileDescriptor(-1);
    }
    constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // One that this process makes is the owner's, as the file is.
    FileDescriptor lock = owned ? CreateFresh(path, std::nullopt, std::nullopt, owned) : FileDescriptor(-1);
    if (lock.Get() < 0)
        lock = FileDescriptor(open(path.c_str(), O_RDWR | kFlags, DEFFILEMODE));
    if (lock.Get() < 0 && errno == EACCES)
        lock = FileDescriptor(open(path.c_str(), O_RDONLY | kFlags, DEFFILEMODE));
    if (lock.Get() < 0) {
        why = ReasonOf(errno);
        return lock;
    }
    // It may have been put there since.
    const auto opened = StatusOf(lock);
    why = opened ? WhyNotRegular(*opened) : ReasonOf(errno);
    return why.empty() ? std::move(lock) : FileDescriptor(-1);
}

// The file to be replaced, opened only to be locked, as it can be: a lock needs no right to write.
FileDescriptor OpenToLock(const std::string& path)
{
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    FileDescriptor file(open(path.c_str(), O_RDONLY | kFlags));
    if (file.Get() < 0 && errno == EACCES)
        file = FileDescriptor(open(path.c_str(), O_WRONLY | kFlags));
    const auto status = file.Get() < 0 ? std::nullopt : StatusOf(file);
    return status && S_ISREG(status->st_mode) ? std::move(file) : FileDescriptor(-1);
}

bool IsLockedByAnother(const std::string& path)
{
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const auto status = file.Get() < 0 ? std::nullopt : StatusOf(file);
    return status && S_ISREG(status->st_mode) && flock(file.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FileRead Unreadable(std::string why)
{
    return {FileRead::Found::kUnreadable, {}, std::move(why)};
}

// What is at the name, where no regular file could be opened.
FileRead WhyNotOpened(const std::string& path, int openError)
{
    Status status{};
    if (path.empty())
        return Unreadable(ReasonOf(EINVAL));
    if (stat(path.c_str(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT && lstat(path.c_str(), &status) == 0)
            return Unreadable("a link to a file that is not there");
        // Where a file stands in place of a folder on the way, nothing can have the name.
        return error == ENOENT || error == ENOTDIR ? FileRead{} : Unreadable(ReasonOf(error));
    }
    const std::string why = WhyNotRegular(status);
    return Unreadable(why.empty() ? ReasonOf(openError) : why);
}

// Opens only a regular file: a device is never opened, and a pipe, which could stand there by the time of the
// open, does not make it wait.
int OpenRegular(const std::string& path, int& error)
{
    const auto status = path.empty() ? std::nullopt : StatusOf(path);
    if (!status || !S_ISREG(status->st_mode)) {
        error = 0;
        return -1;
    }
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    error = file < 0 ? errno : 0;
    return file;
}

}  // namespace

Ownership OwnedBelow(std::wstring_view folder)
{
    const auto status = StatusOf(ToNativePath(folder));
    Ownership owned{std::wstring(folder), status ? status->st_uid : geteuid(), false};
    // A process that may not act as the folder's owner makes what it saves there itself.
    if (owned.owner != geteuid() && !OwnersRights(owned).IsTaken())
        owned.self = geteuid();
    return owned;
}

Ownership OwnFilesIn(std::wstring_view folder)
{
    return {std::wstring(folder), geteuid(), true};
}

OwnersRights::OwnersRights(const std::optional<Ownership>& owned)
{
    const uid_t present = FileUser();
    if (!owned || owned->owner == present)
        return;
    const auto [group, groups] = GroupsOf(owned->owner);
    m_user = present;
    m_group = FileGroup();
    m_groups.resize(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    m_groups.resize(
        static_cast<std::size_t>(std::max(getgroups(static_cast<int>(m_groups.size()), m_groups.data()), 0)));
    // Without the right to, nothing changes, and the process reaches only what its own rights let it.
    if (!SetThreadGroups(groups))
        return;
    FileGroup(group);
    FileUser(owned->owner);
    m_taken = true;
    if (FileUser() != owned->owner || FileGroup() != group)
        GiveBack();
}

OwnersRights::~OwnersRights()
{
    GiveBack();
}

void OwnersRights::GiveBack()
{
    if (!std::exchange(m_taken, false))
        return;
    FileUser(m_user);
    FileGroup(m_group);
    SetThreadGroups(m_groups);
}

std::string WhyNotOwned(std::wstring_view path, const Ownership& owned)
{
    constexpr int kMostLinks = 40;
    const std::string native = ToNativePath(path);
    const auto below = BelowFolder(native, owned);
    if (!below)
        return {};
    const OwnersRights rights(owned);
    std::string reached = WithoutTrailingSeparators(ToNativePath(owned.folder));
    for (auto element = below->begin(); element != below->end(); ++element) {
        const bool last = std::next(element) == below->end();
        std::string next = reached + "/" + element->string();
        Status here{};
        if (lstat(next.c_str(), &here) != 0)
            return {};
        bool linked = false;
        for (int links = 0; S_ISLNK(here.st_mode); ++links) {
            if (!IsReachable(here.st_uid, owned))
                return next + ": a link that belongs to another user";
            std::error_code error;
            const fs::path target = fs::path(next).parent_path() / fs::read_symlink(next, error);
            if (error || links == kMostLinks || lstat(target.c_str(), &here) != 0)
                return {};
            next = target.string();
            linked = true;
        }
        if (!IsReachable(here.st_uid, owned) && (linked || !last || owned.fileToo))
            return next + ": belongs to another user";
        reached = next;
    }
    return {};
}

FileDescriptor OpenToAppend(std::wstring_view path, const Ownership& owned)
{
    const OwnersRights rights(owned);
    const std::string native = ToNativePath(path);
    if (native.empty() || !WhyNotOwned(path, owned).empty())
        return FileDescriptor(-1);
    // Opening a device may act on it, so what is no regular file is not opened.
    if (const auto there = LinkStatusOf(native); there && !S_ISREG(there->st_mode))
        return FileDescriptor(-1);
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    FileDescriptor file(open(native.c_str(), kFlags, DEFFILEMODE));
    const auto status = file.Get() < 0 ? std::nullopt : StatusOf(file);
    return status && S_ISREG(status->st_mode) && IsReachable(status->st_uid, owned) ? std::move(file)
                                                                                    : FileDescriptor(-1);
}

bool CreateFolders(std::wstring_view path, const Ownership& owned)
{
    const std::string native = ToNativePath(path);
    const auto below = BelowFolder(native, owned);
    if (!below)
        return CreateFolders(path);
    const std::string top = WithoutTrailingSeparators(ToNativePath(owned.folder));
    std::error_code error;
    fs::create_directories(top, error);
    const OwnersRights rights(owned);
    // Walked by descriptors, each level opened and checked as what it is: a name that is swapped for a link on
    // the way leads nowhere that was not checked.
    FileDescriptor folder(open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const fs::path& element : *below) {
        const std::string name = element.string();
        if (folder.Get() < 0 || name == "..")
            return false;
        if (name == ".")
            continue;
        // Private until it is as open as it is to be; a folder also lets in whoever may enter the one above.
        const bool made = mkdirat(folder.Get(), name.c_str(), S_IRWXU) == 0;
        Status named{};
        if (!made && (fstatat(folder.Get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
                      !IsReachable(named.st_uid, owned)))
            return false;
        FileDescriptor next(
            openat(folder.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (made ? O_NOFOLLOW : 0)));
        const auto status = next.Get() < 0 ? std::nullopt : StatusOf(next);
        if (!status || !IsReachable(status->st_uid, owned))
            return false;
        if (made) {
            const auto above = StatusOf(folder);
            const mode_t shown = above ? above->st_mode & (S_IRGRP | S_IROTH | S_IXGRP | S_IXOTH) : 0;
            std::ignore = fchown(next.Get(), owned.self, above ? above->st_gid : static_cast<gid_t>(-1));
            fchmod(next.Get(), S_IRWXU | shown);
        }
        folder = std::move(next);
    }
    return folder.Get() >= 0;
}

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

FileTurn::FileTurn(std::wstring_view path, std::chrono::milliseconds patience, std::optional<Ownership> owned)
    : m_target(ToNativePath(path)), m_owned(std::move(owned))
{
    if (m_target.empty()) {
        m_failure = std::wstring(path) + L": " + FromUtf8(ReasonOf(EINVAL));
        return;
    }
    const OwnersRights rights(m_owned);
    if (const std::string why = m_owned ? WhyNotOwned(path, *m_owned) : std::string(); !why.empty()) {
        m_failure = FromUtf8(why);
        return;
    }
    if (const std::string why = FollowForWriting(m_target); !why.empty()) {
        Fail(m_target, why);
        return;
    }
    m_before = StatusOf(m_target);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::optional<FileDescriptor> lock = TakeLock(deadline, patience);
    if (lock && LockFile(deadline, patience))
        m_lock = std::move(lock);
}

// A lock that was deleted or replaced while it was waited for, or since, no longer keeps out a writer who opens
// the name anew: the turn is only had on the lock that is at the name once it is held.
std::optional<FileDescriptor> FileTurn::TakeLock(Clock::time_point deadline, std::chrono::milliseconds patience)
{
    const std::string lockPath = m_target + ".lock";
    for (;;) {
        std::string why;
        FileDescriptor lock = OpenLock(lockPath, why, m_owned);
        if (lock.Get() < 0) {
            Fail(lockPath, why);
            return std::nullopt;
        }
        if (!Wait(lock, lockPath, deadline, patience))
            return std::nullopt;
        Status there{};
        if (lstat(lockPath.c_str(), &there) == 0 && AreSame(StatusOf(lock), there))
            return lock;
        if (Clock::now() >= deadline) {
            Fail(lockPath,
                 "deleted or replaced each time it was taken, for " + std::to_string(patience.count()) + " ms");
            return std::nullopt;
        }
    }
}

// The file itself is locked as well, and what replaces it from before its rename, so that a writer whose lock
// was deleted under it still keeps out the next one, who finds the file at its name locked. A file that cannot
// be opened is left to the lock at its name.
bool FileTurn::LockFile(Clock::time_point deadline, std::chrono::milliseconds patience)
{
    for (;;) {
        FileDescriptor file = OpenToLock(m_target);
        if (file.Get() < 0)
            return true;
        if (!Wait(file, m_target, deadline, patience))
            return false;
        Status there{};
        if (lstat(m_target.c_str(), &there) != 0 || AreSame(StatusOf(file), there)) {
            m_file = std::move(file);
            return true;
        }
        if (Clock::now() >= deadline) {
            Fail(m_target, "replaced each time it was locked, for " + std::to_string(patience.count()) + " ms");
            return false;
        }
    }
}

// Polled, so that a writer that has stalled holds up the next one only for a while.
bool FileTurn::Wait(const FileDescriptor& lock, const std::string& path, Clock::time_point deadline,
                    std::chrono::milliseconds patience)
{
    auto pause = std::chrono::milliseconds(1);
    constexpr auto kLongestPause = std::chrono::milliseconds(20);
    while (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            Fail(path, ReasonOf(errno));
            return false;
        }
        if (Clock::now() >= deadline) {
            Fail(path, "held by another writer for " + std::to_string(patience.count()) + " ms");
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
    return true;
}

FileTurn::~FileTurn() = default;

std::wstring FileTurn::Target() const
{
    return FromUtf8(m_target);
}

bool FileTurn::Replace(std::string_view bytes, Readers readers)
{
    m_unsynced.clear();
    if (!IsHeld())
        return false;
    const OwnersRights rights(m_owned);
    Status old{};
    const bool existed = lstat(m_target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) {
        Fail(m_target, WhyNotRegular(old));
        return false;
    }
    // Taken once: after a try that renamed another's file into place, the file at the name is not ours to copy.
    const auto like = existed ? std::optional(old) : m_before;
    const auto mode = readers == Readers::kOwnerAlone ? std::optional<mode_t>(S_IRUSR | S_IWUSR) : std::nullopt;
    // Something else may put a file at the temporary's name between our write and our rename: each try writes a
    // temporary anew, and a replacement that never finds its own file at the name fails.
    constexpr int kTries = 8;
    for (int tries = 1;; ++tries) {
        const std::optional<bool> done = TryReplace(bytes, like, mode);
        if (done)
            return *done;
        if (tries == kTries) {
            Fail(m_target + ".saving", "replaced by another file at each of " + std::to_string(kTries) + " tries");
            return false;
        }
    }
}

std::optional<bool> FileTurn::TryReplace(std::string_view bytes, const std::optional<struct stat>& like,
                                         std::optional<mode_t> mode)
{
    // What stands at the name of the temporary was left by a writer that was killed, or put there by someone
    // else: it goes, whatever it is, and this writer makes its own.
    const std::string temporary = m_target + ".saving";
    // Locked, it is being written by a writer in a turn of its own, whose lock was deleted under it.
    if (IsLockedByAnother(temporary)) {
        Fail(temporary, "being written by another writer");
        return false;
    }
    if (unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        Fail(temporary, ReasonOf(errno));
        return false;
    }
    FileDescriptor file = CreateFresh(temporary, like, mode, m_owned);
    if (file.Get() < 0) {
        Fail(temporary, ReasonOf(errno));
        return false;
    }
    // Nobody else has it open yet, so this never waits; at the name of the file it keeps the next writer out.
    std::ignore = flock(file.Get(), LOCK_EX | LOCK_NB);
    if (!WriteAll(file, bytes) || fsync(file.Get()) != 0) {
        Fail(temporary, ReasonOf(errno));
        unlink(temporary.c_str());
        return false;
    }
    const auto written = StatusOf(file);
    // Only the file that was written is renamed, and it is done only once the name holds it.
    if (!AreSame(written, LinkStatusOf(temporary)))
        return std::nullopt;
    if (rename(temporary.c_str(), m_target.c_str()) != 0) {
        Fail(temporary, ReasonOf(errno));
        return false;
    }
    if (!AreSame(written, LinkStatusOf(m_target)))
        return std::nullopt;
    m_file = std::move(file);
    // Renamed, the new content is what every reader finds: a folder that cannot be synced, as one that may be
    // written but not read, leaves only the rename less sure to outlast a crash.
    m_unsynced = FromUtf8(SyncFolderOf(m_target));
    return true;
}

bool FileTurn::KeepCopy(std::wstring_view keptPath, std::string_view bytes)
{
    m_unsynced.clear();
    if (!IsHeld())
        return false;
    const OwnersRights rights(m_owned);
    const std::string path = ToNativePath(keptPath);
    const FileDescriptor file = CreateFresh(path, m_before, std::nullopt, m_owned);
    if (file.Get() < 0) {
        Fail(path, ReasonOf(errno));
        return false;
    }
    if (WriteAll(file, bytes) && fsync(file.Get()) == 0) {
        m_unsynced = FromUtf8(SyncFolderOf(path));
        return true;
    }
    Fail(path, ReasonOf(errno));
    unlink(path.c_str());
    return false;
}

bool FileTurn::MoveAside(std::wstring_view keptPath)
{
    m_unsynced.clear();
    if (!IsHeld())
        return false;
    const OwnersRights rights(m_owned);
    const std::string path = ToNativePath(keptPath);
    // The file that the turn locked is the one set aside, and nothing that was put at its name since.
    const auto locked = m_file.Get() < 0 ? std::nullopt : StatusOf(m_file);
    if (locked && !AreSame(locked, LinkStatusOf(m_target))) {
        Fail(m_target, "replaced by another file during the turn");
        return false;
    }
    int moved = renameat2(AT_FDCWD, m_target.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
    // A file system that cannot promise to replace nothing: the turn keeps other writers of ours away.
    if (moved != 0 && errno == EINVAL && !NameExists(keptPath))
        moved = rename(m_target.c_str(), path.c_str());
    if (moved != 0) {
        Fail(path, ReasonOf(errno));
        return false;
    }
    if (locked && !AreSame(locked, LinkStatusOf(path))) {
        Fail(path, "holds another file than the one set aside");
        return false;
    }
    m_unsynced = FromUtf8(SyncFolderOf(path));
    return true;
}

void FileTurn::Fail(const std::string& path, const std::string& reason)
{
    m_failure = FromUtf8(path) + L": " + FromUtf8(reason);
}

FileDescriptor::~FileDescriptor()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

InputFile::InputFile(std::wstring_view path) : m_file(-1)
{
    const std::string native = ToNativePath(path);
    int error = 0;
    m_file = FileDescriptor(OpenRegular(native, error));
    if (m_file.Get() < 0)
        m_unopened = WhyNotOpened(native, error);
}

bool InputFile::IsOpen() const
{
    const auto status = StatusOf(m_file);
    return status && S_ISREG(status->st_mode);
}

bool InputFile::IsAt(std::wstring_view path) const
{
    return AreSame(StatusOf(m_file), StatusOf(ToNativePath(path)));
}

FileRead InputFile::Read() const
{
    if (m_file.Get() < 0)
        return m_unopened;
    const auto status = StatusOf(m_file);
    if (!status)
        return Unreadable(ReasonOf(errno));
    const auto tooLarge = [] {
        return FileRead{FileRead::Found::kTooLarge, {}, "larger than " + std::to_string(kLargestRead) + " bytes"};
    };
    if (status->st_size < 0 || static_cast<std::uintmax_t>(status->st_size) > kLargestRead)
        return tooLarge();
    FileRead read{FileRead::Found::kContent, {}, {}};
    char chunk[16384];
    // Too little memory for the content is no fault of the file, which is to be left as it is.
    try {
        read.bytes.reserve(static_cast<std::size_t>(status->st_size));
        for (;;) {
            const auto offset = static_cast<off_t>(read.bytes.size());
            const ssize_t count = TEMP_FAILURE_RETRY(pread(m_file.Get(), chunk, sizeof chunk, offset));
            if (count < 0)
                return Unreadable(ReasonOf(errno));
            if (count == 0)
                return read;
            // It may have grown since.
            if (read.bytes.size() + count > kLargestRead)
                return tooLarge();
            read.bytes.append(chunk, count);
        }
    } catch (const std::bad_alloc&) {
        return Unreadable(ReasonOf(ENOMEM));
    }
}

std::optional<std::string> InputFile::ReadAll() const
{
    FileRead read = Read();
    return read.found == FileRead::Found::kContent ? std::optional(std::move(read.bytes)) : std::nullopt;
}

}  // namespace Zelvo::Platform
