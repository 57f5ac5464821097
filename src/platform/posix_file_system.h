/*
 * Declares PosixFileSystem, which has no fields of its own. Each call opens, uses and closes its
 * own descriptors, except lock, whose descriptor stays open until unlock closes it.
 */
#pragma once

#include "platform/file_system.h"

namespace lumo {

// The real file system, through POSIX calls (flock for the lock).
class PosixFileSystem : public FileSystem {
public:
    void makeFolders(const std::string& path) override;
    int lock(const std::string& path) override;
    void unlock(int handle) override;
    std::optional<std::string> readFile(const std::string& path) override;
    void writeSynced(const std::string& path, std::string_view bytes) override;
    void writePlain(const std::string& path, std::string_view bytes) override;
    bool exists(const std::string& path) override;
    bool isSpecial(const std::string& path) override;
    unsigned permissions(const std::string& path) override;
    std::string linkTarget(const std::string& path) override;
    void remove(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    void syncFolder(const std::string& path) override;
};

} // namespace lumo
