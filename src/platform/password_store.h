#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace lumo {

enum class PasswordStoreErrorKind {
    NoService, // no Secret Service on the session bus
    Locked,    // the keyring stayed locked (the user dismissed the prompt)
    Failed,    // anything else: the message says what
};

class PasswordStoreError : public std::runtime_error {
public:
    PasswordStoreError(PasswordStoreErrorKind kind, const std::string& what) : std::runtime_error(what), m_kind(kind) {}
    PasswordStoreErrorKind kind() const { return m_kind; }

private:
    PasswordStoreErrorKind m_kind;
};

// Where the sync keeps the server password, by server URL and user name.
// Every call may throw PasswordStoreError; the password never reaches a
// log, an error message or a command line.
class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    virtual std::optional<std::string> read(const std::string& server, const std::string& user) = 0;
    virtual void store(const std::string& server, const std::string& user, const std::string& password) = 0;
    // Nothing kept is no error.
    virtual void remove(const std::string& server, const std::string& user) = 0;
};

} // namespace lumo
