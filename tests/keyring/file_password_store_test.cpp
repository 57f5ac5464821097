/*
 * Tests FilePasswordStore against the real file system and against a faulty one. Accounts must be
 * kept apart by the exact server and user, and the file must go once no account is left. The file
 * must be 0600 from its temporary copy onward, and the folders the store makes must be 0700. A
 * file that group or others can read is refused and then written private again. A failure injected
 * at each successive file-system step must leave the old or the new content whole.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "keyring/file_password_store.h"
#include "platform/fakes/faulty_file_system.h"
#include "platform/posix_file_system.h"
#include "support/temp_folder.h"

using namespace lumo;
using lumo::test::TempFolder;

namespace {

// The same server as the first three entries of kAccounts.
const std::string kServer = "https://lich.example.vn/dav/";

// Passwords and names with what the file's format must carry through.
const struct {
    const char* server;
    const char* user;
    const char* password;
} kAccounts[] = {
    {"https://lich.example.vn/dav/", "lan", "mật khẩu có dấu"},
    {"https://lich.example.vn/dav/", "Nguyễn Thị Lan", "tab\tvà\ndòng\r\nmới"},
    {"https://lich.example.vn/dav/", "lan\tkhác", "gạch \\ngược \\t \\"},
    {"http://127.0.0.1:5232/", "lan", ""},
    {"http://127.0.0.1:5232/", "Lan", "  khoảng trắng  "},
};

TEST(FilePasswordStore, KeepsEachAccountApart)
{
    TempFolder temp;
    PosixFileSystem files;
    FilePasswordStore store(files, temp.path() + "/lichlumo");
    EXPECT_EQ(store.path(), temp.path() + "/lichlumo/sync-password");
    EXPECT_EQ(store.read(kServer, "lan"), std::nullopt);
    // Removing an account that was never stored must not throw.
    EXPECT_NO_THROW(store.remove(kServer, "lan")) << "nothing kept is no error";

    for (const auto& a : kAccounts)
        store.store(a.server, a.user, a.password);
    for (const auto& a : kAccounts)
        EXPECT_EQ(FilePasswordStore(files, temp.path() + "/lichlumo").read(a.server, a.user), a.password) << a.user;
    // Lookups are exact: a trailing tab or another case does not find "lan".
    EXPECT_EQ(store.read(kServer, "lan\t"), std::nullopt);
    EXPECT_EQ(store.read(kServer, "LAN"), std::nullopt);

    store.store(kServer, "Nguyễn Thị Lan", "mới");
    EXPECT_EQ(store.read(kServer, "Nguyễn Thị Lan"), "mới");
    store.remove(kServer, "lan");
    EXPECT_EQ(store.read(kServer, "lan"), std::nullopt);
    // Entries from index 2 on were neither removed ("lan") nor overwritten ("Nguyễn Thị Lan"), so
    // they must read back unchanged.
    for (const auto& a : std::vector(std::begin(kAccounts) + 2, std::end(kAccounts)))
        EXPECT_EQ(store.read(a.server, a.user), a.password) << a.user;

    for (const auto& a : kAccounts)
        store.remove(a.server, a.user);
    EXPECT_FALSE(std::filesystem::exists(store.path())) << "no account left, no file";
}

// Records the permissions of every file as it is renamed into place: the
// temporary file, with the passwords already in it.
class PermissionSpy : public PosixFileSystem {
public:
    // Records the mode of the source before delegating, so it captures the temporary file as it
    // was written.
    void rename(const std::string& from, const std::string& to) override
    {
        renamed.push_back(permissions(from));
        PosixFileSystem::rename(from, to);
    }
    std::vector<unsigned> renamed;
};

// Even under an empty umask the passwords never sit in a file others can
// read, and the folder made for them is the user's own.
TEST(FilePasswordStore, OnlyTheUserCanReadTheFileFromItsCreation)
{
    TempFolder temp;
    PermissionSpy files;
    FilePasswordStore store(files, temp.path() + "/new/lichlumo");
    // With the umask at 0, a private mode can only come from the store setting it itself. The old
    // mask is restored right after.
    const mode_t umask = ::umask(0);
    store.store(kServer, "lan", "một");
    store.store(kServer, "Nguyễn Thị Lan", "hai");
    ::umask(umask);
    // Two stores make two renames, and each temporary file is already 0600.
    EXPECT_EQ(files.renamed, (std::vector<unsigned>{0600, 0600}));
    EXPECT_EQ(files.permissions(store.path()), 0600u);
    // Both folders that did not exist are created 0700.
    EXPECT_EQ(files.permissions(temp.path() + "/new/lichlumo"), 0700u);
    EXPECT_EQ(files.permissions(temp.path() + "/new"), 0700u);
}

// A file others can read is refused, with what to do, and never its
// password; storing writes it private again and keeps the other accounts.
TEST(FilePasswordStore, RefusesAFileOthersCanRead)
{
    const struct {
        unsigned mode;
        bool refused;
    } cases[] = {{0600, false}, {0400, false}, {0620, false}, {0640, true}, {0604, true}, {0644, true}, {0666, true}};
    for (const auto& c : cases) {
        TempFolder temp;
        PosixFileSystem files;
        FilePasswordStore store(files, temp.path());
        store.store(kServer, "lan", "bí mật");
        store.store(kServer, "Nguyễn Thị Lan", "khác");
        ::chmod(store.path().c_str(), c.mode);
        // read either returns the password or throws, and each branch checks that this matches the
        // case.
        try {
            EXPECT_EQ(store.read(kServer, "lan"), "bí mật") << std::oct << c.mode;
            EXPECT_FALSE(c.refused) << std::oct << c.mode;
        } catch (const PasswordStoreError& error) {
            EXPECT_TRUE(c.refused) << std::oct << c.mode;
            EXPECT_EQ(error.kind(), PasswordStoreErrorKind::Failed);
            EXPECT_EQ(std::string(error.what()),
                      "Không dùng tệp mật khẩu " + store.path() +
                          " vì người khác cũng đọc được; hãy đổi mật khẩu trên máy chủ rồi lưu lại, hoặc chạy "
                          "chmod 600 " +
                          store.path());
        }
        // Even after a refusal, storing rewrites the file as 0600 and keeps the other account's
        // password.
        store.store(kServer, "lan", "mới");
        EXPECT_EQ(files.permissions(store.path()), 0600u) << std::oct << c.mode;
        EXPECT_EQ(store.read(kServer, "lan"), "mới") << std::oct << c.mode;
        EXPECT_EQ(store.read(kServer, "Nguyễn Thị Lan"), "khác") << std::oct << c.mode;
    }
}

// A file-system failure at any step of a store or a removal is Failed, told
// in Vietnamese without the password, and leaves the old file or the new
// one, whole, with no stray temporary file.
TEST(FilePasswordStore, AFailureAtEveryStepLeavesAWholeFile)
{
    const std::string secret = "bí mật mới";
    for (const bool removing : {false, true}) {
        // Each pass sets up the same two accounts with the real file system, then runs the change
        // through a FaultyFileSystem given failAt. The loop ends at the first failAt for which the
        // change throws nothing.
        for (int failAt = 1;; ++failAt) {
            TempFolder temp;
            PosixFileSystem real;
            FilePasswordStore(real, temp.path()).store(kServer, "lan", "cũ");
            // "Lan" differs from "lan" only in case and must survive every failure untouched.
            FilePasswordStore(real, temp.path()).store(kServer, "Lan", "giữ");
            FaultyFileSystem faulty(failAt);
            FilePasswordStore store(faulty, temp.path());
            try {
                if (removing)
                    store.remove(kServer, "lan");
                else
                    store.store(kServer, "lan", secret);
            } catch (const PasswordStoreError& error) {
                EXPECT_EQ(error.kind(), PasswordStoreErrorKind::Failed);
                EXPECT_TRUE(std::string(error.what()).starts_with("Không đọc ghi được ")) << error.what();
                EXPECT_EQ(std::string(error.what()).find(secret), std::string::npos);
                const auto lan = FilePasswordStore(real, temp.path()).read(kServer, "lan");
                // After a failure "lan" holds either its old value or the intended result: the
                // secret when storing, or nothing when removing.
                EXPECT_TRUE(lan == "cũ" || lan == (removing ? std::nullopt : std::optional<std::string>(secret)))
                    << failAt;
                EXPECT_EQ(FilePasswordStore(real, temp.path()).read(kServer, "Lan"), "giữ") << failAt;
                std::vector<std::string> names;
                for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
                    names.push_back(entry.path().filename().string());
                std::ranges::sort(names);
                // Only the password file and its lock may remain, with no temporary file left
                // behind.
                EXPECT_EQ(names, (std::vector<std::string>{"sync-password", "sync-password.lock"})) << failAt;
                continue;
            }
            // No failure left to inject: the change is whole.
            EXPECT_EQ(FilePasswordStore(real, temp.path()).read(kServer, "lan"),
                      removing ? std::nullopt : std::optional<std::string>(secret));
            EXPECT_EQ(FilePasswordStore(real, temp.path()).read(kServer, "Lan"), "giữ");
            // Requiring more than three steps shows the loop really probed several failure points
            // before the clean run.
            EXPECT_GT(failAt, 3) << "a store or removal takes a few steps";
            break;
        }
    }
}

} // namespace
