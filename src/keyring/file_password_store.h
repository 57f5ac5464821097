#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/password_store.h"

namespace lumo {

// The passwords in one file, `<folder>/sync-password`, for a session with no
// Secret Service where the user chose it. One line an account: the server,
// the user and the password, separated by tabs, with a backslash, a tab, a
// newline and a carriage return in them written \\ \t \n \r. The file is
// readable by the user only from its creation (replaceFile), and a file
// that others can read is refused when read; a store rewrites it private.
// Stores and removals hold `<folder>/sync-password.lock`, so two programs
// changing two accounts keep both.
class FilePasswordStore : public PasswordStore {
public:
    FilePasswordStore(FileSystem& files, std::string folder);

    std::optional<std::string> read(const std::string& server, const std::string& user) override;
    void store(const std::string& server, const std::string& user, const std::string& password) override;
    void remove(const std::string& server, const std::string& user) override;

    const std::string& path() const { return m_path; }

private:
    FileSystem& m_files;
    std::string m_folder;
    std::string m_path;
};

} // namespace lumo
