// Files and folders. Paths are wide text in which both "\" and "/" separate the elements. Nothing
// here throws for what the file system does; any thread may call.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// Makes every missing level. True when the folder exists afterwards.
bool CreateFolders(std::wstring_view path);

// Owns a descriptor of the operating system; a negative one is none.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// Tells one content of a file from another: it changes whenever the file is replaced, and whenever it is
// written in place in a way that moves its modification time.
struct FileStamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modified = 0;  // nanoseconds
    long long changed = 0;   // nanoseconds

    bool operator==(const FileStamp&) const = default;
};

// Nothing when the path leads to nothing.
std::optional<FileStamp> StampOf(std::wstring_view path);

// Gives the file the content `bytes`, creating it if need be. Whenever the process or the disk gives
// out, the file holds the whole old or the whole new content. It keeps its owner and permissions, and a symbolic
// link keeps pointing at it. On false the file is as it was.
bool ReplaceFile(std::wstring_view path, std::string_view bytes);

// One ReplaceFile in two steps. From the moment it is made until it commits or ends, no other replacement
// of the file, in this process or another, can be made, so what is read of the file in the meantime is
// still there when this one commits. Making one waits for the one before it.
class FileReplacement {
public:
    explicit FileReplacement(std::wstring_view path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // One that has not committed leaves the file as it was.
    ~FileReplacement();

    // False when the replacement could not be begun: nothing can be committed then.
    bool IsReady() const;
    // As ReplaceFile, once. On true `written` is the stamp of the new content.
    bool Commit(std::string_view bytes, FileStamp& written);

private:
    void Abandon();

    std::string m_target;
    std::string m_temporary;
    std::optional<FileDescriptor> m_file;  // holds the lock while the replacement is open
};

// Makes `keptPath` hold what `path` holds now, out of the reach of ReplaceFile(path). False when
// `keptPath` is taken or cannot be made.
bool PreserveFile(std::wstring_view path, std::wstring_view keptPath);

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
