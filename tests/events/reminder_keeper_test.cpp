#include "events/reminder_keeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/posix_file_system.h"
#include "support/temp_folder.h"

using namespace lumo;

using lumo::test::slurp;
using lumo::test::TempFolder;

namespace {

using Titles = std::vector<std::string>;

DateValue ymd(int y, int m, int d)
{
    return DateValue::fromYmd(y, m, d);
}

// Both giỗ fall on 7 April 2025 (10/3 lunar); Giỗ Tổ, that day too, and
// Thanh Minh, on 4 April, are switched off to keep the notices short.
struct Keeper : ::testing::Test {
    TempFolder temp;
    PosixFileSystem files;
    std::string eventsFolder = temp.path() + "/data/lichlumo";
    std::string recordFolder = temp.path() + "/state/lichlumo";
    EventStore store{files, eventsFolder};

    Keeper()
    {
        store.update([](EventsFile& file) {
            file.events = {
                {"00000001", "Giỗ ông", EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, {}}, 3, ""},
                {"00000002", "Giỗ bà", EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, {}}, 0, ""},
            };
            file.switches.set("gio-to-hung-vuong", false);
            file.switches.set("thanh-minh", false);
            return true;
        });
    }

    // A run of the program, as from its start.
    ReminderKeeper run() { return ReminderKeeper(files, eventsFolder, recordFolder); }

    static Titles titles(const ReminderCheck& check)
    {
        Titles out;
        for (const ReminderNotice& notice : check.notices)
            out.push_back(notice.title);
        return out;
    }
};

TEST_F(Keeper, EachReminderOnceAcrossRestarts)
{
    ReminderKeeper first = run();
    const ReminderCheck atStart = first.check(ymd(2025, 4, 4));
    EXPECT_EQ(titles(atStart), Titles{"Còn 3 ngày nữa: Giỗ ông"});
    EXPECT_EQ(titles(first.check(ymd(2025, 4, 4))), Titles{}) << "checked again the same day";

    ReminderKeeper second = run();
    EXPECT_EQ(titles(second.check(ymd(2025, 4, 4))), Titles{}) << "restarted the same day";
    // The day changes while it runs.
    EXPECT_EQ(titles(second.check(ymd(2025, 4, 5))), Titles{});
    EXPECT_EQ(titles(second.check(ymd(2025, 4, 6))), Titles{});
    const ReminderCheck onTheDay = second.check(ymd(2025, 4, 7));
    EXPECT_EQ(titles(onTheDay), Titles{"Hôm nay: Giỗ ông, Giỗ bà"}) << "one notice for the day";

    EXPECT_EQ(titles(run().check(ymd(2025, 4, 7))), Titles{}) << "restarted on the day";
    // What the record holds then: only what can still be due.
    EXPECT_EQ(
        parseShownReminders(slurp(recordFolder + "/reminders-shown.txt")),
        (std::set<std::string>{"00000001/2025-04-07/ahead", "00000001/2025-04-07/day", "00000002/2025-04-07/day"}));
}

// The computer was off from 3 to 5 April: the ahead reminder still comes
// on the 6th; off until the 8th, the day has passed and nothing comes.
TEST_F(Keeper, MissedRemindersComeWhileTheirDayHasNotPassed)
{
    EXPECT_EQ(titles(run().check(ymd(2025, 4, 6))), Titles{"Ngày mai: Giỗ ông"});
    EXPECT_EQ(titles(run().check(ymd(2025, 4, 8))), Titles{});
    EXPECT_EQ(parseShownReminders(slurp(recordFolder + "/reminders-shown.txt")).size(), 1u)
        << "nothing written when nothing is shown";
}

TEST_F(Keeper, ChangedEventsCountAtTheNextCheck)
{
    ReminderKeeper keeper = run();
    EXPECT_EQ(titles(keeper.check(ymd(2025, 4, 4))), Titles{"Còn 3 ngày nữa: Giỗ ông"});
    // Added by the events window or the command line meanwhile.
    store.update([](EventsFile& file) {
        file.events.push_back(
            {"00000003", "Sinh nhật Lan", EventKind::Birthday, {CalendarKind::Solar, 4, 4, false, {}}, 0, ""});
        return true;
    });
    EXPECT_EQ(titles(keeper.check(ymd(2025, 4, 4))), Titles{"Hôm nay: Sinh nhật Lan"});
}

