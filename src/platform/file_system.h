#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_error.h"

namespace lumo {

// The file-system calls the events store makes, so tests can fail or stop
// any one of them. Every failure throws FileError (file_error.h).
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates the folder and its missing parents, private to the user.
    virtual void makeFolders(const std::string& path) = 0;
    // Opens (creating) the lock file and waits for an exclusive lock on it;
    // returns the handle for unlock. The lock also ends with the process.
    virtual int lock(const std::string& path) = 0;
    virtual void unlock(int handle) = 0;
    // The whole file, or nothing when it does not exist.
    virtual std::optional<std::string> readFile(const std::string& path) = 0;
    // Creates the file, which must not exist yet (never through a link nor
    // into a file already there), writes all of `bytes`, flushes them to the
    // disk and closes it.
    virtual void writeSynced(const std::string& path, std::string_view bytes) = 0;
    // Opens a file that is there and is no regular file (a device, a pipe)
    // and writes all of `bytes` to it, nothing more.
    virtual void writePlain(const std::string& path, std::string_view bytes) = 0;
    virtual bool exists(const std::string& path) = 0;
    // The path is there, links followed, and is something other than a
    // regular file or a folder: a device, a pipe, a socket.
    virtual bool isSpecial(const std::string& path) = 0;
    // The permission bits (0 to 07777) of the file, links followed.
    virtual unsigned permissions(const std::string& path) = 0;
    // The file a link at `path` leads to, through every link on the way;
    // `path` itself when it is no link (or is not there).
    virtual std::string linkTarget(const std::string& path) = 0;
    // Removes the file (not what a link leads to); nothing when it is gone.
    virtual void remove(const std::string& path) = 0;
    // Replaces `to` with `from` in one step.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    // Flushes the folder's entries (a rename in it) to the disk.
    virtual void syncFolder(const std::string& path) = 0;
};

// Holds the exclusive lock of a lock file for its lifetime.
class FileLock {
public:
    FileLock(FileSystem& files, const std::string& path) : m_files(files), m_handle(files.lock(path)) {}
    ~FileLock() { m_files.unlock(m_handle); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    FileSystem& m_files;
    int m_handle;
};

// Replaces the file `path` with `bytes` in one step: written whole to a new
// temporary file of a unique name in the same folder (never following a
// link nor reusing a file), readable by the user only from its creation
// whatever the umask, flushed, renamed over `path`, the folder
// flushed. When `path` is a link, the file it leads to is replaced, in that
// file's folder, and the link stays. A crash at any point leaves the old
// file or the new one, whole. Throws FileError when the file was not
// replaced; once the rename is done it was, and a failed flush of the folder
// is returned instead, for a warning.
std::optional<FileError> replaceFile(FileSystem& files, const std::string& path, std::string_view bytes);

// Writes a file for the user: a device or a pipe (/dev/stdout) plainly,
// anything else by replaceFile.
std::optional<FileError> writeUserFile(FileSystem& files, const std::string& path, std::string_view bytes);

} // namespace lumo
