// Files and folders. Paths are wide text in which both "\" and "/" separate the elements. Nothing
// here throws for what the file system does; any thread may call.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace Zelvo::Platform {

// The path as the operating system takes it; empty for one that it cannot take.
std::string ToNativePath(std::wstring_view path);

// The full path of the process's executable.
std::wstring GetExecutablePath();

bool PathExists(std::wstring_view path);
bool IsFile(std::wstring_view path);
bool IsFolder(std::wstring_view path);

// Whether both paths exist and lead to the same file or folder.
bool IsSameFile(std::wstring_view first, std::wstring_view second);

// Whether the name is taken, also by a link that leads nowhere.
bool NameExists(std::wstring_view path);

// Whose files a turn or a read may reach below a folder. Every folder and link after `folder` on the way to
// the file, and what each link leads to, has to belong to `owner` or `self`, and so does the file itself where
// `fileToo`. A process that may act as another user takes `owner`'s rights for each act there (OwnersRights),
// and `self` is then `owner`: the kernel itself refuses whatever the owner could not reach, and what is made is
// the owner's. A process that may not, in a folder of another user that it may write, reaches its own files as
// well, and what it makes is its own. What a turn makes is as open as the folder that holds it, never writable
// by others, whatever the process's umask.
struct Ownership {
    std::wstring folder;
    uid_t owner = 0;
    bool fileToo = false;
    uid_t self = owner;
};

// The user's files below `folder`: those of its owner, or of this process where it is not there yet.
Ownership OwnedBelow(std::wstring_view folder);
// This process's own files in `folder`, a folder that other users may share.
Ownership OwnFilesIn(std::wstring_view folder);
// Why `path` may not be reached for the owner, naming what stands in the way; empty when it may. A free name
// on the way, and a link that leads nowhere, are left to the reader or the writer to tell.
std::string WhyNotOwned(std::wstring_view path, const Ownership& owned);

// While it lives, the calling thread reaches files with the rights of `owned->owner` alone (user, group and that
// user's groups), where the process may act as another user and is not the owner already: every open, link,
// rename and mode change is then refused by the kernel as it would be for the owner, at the moment it is done,
// and what the thread makes is the owner's. The thread's own rights come back when it ends. Nothing changes for
// other threads, nor without `owned`, nor in a process that may not act as another user; a thread started while
// it lives has the owner's rights for good, so none is started.
class OwnersRights {
public:
    explicit OwnersRights(const std::optional<Ownership>& owned);
    OwnersRights(const OwnersRights&) = delete;
    OwnersRights& operator=(const OwnersRights&) = delete;
    ~OwnersRights();

    bool IsTaken() const { return m_taken; }

private:
    void GiveBack();

    bool m_taken = false;
    uid_t m_user = 0;
    gid_t m_group = 0;
    std::vector<gid_t> m_groups;
};

class FileDescriptor;
// A regular file below the owner's folder, opened with the owner's rights to be appended to, and made where
// nothing has the name; a link at the name is not followed. None where it cannot be, or where what is found may
// not be reached for the owner.
FileDescriptor OpenToAppend(std::wstring_view path, const Ownership& owned);

// Makes every missing level. True when the folder exists afterwards.
bool CreateFolders(std::wstring_view path);
// The same, and each level made below the owner's folder is given to the owner, as open as the one above it.
bool CreateFolders(std::wstring_view path, const Ownership& owned);
// Why the folder is not there and cannot be made; empty when it is there.
std::wstring WhyNoFolder(std::wstring_view path);

// Owns a descriptor of the operating system; a negative one is none.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        const FileDescriptor old(std::exchange(m_descriptor, other.Release()));
        return *this;
    }
    ~FileDescriptor();

    int Get() const { return m_descriptor; }
    // Gives the descriptor up to the caller.
    int Release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

// The most that a read takes in. Far above any document of settings, and little enough to hold in memory.
inline constexpr std::size_t kLargestRead = std::size_t{64} << 20U;

// What a read of a whole file found.
struct FileRead {
    enum class Found {
        kContent,     // `bytes` holds all of it
        kNoSuchName,  // nothing has the name, not even a link
        kUnreadable,  // something has the name, but gives no content: rights, a folder, a pipe, a device, a
                      // link that leads nowhere, a read error
        kTooLarge,    // a regular file larger than kLargestRead, which was not read
    };

    Found found = Found::kNoSuchName;
    std::string bytes;
    std::string why;  // for kUnreadable and kTooLarge, in UTF-8
};

// Gives the file the content `bytes`, creating it if need be, in a turn of its own that waits for other
// writers at most kTurnPatience. Whenever the process or the disk gives out, the file holds the whole old or
// the whole new content. It keeps its owner and permissions, and a symbolic link keeps pointing at it. On
// false the file is as it was.
bool ReplaceFile(std::wstring_view path, std::string_view bytes);

