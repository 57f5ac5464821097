/*
 * Keeps sync passwords in one text file, sync-password in the given folder, with one account a
 * line. Each line holds server, user and password separated by tabs, with backslash, tab, newline
 * and carriage return escaped. store and remove read the file again under a lock file and rewrite
 * it whole, so each server and user pair keeps one line. Every FileError comes out as a
 * PasswordStoreError of kind Failed.
 */
#include "keyring/file_password_store.h"

#include <algorithm>
#include <vector>

#include "platform/file_error.h"

namespace lumo {
namespace {

struct Account {
    std::string server;
    std::string user;
    std::string password;
};

std::string escaped(const std::string& field)
{
    std::string out;
    for (const char c : field) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// The fields of one line, or nothing when it is not three of them.
std::optional<Account> parsedLine(std::string_view line)
{
    // Tabs split fields, and a backslash takes the next character: t, n and r become tab, newline
    // and carriage return, and any other character stands for itself. So a\tb<tab>c<tab>d gives
    // the three fields a<tab>b, c and d. A backslash at the very end is kept as it is.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char next = line[++i];
            fields.back() += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            fields.back() += c;
        }
    }
    if (fields.size() != 3)
        return std::nullopt;
    return Account{fields[0], fields[1], fields[2]};
}

// Every account of the file; a line that is no account is dropped.
std::vector<Account> parsedAccounts(std::string_view text)
{
    std::vector<Account> accounts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (auto account = parsedLine(text.substr(0, end)))
            accounts.push_back(std::move(*account));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return accounts;
}

std::string fileText(const std::vector<Account>& accounts)
{
    std::string text;
    for (const Account& a : accounts)
        text += escaped(a.server) + '\t' + escaped(a.user) + '\t' + escaped(a.password) + '\n';
    return text;
}

[[noreturn]] void fail(const FileError& error)
{
    throw PasswordStoreError(PasswordStoreErrorKind::Failed, fileErrorMessage(error));
}

} // namespace

FilePasswordStore::FilePasswordStore(FileSystem& files, std::string folder)
    : m_files(files), m_folder(std::move(folder)), m_path(m_folder + "/sync-password")
{}

std::optional<std::string> FilePasswordStore::read(const std::string& server, const std::string& user)
{
    try {
        // A missing file means no password is stored. An existing file is refused when its mode
        // has the group or other read bit (mask 0044): 0640 is refused and 0600 passes.
        if (!m_files.exists(m_path))
            return std::nullopt;
        // As ssh with a key: a password others could read is no secret any
        // more, and the user must know.
        if ((m_files.permissions(m_path) & 0044) != 0)
            throw PasswordStoreError(PasswordStoreErrorKind::Failed,
                                     "Không dùng tệp mật khẩu " + m_path +
                                         " vì người khác cũng đọc được; hãy đổi mật khẩu trên máy chủ rồi lưu lại, "
                                         "hoặc chạy chmod 600 " +
                                         m_path);
        // A reading that gives nothing counts as an empty file, and the first line matching both
        // server and user wins.
        for (const Account& a : parsedAccounts(m_files.readFile(m_path).value_or("")))
            if (a.server == server && a.user == user)
                return a.password;
        return std::nullopt;
    } catch (const FileError& error) {
        fail(error);
    }
}

void FilePasswordStore::store(const std::string& server, const std::string& user, const std::string& password)
{
    try {
        m_files.makeFolders(m_folder);
        // The folder must exist for the lock file. Reading again under the lock keeps accounts
        // stored meanwhile by another process.
        const FileLock lock(m_files, m_path + ".lock");
        std::vector<Account> accounts = parsedAccounts(m_files.readFile(m_path).value_or(""));
        std::erase_if(accounts, [&](const Account& a) { return a.server == server && a.user == user; });
        // The pair's old line is dropped and the new one appended, so a changed password moves
        // that account to the end.
        accounts.push_back({server, user, password});
        // A failed flush of the folder leaves the new file in place, which
        // is all a password needs.
        replaceFile(m_files, m_path, fileText(accounts));
    } catch (const FileError& error) {
        fail(error);
    }
}

void FilePasswordStore::remove(const std::string& server, const std::string& user)
{
    try {
        // With no file there is nothing to remove, so no lock is taken and no folder is made.
        if (!m_files.exists(m_path))
            return;
        const FileLock lock(m_files, m_path + ".lock");
        std::vector<Account> accounts = parsedAccounts(m_files.readFile(m_path).value_or(""));
        // When no line matched, the file is left untouched.
        if (std::erase_if(accounts, [&](const Account& a) { return a.server == server && a.user == user; }) == 0)
            return;
        // Removing the last account deletes the file instead of leaving it empty.
        if (accounts.empty())
            m_files.remove(m_path);
        else
            replaceFile(m_files, m_path, fileText(accounts));
    } catch (const FileError& error) {
        fail(error);
    }
}

} // namespace lumo
