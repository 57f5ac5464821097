#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/fakes/faulty_file_system.h"
#include "platform/file_error.h"
#include "platform/posix_file_system.h"
#include "platform/xdg_folder.h"
#include "support/temp_folder.h"

using namespace lumo;

using lumo::test::slurp;
using lumo::test::TempFolder;

namespace {

TEST(FileError, InVietnamese)
{
    EXPECT_EQ(fileErrorReason(ENOSPC), "ổ đĩa đã đầy");
    EXPECT_EQ(fileErrorReason(EACCES), "không có quyền");
    EXPECT_EQ(fileErrorReason(12345), "lỗi hệ thống số 12345");
    EXPECT_EQ(fileErrorMessage(FileError("write", "/x/events.txt", EROFS)),
              "Không đọc ghi được /x/events.txt: ổ đĩa chỉ cho đọc; hãy cho phép ghi vào đó hoặc chọn nơi khác");
    EXPECT_EQ(fileErrorMessage(FileError("write", "/x/lich.ics", ENOSPC)),
              "Không đọc ghi được /x/lich.ics: ổ đĩa đã đầy; hãy giải phóng chỗ trống rồi làm lại");
    EXPECT_EQ(fileErrorMessage(FileError("write", "/x", 12345)), "Không đọc ghi được /x: lỗi hệ thống số 12345");
}

TEST(XdgFolder, AnAbsoluteVariableElseHome)
{
    const struct {
        const char* xdgValue;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/data", "/home/lan", "/x/data/lichlumo"},
        {"/x/data", nullptr, "/x/data/lichlumo"}, // HOME is not needed then
        {nullptr, "/home/lan", "/home/lan/.local/share/lichlumo"},
        {"", "/home/lan", "/home/lan/.local/share/lichlumo"},
        {"relative/data", "/home/lan", "/home/lan/.local/share/lichlumo"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
        {"relative/data", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xdgFolder(c.xdgValue, c.home, ".local/share"), c.expected)
            << (c.xdgValue ? c.xdgValue : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// A save through a link replaces the file it leads to, in that file's
// folder, and the link stays a link.
TEST(ReplaceFile, ThroughALinkReplacesItsTarget)
{
    TempFolder temp;
    PosixFileSystem files;
    std::filesystem::create_directories(temp.path() + "/data");
    std::filesystem::create_directories(temp.path() + "/sync");
    std::ofstream(temp.path() + "/sync/events.txt") << "old";
    std::filesystem::create_symlink("../sync/events.txt", temp.path() + "/data/link2");
    std::filesystem::create_symlink("link2", temp.path() + "/data/events.txt");

    EXPECT_EQ(replaceFile(files, temp.path() + "/data/events.txt", "new"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(temp.path() + "/data/events.txt"));
    EXPECT_EQ(slurp(temp.path() + "/sync/events.txt"), "new");
    EXPECT_EQ(namesIn(temp.path() + "/data"), (std::vector<std::string>{"events.txt", "link2"}));
    EXPECT_EQ(namesIn(temp.path() + "/sync"), std::vector<std::string>{"events.txt"});
}

// The temporary file never follows a link nor reuses a file: a stale
// "events.txt.tmp" that leads elsewhere is left alone, and so is what it
// leads to.
TEST(ReplaceFile, NeverWritesThroughAStaleTemporaryLink)
{
    TempFolder temp;
    PosixFileSystem files;
    const std::string elsewhere = temp.path() + "/elsewhere.txt";
    std::ofstream(elsewhere) << "keep me";
    std::filesystem::create_symlink(elsewhere, temp.path() + "/events.txt.tmp");
    EXPECT_THROW(files.writeSynced(temp.path() + "/events.txt.tmp", "x"), FileError);
    EXPECT_THROW(files.writeSynced(elsewhere, "x"), FileError);

    EXPECT_EQ(replaceFile(files, temp.path() + "/events.txt", "new"), std::nullopt);
    EXPECT_EQ(slurp(temp.path() + "/events.txt"), "new");
    EXPECT_EQ(slurp(elsewhere), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(temp.path() + "/events.txt.tmp"));
}

// A failure at any step leaves the old file or the new one, whole, and no
// temporary file; it is told with the user's path. Once the rename is done
// the file is replaced, and a failed flush of the folder is only returned.
TEST(ReplaceFile, FailureAtEveryStepLeavesAWholeFile)
{
    TempFolder temp;
    const std::string path = temp.path() + "/lich.ics";
    const std::string old(20000, 'o');
    const std::string fresh(30000, 'n');
    for (int failAt = 1; failAt <= 4; ++failAt) { // readlink, write, rename, fsync
        std::ofstream(path, std::ios::trunc) << old;
        FaultyFileSystem faulty(failAt);
        std::optional<FileError> unsynced;
        try {
            unsynced = replaceFile(faulty, path, fresh);
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), path) << failAt;
            EXPECT_EQ(slurp(path), old) << failAt;
            EXPECT_LT(failAt, 4);
            EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"lich.ics"}) << failAt;
            continue;
        }
        EXPECT_EQ(failAt, 4);
        EXPECT_EQ(slurp(path), fresh);
        ASSERT_TRUE(unsynced);
        EXPECT_EQ(unsynced->path(), temp.path());
        EXPECT_EQ(faulty.calls(), 4);
    }
}

// Records the permissions of every file renamed into place, as it was just
// before the rename: the temporary file, with its bytes already in it.
class PermissionSpy : public PosixFileSystem {
public:
    void rename(const std::string& from, const std::string& to) override
    {
        renamed.push_back(permissions(from));
        PosixFileSystem::rename(from, to);
    }
    std::vector<unsigned> renamed;
};

// A password file relies on this: the bytes never sit in a file others can
// read, even under an empty umask and over a file that others could read.
TEST(ReplaceFile, OnlyTheUserCanReadTheTemporaryAndTheFile)
{
    TempFolder temp;
    const std::string path = temp.path() + "/secret";
    std::ofstream(path) << "old";
    std::filesystem::permissions(path, std::filesystem::perms::all);
    const mode_t umask = ::umask(0);
    PermissionSpy files;
    EXPECT_EQ(replaceFile(files, path, "new"), std::nullopt);
    ::umask(umask);
    EXPECT_EQ(files.renamed, std::vector<unsigned>{0600});
    EXPECT_EQ(files.permissions(path), 0600u);
    EXPECT_THROW(files.permissions(temp.path() + "/missing"), FileError);
}

// A device or a pipe is written plainly: no temporary file, rename nor
// flush, which it cannot have.
TEST(WriteUserFile, ADeviceIsWrittenPlainly)
{
    PosixFileSystem files;
    EXPECT_EQ(writeUserFile(files, "/dev/null", "BEGIN:VCALENDAR\r\n"), std::nullopt);
    try {
        writeUserFile(files, "/dev/full", "x");
        FAIL() << "a full device takes nothing";
    } catch (const FileError& error) {
        EXPECT_EQ(error.error(), ENOSPC);
        EXPECT_EQ(error.path(), "/dev/full");
    }

    TempFolder temp;
    const std::string fifo = temp.path() + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] { read = slurp(fifo); });
    EXPECT_EQ(writeUserFile(files, fifo, "through"), std::nullopt);
    reader.join();
    EXPECT_EQ(read, "through");
}

} // namespace