// The record's folder cannot be made (its parent is a file): the notice is
// shown and this run repeats nothing, but the next run shows it again.
TEST_F(Keeper, ARecordThatCannotBeWrittenCostsARepeatNotAReminder)
{
    std::ofstream(temp.path() + "/state") << "not a folder";
    ReminderKeeper keeper = run();
    EXPECT_EQ(titles(keeper.check(ymd(2025, 4, 4))), Titles{"Còn 3 ngày nữa: Giỗ ông"});
    EXPECT_EQ(titles(keeper.check(ymd(2025, 4, 4))), Titles{});
    EXPECT_EQ(titles(run().check(ymd(2025, 4, 4))), Titles{"Còn 3 ngày nữa: Giỗ ông"});
}

// A file that is no events list is left where it is (a change sets it
// aside); the reminders say once that they cannot remind.
TEST_F(Keeper, AFileThatIsNoListIsToldOnceAndLeftInPlace)
{
    const std::string path = eventsFolder + "/events.txt";
    const std::string good = slurp(path);
    const std::string bad = "name = X\n";
    std::ofstream(path, std::ios::trunc) << bad;

    ReminderKeeper keeper = run();
    const ReminderCheck check = keeper.check(ymd(2025, 4, 7));
    EXPECT_TRUE(check.notices.empty());
    EXPECT_EQ(check.problem, "Tệp sự kiện " + path +
                                 " không phải danh sách sự kiện (dòng 1: name = X: dòng đầu phải là lichlumo-events "
                                 "1). Chưa nhắc được các ngày trong đó; mở \"Ngày giỗ & Sự kiện\" để xem.");
    EXPECT_EQ(keeper.check(ymd(2025, 4, 7)).problem, "") << "told once";
    EXPECT_EQ(slurp(path), bad);
    EXPECT_FALSE(std::filesystem::exists(eventsFolder + "/events-unreadable-1.txt"));

    std::ofstream(path, std::ios::trunc) << good;
    const ReminderCheck mended = keeper.check(ymd(2025, 4, 7));
    EXPECT_EQ(mended.problem, "");
    EXPECT_EQ(titles(mended), Titles{"Hôm nay: Giỗ ông, Giỗ bà"});
    std::ofstream(path, std::ios::trunc) << bad;
    EXPECT_NE(keeper.check(ymd(2025, 4, 7)).problem, "") << "broken again: told again";
}

// A wrong entry hides nothing: the others are reminded, and it is told once
// until the file is read whole again.
TEST_F(Keeper, AWrongEntryIsToldOnceAndTheOthersRemind)
{
    const std::string path = eventsFolder + "/events.txt";
    const std::string good = slurp(path);
    const std::string bad = good + "\n[event 1]\nname = X\nsize = 3\n";
    std::ofstream(path, std::ios::trunc) << bad;
    const int line = static_cast<int>(std::ranges::count(good, '\n')) + 4;

    ReminderKeeper keeper = run();
    const ReminderCheck check = keeper.check(ymd(2025, 4, 4));
    EXPECT_EQ(titles(check), Titles{"Còn 3 ngày nữa: Giỗ ông"});
    EXPECT_EQ(check.problem, "Tệp sự kiện " + path + " có mục không đọc được (dòng " + std::to_string(line) +
                                 ": size = 3: không có khóa size (một sự kiện có name, kind, lunar hoặc solar, year, "
                                 "remind, note, viết chữ thường)). Các ngày khác vẫn được nhắc; mở \"Ngày giỗ & Sự "
                                 "kiện\" để xem.");
    EXPECT_EQ(keeper.check(ymd(2025, 4, 7)).problem, "") << "told once";
    EXPECT_EQ(slurp(path), bad);

    std::ofstream(path, std::ios::trunc) << good;
    EXPECT_EQ(keeper.check(ymd(2025, 4, 7)).problem, "");
    std::ofstream(path, std::ios::trunc) << bad;
    EXPECT_NE(keeper.check(ymd(2025, 4, 7)).problem, "") << "wrong again: told again";
}

TEST_F(Keeper, NoEventsFileYetMeansOnlyTheHolidays)
{
    std::filesystem::remove(eventsFolder + "/events.txt");
    const ReminderCheck check = run().check(ymd(2025, 9, 2));
    EXPECT_EQ(titles(check), Titles{"Hôm nay: Quốc khánh"});
    EXPECT_EQ(check.problem, "");
}

// A clock set far off gives no reminder and no fault, also where the
// days to come leave the table.
TEST_F(Keeper, ADayOutsideTheTableRemindsNothing)
{
    ReminderKeeper keeper = run();
    for (const DateValue day : {ymd(1800, 1, 1), ymd(1900, 1, 1), ymd(2200, 2, 10), ymd(2300, 6, 1)}) {
        const ReminderCheck check = keeper.check(day);
        EXPECT_EQ(titles(check), Titles{}) << day.isoDate();
    }
}

} // namespace
