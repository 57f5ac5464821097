/*
 * Checks the text forms of the sync settings and of the last sync result, and saving and loading
 * both files. Each parse returns a SettingsReading, and the tests check its value and its problem
 * together. Accepted text gives a value and an empty problem. Refused text gives no value and a
 * problem that names the line or the key. Formatting then parsing must give back the same struct.
 * Saves go through a file-system object, so the same call runs against the real POSIX one and
 * against FaultyFileSystem, which throws FileError partway through a save.
 */
#include "sync/sync_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/fakes/faulty_file_system.h"
#include "platform/posix_file_system.h"
#include "support/temp_folder.h"

using namespace lumo;

using lumo::test::slurp;
using lumo::test::TempFolder;

namespace {

// The baseline settings, the same ones kSampleFile holds; the last two fields, false and empty,
// are the ones a file may leave out.
SyncSettings sample()
{
    return {"https://cloud.example.org", "an",  "https://cloud.example.org/remote.php/dav/calendars/an/gia-dinh/",
            "Lịch Lumo – Gia đình",      false, ""};
}

// Its first line is 25 bytes with the newline, so s.substr(25) below is this file without its
// header, ready for a different first line.
constexpr std::string_view kSampleFile = "lichlumo-sync-settings 1\n"
                                         "server = https://cloud.example.org\n"
                                         "user = an\n"
                                         "calendar = https://cloud.example.org/remote.php/dav/calendars/an/gia-dinh/\n"
                                         "calendar-name = Lịch Lumo – Gia đình\n";

} // namespace

// What the user may have written by hand: what is read, or the problem's
// words. Unknown keys are a newer program's and are passed over.
TEST(SyncSettings, ReadsByHandEditedFiles)
{
    // One text to parse, the struct it must give or nullopt, and a piece the problem must contain;
    // an empty piece passes for any problem, since find("") returns 0.
    struct Case {
        std::string bytes;
        std::optional<SyncSettings> read;
        std::string problem; // a part of it
    };
    // inFile sets the two fields the sample leaves at their defaults, to pair with the case that
    // adds password-in-file and accepted-certificate.
    SyncSettings inFile = sample();
    inFile.passwordInFile = true;
    inFile.acceptedCertificate = "AB:CD";
    SyncSettings escaped = sample();
    escaped.user = " a\\n\tb ";
    escaped.calendarName = "";
    const std::string s(kSampleFile);
    const Case cases[] = {
        {s, sample(), ""},
        {"\xEF\xBB\xBF# comment\n\n" + s + "colour = #ff0000\n", sample(), ""},
        {"lichlumo-sync-settings 1\r\nserver = https://cloud.example.org\r\nuser=an\r\n"
         "calendar   =   https://cloud.example.org/remote.php/dav/calendars/an/gia-dinh/  \r\n"
         "calendar-name = Lịch Lumo – Gia đình\r\n",
         sample(), ""},
        {s + "password-in-file = yes\naccepted-certificate = AB:CD\n", inFile, ""},
        {"lichlumo-sync-settings 1\nserver = https://cloud.example.org\nuser = \\sa\\\\n\\tb\\s\n"
         "calendar = https://cloud.example.org/remote.php/dav/calendars/an/gia-dinh/\n",
         escaped, ""},
        {"", std::nullopt, "thiếu dòng lichlumo-sync-settings 1"},
        {"lichlumo-sync-settings 2\n" + s.substr(25), std::nullopt,
         "dòng 1: dòng đầu phải là lichlumo-sync-settings 1"},
        {"server = x\n" + s, std::nullopt, "dòng 1"},
        // The engine's state file, beside it, is no settings file.
        {"lichlumo-sync 1\n" + s.substr(25), std::nullopt, "dòng 1: dòng đầu phải là lichlumo-sync-settings 1"},
        {s + "user = binh\n", std::nullopt, "dòng 6: khóa user đã có"},
        {"lichlumo-sync-settings 1\nserver = https://x/\nuser = an\n", std::nullopt, "thiếu calendar"},
        {"lichlumo-sync-settings 1\nserver =\nuser = an\ncalendar = https://x/c/\n", std::nullopt, "thiếu server"},
        {s + "password-in-file = maybe\n", std::nullopt, "password-in-file chỉ có yes hoặc no"},
        {s + "note = a\\qb\n", std::nullopt, "dòng 6: sau dấu \\"},
        {s + "note = a\x01z\n", std::nullopt, "dòng 6: có ký tự điều khiển"},
        {s + "just words\n", std::nullopt, "dòng 6: cần dạng KHÓA = GIÁ_TRỊ"},
        {s + std::string("x = \0\n", 6), std::nullopt, "byte 0"},
        {s + "user2 = \xC3\x28\n", std::nullopt, "UTF-8"},
    };
    for (const Case& c : cases) {
        const SettingsReading<SyncSettings> reading = parseSyncSettings(c.bytes);
        EXPECT_EQ(reading.value, c.read) << c.bytes;
        EXPECT_NE(reading.problem.find(c.problem), std::string::npos) << c.bytes << " -> " << reading.problem;
        // Ties the two halves together: a reading never has both a value and a problem, nor
        // neither.
        EXPECT_EQ(reading.problem.empty(), reading.value.has_value()) << c.bytes;
    }
}

