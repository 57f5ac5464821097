/*
 * Tests the record of reminders already shown. It checks the text form, and that parsing keeps
 * only well-formed keys. It checks that ShownReminderFile::add merges new keys with what is on
 * disk and drops keys whose day has gone by. It checks that a writer killed at any step leaves the
 * old record or the new one whole. It checks how reminderRecordFolder picks its folder. The file
 * tests write into a real TempFolder; the kill test forks a child that writes through
 * FaultyFileSystem.
 */
#include "events/shown_reminders.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/fakes/faulty_file_system.h"
#include "platform/posix_file_system.h"
#include "support/temp_folder.h"

using namespace lumo;

using lumo::test::slurp;
using lumo::test::TempFolder;
using namespace std::string_view_literals;

namespace {

using Keys = std::set<std::string>;

DateValue ymd(int y, int m, int d)
{
    return DateValue::fromYmd(y, m, d);
}

TEST(ShownReminders, TextRoundTripsAndReadsOnlyKeys)
{
    // Keys have the form name, ISO date, then ahead or day, joined by slashes; formatting then
    // parsing must give back the same set.
    const Keys keys = {"00000001/2025-04-07/ahead", "gio-to-hung-vuong/2025-04-07/day", "ram/2025-04-12/day"};
    EXPECT_EQ(parseShownReminders(formatShownReminders(keys)), keys);
    // The written text is one comment line, the header line, then one key per line ending in a
    // newline.
    EXPECT_EQ(formatShownReminders({"ram/2025-04-12/day"}),
              "# Lịch Lumo: những lời nhắc đã hiện, để không nhắc lại. Chương trình ghi tệp này.\n"
              "lichlumo-reminders 1\nram/2025-04-12/day\n");

    // A hand-edited or foreign record: whatever is not a key is passed over.
    EXPECT_EQ(parseShownReminders("lichlumo-reminders 7\r\n"
                                  "ram/2025-04-12/day\r\n"
                                  " ram/2025-04-13/day\n"
                                  "Ram/2025-04-14/day\n"
                                  "/2025-04-15/day\n"
                                  "ram/2025-4-16/day\n"
                                  "ram/2025-04-17/week\n"
                                  "ram/2025-04-18/day/x\n"
                                  "a/b/2025-04-19/day\n"
                                  "\xff\xfe\0\n"
                                  "00ab-x/2025-04-20/ahead"sv),
              (Keys{"ram/2025-04-12/day", "00ab-x/2025-04-20/ahead"}));
    // Above, a header with another version number does not stop the read, a CRLF ending is
    // accepted, and the last key is kept without a newline; empty text gives no keys.
    EXPECT_EQ(parseShownReminders(""), Keys{});
}

TEST(ShownReminders, AddMergesWithTheFileAndDropsDaysGoneBy)
{
    TempFolder temp;
    PosixFileSystem files;
    const std::string folder = temp.path() + "/state/lichlumo";
    ShownReminderFile record(files, folder);
    // A missing file loads as an empty set, not a failure.
    EXPECT_EQ(record.load(), Keys{}) << "no file yet";

    // Today is 4 April here, so neither 7 April key is dropped.
    record.add({"a/2025-04-07/day", "a/2025-04-07/ahead"}, ymd(2025, 4, 4));
    // Another program's record object, as after a restart.
    ShownReminderFile(files, folder).add({"b/2025-04-05/day"}, ymd(2025, 4, 5));
    // The second object's add reread the file, so a's keys survived; b's 5 April is not before its
    // today.
    EXPECT_EQ(record.load(), (Keys{"a/2025-04-07/ahead", "a/2025-04-07/day", "b/2025-04-05/day"}));
    // With today 7 April, b/2025-04-05 is dropped on this write while a's keys, dated today, stay.
    record.add({"c/2025-04-09/day"}, ymd(2025, 4, 7));
    EXPECT_EQ(record.load(), (Keys{"a/2025-04-07/ahead", "a/2025-04-07/day", "c/2025-04-09/day"}));
    EXPECT_EQ(record.filePath(), folder + "/reminders-shown.txt");
}

// A writer killed at any step, a write cut half way included, leaves the
// old record or the new one, whole: a torn record would bring back
// reminders already shown.
TEST(ShownReminders, WriterKilledAtEveryStep)
{
    TempFolder temp;
    PosixFileSystem real;
    const Keys before = {"a/2025-04-07/day", "b/2025-04-08/day", "c/2025-04-09/day"};
    ShownReminderFile(real, temp.path()).add(before, ymd(2025, 4, 7));
    Keys after = before;
    after.insert("d/2025-04-10/day");

    int killed = 0;
    // Each pass stops the child at a later file-system step; by the asserts, steps 1 to 6 leave
    // the old record and steps 7 and 8 the new one.
    for (int killAt = 1; killAt <= 8; ++killAt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // In the child an escaping exception is swallowed, and _exit leaves without running the
        // forked copy's exit handlers and static destructors.
        if (child == 0) {
            FaultyFileSystem faulty(killAt, true);
            try {
                ShownReminderFile(faulty, temp.path()).add({"d/2025-04-10/day"}, ymd(2025, 4, 7));
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child stopped by a signal counts; one that reached its end exits normally and does
        // not.
        killed += WIFSIGNALED(status);
        const Keys read = parseShownReminders(slurp(temp.path() + "/reminders-shown.txt"));
        ASSERT_TRUE(read == before || read == after) << killAt;
        ASSERT_EQ(read == before, killAt <= 6) << killAt; // up to the rename
        // The lock died with the writer: this does not wait.
        std::filesystem::remove(temp.path() + "/reminders-shown.txt");
        // The starting record is written again so every step begins from the same file.
        ShownReminderFile(real, temp.path()).add(before, ymd(2025, 4, 7));
    }
    EXPECT_EQ(killed, 7); // every step but the unlock
}

TEST(ShownReminders, Folder)
{
    // An absolute state folder gets lichlumo appended.
    EXPECT_EQ(reminderRecordFolder("/x/state", "/home/lan"), "/x/state/lichlumo");
    // A null, empty or relative state folder falls back to the home folder's .local/state.
    EXPECT_EQ(reminderRecordFolder(nullptr, "/home/lan"), "/home/lan/.local/state/lichlumo");
    EXPECT_EQ(reminderRecordFolder("", "/home/lan"), "/home/lan/.local/state/lichlumo");
    EXPECT_EQ(reminderRecordFolder("relative/state", "/home/lan"), "/home/lan/.local/state/lichlumo");
    // With no absolute home either, the result is an empty path.
    EXPECT_EQ(reminderRecordFolder(nullptr, nullptr), "");
    EXPECT_EQ(reminderRecordFolder(nullptr, "relative"), "");
}

} // namespace
