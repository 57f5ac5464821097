#pragma once

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_error.h"
#include "platform/posix_file_system.h"

namespace lumo {

// The real file system, except that call number `failAt` (counted from 1
// over every call) fails with EIO before it does anything, or, when `kill`
// is set, kills the process instead: before the call, or for a write half
// way through it.
class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(int failAt, bool kill = false) : m_failAt(failAt), m_kill(kill) {}

    int calls() const { return m_calls; }

    void makeFolders(const std::string& path) override
    {
        step("mkdir", path);
        m_real.makeFolders(path);
    }
    int lock(const std::string& path) override
    {
        step("lock", path);
        return m_real.lock(path);
    }
    void unlock(int handle) override
    {
        // Never fails: it runs in destructors, and the lock ends with the
        // process anyway.
        ++m_calls;
        m_real.unlock(handle);
    }
    std::optional<std::string> readFile(const std::string& path) override
    {
        step("read", path);
        return m_real.readFile(path);
    }
    void writeSynced(const std::string& path, std::string_view bytes) override
    {
        if (m_kill && m_calls + 1 == m_failAt)
            m_real.writeSynced(path, bytes.substr(0, bytes.size() / 2));
        step("write", path);
        m_real.writeSynced(path, bytes);
    }
    void writePlain(const std::string& path, std::string_view bytes) override
    {
        step("write", path);
        m_real.writePlain(path, bytes);
    }
    bool exists(const std::string& path) override
    {
        step("stat", path);
        return m_real.exists(path);
    }
    bool isSpecial(const std::string& path) override
    {
        step("stat", path);
        return m_real.isSpecial(path);
    }
    unsigned permissions(const std::string& path) override
    {
        step("stat", path);
        return m_real.permissions(path);
    }
    std::string linkTarget(const std::string& path) override
    {
        step("readlink", path);
        return m_real.linkTarget(path);
    }
    void remove(const std::string& path) override
    {
        step("unlink", path);
        m_real.remove(path);
    }
    void rename(const std::string& from, const std::string& to) override
    {
        step("rename", from);
        m_real.rename(from, to);
    }
    void syncFolder(const std::string& path) override
    {
        step("fsync", path);
        m_real.syncFolder(path);
    }

private:
    void step(const char* operation, const std::string& path)
    {
        if (++m_calls != m_failAt)
            return;
        if (m_kill)
            ::kill(::getpid(), SIGKILL);
        throw FileError(operation, path, EIO);
    }

    PosixFileSystem m_real;
    int m_failAt;
    bool m_kill;
    int m_calls = 0;
};

} // namespace lumo