// Whatever the fields hold (blanks at the ends, backslashes, line breaks),
// they come back the same, and the file never holds more than it is given.
TEST(SyncSettings, WrittenFilesReadBackTheSame)
{
    // odd puts blanks at the ends, a backslash, a line break, a tab and an = inside values, and
    // sets both optional fields, so several fields need escaping.
    SyncSettings odd = sample();
    odd.user = "  an\\binh\n";
    odd.calendarName = "\tGia đình = nhà ";
    odd.passwordInFile = true;
    odd.acceptedCertificate = "AB:CD:EF";
    for (const SyncSettings& settings : {sample(), odd}) {
        // The odd user holds a line break, yet the count below stays eight. So the formatter
        // writes the break escaped rather than as a raw newline, and it writes the optional fields
        // even at their defaults.
        const std::string text = formatSyncSettings(settings);
        EXPECT_EQ(parseSyncSettings(text).value, settings) << text;
        EXPECT_EQ(std::ranges::count(text, '\n'), 8) << text; // a comment, the version and six fields
    }

    // The last row sets time to the largest 64-bit value and the first count to the largest 32-bit
    // int, with a message holding a line break, a backslash and blanks at both ends, so these
    // limits must survive the text form.
    const SyncLastResult results[] = {
        {1765650000, true, "", 3, 1, 0, 2, 1},
        {0, false, "Máy chủ từ chối tên hoặc mật khẩu", 0, 0, 0, 0, 0},
        {9223372036854775807, false, " lines\nand \\ ", 2147483647, 0, 0, 0, 0},
    };
    for (const SyncLastResult& result : results)
        EXPECT_EQ(parseSyncLastResult(formatSyncLastResult(result)).value, result) << formatSyncLastResult(result);
}

TEST(SyncSettings, LastResultRefusesBadNumbers)
{
    const std::string head = "lichlumo-sync-last 1\n";
    // Each body follows a valid header. time is required and takes only unsigned digits that fit,
    // so -5, +5 and a twenty-digit number all fail. in-step takes only yes or no. Each count
    // refuses a sign, trailing letters and 2147483648, one past the largest 32-bit int.
    const std::pair<std::string, std::string> cases[] = {
        {"in-step = yes\n", "thiếu time"},
        {"time = -5\n", "time cần số giây"},
        {"time = +5\n", "time cần số giây"},
        {"time = 99999999999999999999\n", "time cần số giây"},
        {"time = 5\nin-step = 1\n", "in-step chỉ có yes hoặc no"},
        {"time = 5\nsent = 2147483648\n", "sent cần một số không âm"},
        {"time = 5\nrestored = 3x\n", "restored cần một số không âm"},
        {"time = 5\nreceived = -1\n", "received cần một số không âm"},
    };
    for (const auto& [body, problem] : cases) {
        const SettingsReading<SyncLastResult> reading = parseSyncLastResult(head + body);
        EXPECT_FALSE(reading.value) << body;
        EXPECT_NE(reading.problem.find(problem), std::string::npos) << body << " -> " << reading.problem;
    }
    // With only time given, in-step reads as no, the text as empty and every count as zero.
    EXPECT_EQ(parseSyncLastResult(head + "time = 7\n").value, (SyncLastResult{7, false, "", 0, 0, 0, 0, 0}));
    // The settings' file is not the last result's, nor the other way round.
    EXPECT_FALSE(parseSyncLastResult(kSampleFile).value);
    EXPECT_FALSE(parseSyncSettings(formatSyncLastResult({})).value);
}

TEST(SyncSettings, SavedInTheFolderAndLoaded)
{
    TempFolder home;
    PosixFileSystem files;
    const std::string folder = home.path() + "/lichlumo";
    // A missing file reads as no settings and no problem, not as an error.
    EXPECT_FALSE(loadSyncSettings(files, folder).value);
    EXPECT_TRUE(loadSyncSettings(files, folder).problem.empty());
    // Success tests false here; the test never creates the lichlumo folder, so this save has to
    // make it.
    EXPECT_FALSE(saveSyncSettings(files, folder, sample()));
    EXPECT_EQ(loadSyncSettings(files, folder).value, sample());
    // The file is named sync.txt and holds exactly the formatted text.
    EXPECT_EQ(slurp(folder + "/sync.txt"), formatSyncSettings(sample()));

    const SyncLastResult last{1765650000, true, "", 1, 2, 3, 4, 5};
    // The last result goes to sync-last.txt in the same folder, beside the settings.
    EXPECT_FALSE(saveSyncLastResult(files, folder, last));
    EXPECT_EQ(loadSyncLastResult(files, folder).value, last);
    EXPECT_EQ(slurp(folder + "/sync-last.txt"), formatSyncLastResult(last));
}

// A failure at any step of a save leaves the settings as they were or as
// they were to be, whole.
TEST(SyncSettings, FailureAtEveryStepKeepsWholeSettings)
{
    SyncSettings changed = sample();
    changed.calendarUrl = "https://cloud.example.org/remote.php/dav/calendars/an/other/";
    // FaultyFileSystem is built with failAt, one higher on each pass. The loop stops at the first
    // pass whose save throws no FileError, and that save must have written the changed settings.
    for (int failAt = 1;; ++failAt) {
        // Every pass starts from a fresh folder holding the sample settings, written through the
        // real file system.
        TempFolder home;
        PosixFileSystem real;
        ASSERT_FALSE(saveSyncSettings(real, home.path(), sample()));
        FaultyFileSystem faulty(failAt);
        bool failed = false;
        try {
            saveSyncSettings(faulty, home.path(), changed);
        } catch (const FileError&) {
            failed = true;
        }
        const std::optional<SyncSettings> now = loadSyncSettings(real, home.path()).value;
        // Whether or not the save threw, reading must give the old or the new settings whole,
        // never a mix or nothing. ASSERT ends the test at the first pass that breaks this.
        ASSERT_TRUE(now == sample() || now == changed) << failAt;
        if (!failed) {
            EXPECT_EQ(now, changed);
            break;
        }
    }
}
