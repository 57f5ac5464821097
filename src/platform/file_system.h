#pragma once

#include <optional>
#include <string>
#include <string_view>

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
    // Creates or truncates the file, writes all of `bytes`, flushes them to
    // the disk and closes it.
    virtual void writeSynced(const std::string& path, std::string_view bytes) = 0;
    virtual bool exists(const std::string& path) = 0;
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

// Replaces the file `path` in `folder` with `bytes` in one step: written whole
// to `path` + ".tmp", flushed, renamed over `path`, the folder flushed. A
// crash at any point leaves the old file or the new one, whole.
void replaceFile(FileSystem& files, const std::string& folder, const std::string& path, std::string_view bytes);

} // namespace lumo
