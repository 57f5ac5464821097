#include "events/reminders.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

DateValue ymd(int y, int m, int d)
{
    return DateValue::fromYmd(y, m, d);
}

// Giỗ Tổ 2025 falls on 7 April 2025 (10/3 lunar), Thanh Minh on 4 April.
const std::vector<Event> kEvents = {
    {"00000001", "Giỗ ông", EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, {}}, 3, "Nhà bác cả"},
    {"00000002", "Giỗ bà", EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, {}}, 0, ""},
    {"00000003", "Sinh nhật Lan", EventKind::Birthday, {CalendarKind::Solar, 5, 4, false, {}}, 1, ""},
};

// Today's notices as "days left: names", the record updated as if shown.
std::vector<std::string> showDue(DateValue today, std::set<std::string>& shown)
{
    std::vector<std::string> out;
    for (const ReminderNotice& notice : dueReminders(kEvents, {}, today, shown)) {
        std::string line = std::to_string(notice.daysLeft) + ":";
        for (const CalendarEntry& e : notice.entries)
            line += " " + e.name;
        out.push_back(line);
        shown.insert(notice.keys.begin(), notice.keys.end());
    }
    return out;
}

} // namespace

TEST(Reminders, OncePerOccurrence)
{
    using Lines = std::vector<std::string>;
    std::set<std::string> shown;
    EXPECT_EQ(showDue(ymd(2025, 4, 3), shown), Lines{});
    EXPECT_EQ(showDue(ymd(2025, 4, 4), shown), (Lines{"0: Tết Thanh Minh", "1: Sinh nhật Lan", "3: Giỗ ông"}));
    EXPECT_EQ(showDue(ymd(2025, 4, 4), shown), Lines{}); // a restart repeats nothing
    EXPECT_EQ(showDue(ymd(2025, 4, 5), shown), Lines{"0: Sinh nhật Lan"});
    EXPECT_EQ(showDue(ymd(2025, 4, 6), shown), Lines{});
    // One notice for the day: its holiday and both giỗ.
    EXPECT_EQ(showDue(ymd(2025, 4, 7), shown), Lines{"0: Giỗ Tổ Hùng Vương Giỗ ông Giỗ bà"});
    EXPECT_EQ(showDue(ymd(2025, 4, 7), shown), Lines{});
}

// Off on 4 and 5 April: the ahead reminder still comes on the 6th, the
// day's reminder on the day stands for both, and a day past is never shown.
TEST(Reminders, MissedOnesComeAtTheNextStart)
{
    using Lines = std::vector<std::string>;
    std::set<std::string> shown;
    EXPECT_EQ(showDue(ymd(2025, 4, 6), shown), Lines{"1: Giỗ ông"});

    std::set<std::string> none;
    const std::vector<ReminderNotice> onTheDay = dueReminders(kEvents, {}, ymd(2025, 4, 7), none);
    ASSERT_EQ(onTheDay.size(), 1u);
    EXPECT_EQ(onTheDay[0].keys.size(), 4u); // the holiday, both giỗ, and the ahead one of Giỗ ông
    EXPECT_EQ(showDue(ymd(2025, 4, 8), none), Lines{});
}

TEST(Reminders, Texts)
{
    const std::vector<ReminderNotice> ahead = dueReminders(kEvents, {}, ymd(2025, 4, 4), {});
    ASSERT_EQ(ahead.size(), 3u);
    EXPECT_EQ(ahead[0].title, "Hôm nay: Tết Thanh Minh");
    EXPECT_EQ(ahead[0].body, "04/04/2025, Ngày 7 tháng 3 âm lịch");
    EXPECT_EQ(ahead[1].title, "Ngày mai: Sinh nhật Lan");
    EXPECT_EQ(ahead[2].title, "Còn 3 ngày nữa: Giỗ ông");
    EXPECT_EQ(ahead[2].body, "07/04/2025, Ngày 10 tháng 3 âm lịch\nGiỗ ông: Nhà bác cả");

    HolidaySwitches switches;
    switches.set("gio-to-hung-vuong", false);
    const std::vector<ReminderNotice> day = dueReminders(kEvents, switches, ymd(2025, 4, 7), {});
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].title, "Hôm nay: Giỗ ông, Giỗ bà");

    // The family's customs name the day: the first giỗ after the death, an age.
    const std::vector<Event> withYears = {
        {"00000004", "Giỗ ông", EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, 2024}, 1, ""},
        {"00000005", "Sinh nhật Lan", EventKind::Birthday, {CalendarKind::Solar, 8, 4, false, 1955}, 0, ""},
    };
    const std::vector<ReminderNotice> customs = dueReminders(withYears, switches, ymd(2025, 4, 6), {});
    ASSERT_EQ(customs.size(), 1u);
    EXPECT_EQ(customs[0].title, "Ngày mai: Giỗ ông (giỗ đầu)");
    EXPECT_EQ(dueReminders(withYears, switches, ymd(2025, 4, 8), {}).at(0).title, "Hôm nay: Sinh nhật Lan (70 tuổi)");

    switches.set("ram", true); // 12 April 2025 is 15/3
    EXPECT_EQ(dueReminders({}, switches, ymd(2025, 4, 12), {}).at(0).title, "Hôm nay: Rằm tháng Ba");
}

TEST(Reminders, PruneKeepsOnlyDaysToCome)
{
    std::set<std::string> shown;
    showDue(ymd(2025, 4, 4), shown);
    showDue(ymd(2025, 4, 5), shown);
    EXPECT_EQ(pruneShownReminders(shown, ymd(2025, 4, 6)), (std::set<std::string>{"00000001/2025-04-07/ahead"}));
    EXPECT_EQ(pruneShownReminders(shown, ymd(2025, 4, 5)).size(), 3u);
}
