// Files and folders. Paths are wide text in which both "\" and "/" separate the elements. Nothing
// here throws for what the file system does; any thread may call.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// Makes every missing level. True when the folder exists afterwards.
bool CreateFolders(std::wstring_view path);
// Why the folder is not there and cannot be made; empty when it is there.
std::wstring WhyNoFolder(std::wstring_view path);

// Owns a descriptor of the operating system; a negative one is none.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return m_descriptor; }
    // Gives the descriptor up to the caller.
    int Release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

// Gives the file the content `bytes`, creating it if need be, in a turn of its own that waits for other
// writers at most kTurnPatience. Whenever the process or the disk gives out, the file holds the whole old or
// the whole new content. It keeps its owner and permissions, and a symbolic link keeps pointing at it. On
// false the file is as it was.
bool ReplaceFile(std::wstring_view path, std::string_view bytes);

// How long a writer waits for the writer before it, which may be another process that has stalled.
inline constexpr std::chrono::milliseconds kTurnPatience{10'000};

// The right to replace one file, which no other writer of it, in this process or another, has at the same
// time: what is read of the file while the turn is held is what a replacement in the turn replaces. Writers
// take turns by a lock on "<file>.lock", which is never renamed, and write "<file>.saving" before renaming it
// over the file; a symbolic link is followed, so these lie beside the file that it leads to. One thread owns
// a turn.
class FileTurn {
public:
    // Waits for the turn at most `patience`.
    FileTurn(std::wstring_view path, std::chrono::milliseconds patience);
    FileTurn(const FileTurn&) = delete;
    FileTurn& operator=(const FileTurn&) = delete;
    ~FileTurn();

    bool IsHeld() const { return m_lock.has_value(); }
    // As ReplaceFile, in this turn; false when it is not held. Once it is true the new content and its name
    // are on the disk.
    bool Replace(std::string_view bytes);
    // Why the turn was not had, or why the last Replace failed: the path that failed and the reason.
    const std::wstring& Failure() const { return m_failure; }

private:
    void Fail(const std::string& path, const std::string& reason);

    std::string m_target;
    std::optional<FileDescriptor> m_lock;
    std::wstring m_failure;
};

// Writes `bytes` into the new file `keptPath`, on the disk before it returns. False when `keptPath` is taken
// or cannot be made; then nothing is left there.
bool KeepCopy(std::wstring_view keptPath, std::string_view bytes);

// A regular file, open for reading.
class InputFile {
public:
    explicit InputFile(std::wstring_view path);

    bool IsOpen() const;
    // False once `path` names another file than the open one, or none.
    bool IsAt(std::wstring_view path) const;
    // The present content from its start; nothing when it cannot be read.
    std::optional<std::string> ReadAll() const;

private:
    FileDescriptor m_file;
};

}  // namespace Zelvo::Platform
