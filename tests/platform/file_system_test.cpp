#include <gtest/gtest.h>

#include <cerrno>

#include "platform/file_error.h"
#include "platform/xdg_folder.h"

using namespace lumo;

namespace {

TEST(FileError, InVietnamese)
{
    EXPECT_EQ(fileErrorReason(ENOSPC), "ổ đĩa đã đầy");
    EXPECT_EQ(fileErrorReason(EACCES), "không có quyền");
    EXPECT_EQ(fileErrorReason(12345), "lỗi hệ thống số 12345");
    EXPECT_EQ(fileErrorMessage(FileError("write", "/x/events.txt", EROFS)),
              "Không đọc ghi được /x/events.txt: ổ đĩa chỉ cho đọc");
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

} // namespace