// How long a writer waits for the writer before it, which may be another process that has stalled.
inline constexpr std::chrono::milliseconds kTurnPatience{10'000};

// Who may read what a replacement writes.
enum class Readers {
    kAsBefore,    // the file's own owner and permissions; those of a new file for one that is made
    kOwnerAlone,  // its owner alone (0600), as in a folder that other users share
};

// The right to replace one file, which no other writer of it, in this process or another, has at the same
// time: what is read of the file while the turn is held is what a replacement in the turn replaces. Writers
// take turns by a lock on "<file>.lock", which is never renamed, and write "<file>.saving" before renaming it
// over the file. The turn is had only on the lock that is at that name once it is held, and the file is locked
// as well, so that deleting or replacing the lock never lets two writers in at once where there is a file.
//
// Given an Ownership, the turn is had only on what it lets be reached, each of its acts is done with the owner's
// rights (OwnersRights), and what it makes belongs to its owner.
//
// Only a regular file is written, or one made where nothing has the name. A symbolic link is followed while it
// leads to a file or link of its own owner, so a link of one user never has another user's file written; the
// lock and the temporary lie beside the file that it leads to. A link that leads nowhere is not followed, as
// its file may lie on a disk that is not there now. The temporary is always made anew, so nothing that stands
// at its name is written through. Nothing here waits but for the turn: a pipe or a device at any of these
// names fails at once. One thread owns a turn.
class FileTurn {
public:
    // Waits for the turn at most `patience`.
    FileTurn(std::wstring_view path, std::chrono::milliseconds patience, std::optional<Ownership> owned = {});
    FileTurn(const FileTurn&) = delete;
    FileTurn& operator=(const FileTurn&) = delete;
    ~FileTurn();

    bool IsHeld() const { return m_lock.has_value(); }
    // The file that the turn replaces, with the links followed.
    std::wstring Target() const;
    // As ReplaceFile, in this turn; false when it is not held. Once it is true the new content is on the disk
    // and renamed into place, and so is the name unless Unsynced says why not. Only the temporary that it wrote is
    // renamed, and only once the file's name holds it is it done: where another file stands at either name, it
    // writes anew, a few times, then fails.
    bool Replace(std::string_view bytes, Readers readers = Readers::kAsBefore);
    // Writes `bytes` into the new file `keptPath`, with the file's owner and permissions from the start, on
    // the disk before it returns. False when the turn is not held, or `keptPath` is taken or cannot be made;
    // then nothing is left there.
    bool KeepCopy(std::wstring_view keptPath, std::string_view bytes);
    // Renames the file to `keptPath`, which has to be free and on its file system. False when it cannot, or when
    // the name held another file than the one that the turn locked; true once it is renamed.
    bool MoveAside(std::wstring_view keptPath);
    // Why the turn was not had, or why the last operation failed: the path that failed and the reason.
    const std::wstring& Failure() const { return m_failure; }
    // Where the last of the three above answered true but could not sync the folder of the name that it made,
    // as in one that may be written but not read: that folder and why. Empty where it could.
    const std::wstring& Unsynced() const { return m_unsynced; }

private:
    using Clock = std::chrono::steady_clock;

    std::optional<FileDescriptor> TakeLock(Clock::time_point deadline, std::chrono::milliseconds patience);
    bool LockFile(Clock::time_point deadline, std::chrono::milliseconds patience);
    // True once done, false when it failed, nothing where another file was found at a name that it renames.
    std::optional<bool> TryReplace(std::string_view bytes, const std::optional<struct stat>& like,
                                   std::optional<mode_t> mode);
    bool Wait(const FileDescriptor& lock, const std::string& path, Clock::time_point deadline,
              std::chrono::milliseconds patience);
    void Fail(const std::string& path, const std::string& reason);

    std::string m_target;
    std::optional<Ownership> m_owned;
    // What the file was when the turn began: what replaces it takes its owner and permissions, also where it
    // has been moved aside.
    std::optional<struct stat> m_before;
    std::optional<FileDescriptor> m_lock;
    FileDescriptor m_file{-1};  // the file at the name, locked while the turn is held
    std::wstring m_failure;
    std::wstring m_unsynced;
};

// A regular file, open for reading. Opening never waits, for a pipe or anything else.
class InputFile {
public:
    explicit InputFile(std::wstring_view path);

    bool IsOpen() const;
    // False once `path` names another file than the open one, or none.
    bool IsAt(std::wstring_view path) const;
    // The present content from its start, or why there is none; of a file that did not open, why it did not.
    FileRead Read() const;
    // The content of Read; nothing when there is none.
    std::optional<std::string> ReadAll() const;

private:
    FileDescriptor m_file;
    FileRead m_unopened;  // why the file is not open
};

}  // namespace Zelvo::Platform
