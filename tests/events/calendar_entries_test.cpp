#include "events/calendar_entries.h"

#include <gtest/gtest.h>

#include <set>

#include "calendar/lunar_table.h"
#include "calendar/solar_terms.h"

using namespace lumo;

namespace {

DateValue ymd(int y, int m, int d)
{
    return DateValue::fromYmd(y, m, d);
}

std::vector<CalendarEntry> holidaysOf(int year, EntrySelection selection = {true, false, false},
                                      const HolidaySwitches& switches = {})
{
    return calendarEntries({}, switches, selection, ymd(year, 1, 1), ymd(year, 12, 31));
}

std::vector<std::pair<std::string, std::string>> namesAndDays(const std::vector<CalendarEntry>& entries)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const CalendarEntry& e : entries)
        out.emplace_back(e.day.isoDate(), e.name);
    return out;
}

} // namespace

// The holidays of 2025 as published; the lunar ones of the year before that
// fall in January 2025 are there, those of lunar 2025 that fall in 2026 not.
TEST(CalendarEntries, HolidaysOf2025)
{
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"2025-01-01", "Tết Dương lịch"},
        {"2025-01-22", "Ông Công Ông Táo"},
        {"2025-01-28", "Giao thừa"},
        {"2025-01-29", "Tết Nguyên Đán"},
        {"2025-01-30", "Tết Nguyên Đán"},
        {"2025-01-31", "Tết Nguyên Đán"},
        {"2025-02-12", "Rằm tháng Giêng"},
        {"2025-04-04", "Tết Thanh Minh"},
        {"2025-04-07", "Giỗ Tổ Hùng Vương"},
        {"2025-04-30", "Ngày Giải phóng miền Nam"},
        {"2025-05-01", "Ngày Quốc tế Lao động"},
        {"2025-05-12", "Phật Đản"},
        {"2025-05-31", "Tết Đoan Ngọ"},
        {"2025-09-02", "Quốc khánh"},
        {"2025-09-06", "Vu Lan"},
        {"2025-10-06", "Tết Trung Thu"},
    };
    EXPECT_EQ(namesAndDays(holidaysOf(2025)), expected);
}

// Thanh Minh falls on the day the almanac names the term Thanh Minh, which
// moves with the years: in every year of the table it lies in 3..5 April
// (the mean-motion terms run about half a day late, and the almanac names a
// term the day before its STerm day), with one UID a year.
TEST(CalendarEntries, ThanhMinhOnTheDayOfItsTerm)
{
    const struct {
        int year;
        DateValue day;
    } known[] = {
        {2024, ymd(2024, 4, 4)}, {2025, ymd(2025, 4, 4)},
        {2026, ymd(2026, 4, 4)}, // by the sun 5 April at UTC+7; the almanac's terms say the 4th
        {1900, ymd(1900, 4, 5)}, {2036, ymd(2036, 4, 3)},
        {2199, ymd(2199, 4, 4)},
    };
    for (const auto& k : known)
        EXPECT_EQ(solarTermDay(6, k.year), k.day) << k.year;
    EXPECT_EQ(solarTermDay(6, 1899), std::nullopt);
    EXPECT_EQ(solarTermDay(6, 2200), std::nullopt);

    HolidaySwitches onlyThanhMinh;
    for (const Holiday& h : builtInHolidays())
        onlyThanhMinh.set(h.key, h.key == "thanh-minh");
    const std::vector<CalendarEntry> entries =
        calendarEntries({}, onlyThanhMinh, {true, false, false}, ymd(1900, 1, 1), ymd(2199, 12, 31));
    ASSERT_EQ(entries.size(), 300u);
    std::set<std::string> uids;
    for (const CalendarEntry& e : entries) {
        const CivilDate c = e.day.civil();
        EXPECT_EQ(TIETKHI(e.day), "Thanh Minh") << e.day.isoDate();
        EXPECT_TRUE(c.month == 4 && c.day >= 3 && c.day <= 5) << e.day.isoDate();
        EXPECT_EQ(e.uid, "holiday-thanh-minh-" + std::to_string(c.year) + "@lichlumo");
        EXPECT_EQ(e.name, "Tết Thanh Minh");
        uids.insert(e.uid);
    }
    EXPECT_EQ(uids.size(), 300u);
}

// Giao thừa is the last day of lunar month 12, the 29th or the 30th.
TEST(CalendarEntries, GiaoThuaOnTheLastDay)
{
    int seen29 = 0, seen30 = 0;
    for (int year = 1901; year <= 2199; ++year) {
        for (const CalendarEntry& e : holidaysOf(year)) {
            if (e.source != "giao-thua")
                continue;
            EXPECT_EQ(lunar(e.day.addDays(1)), (LunarDate{e.lunarDay.year + 1, 1, 1, false})) << year;
            (e.lunarDay.day == 29 ? seen29 : seen30)++;
        }
    }
    EXPECT_GT(seen29, 0);
    EXPECT_GT(seen30, 0);
}

// Mùng một and rằm come every lunar month, the leap one too (2025 repeats
// its sixth month), and only when asked for.
TEST(CalendarEntries, MonthlyDays)
{
    const std::vector<CalendarEntry> monthly = holidaysOf(2025, {false, true, false});
    std::vector<std::pair<std::string, std::string>> leap;
    for (const CalendarEntry& e : monthly) {
        EXPECT_TRUE(e.lunarDay.day == 1 || e.lunarDay.day == 15);
        if (e.lunarDay.leap)
            leap.emplace_back(e.day.isoDate(), e.name);
    }
    EXPECT_EQ(leap, (std::vector<std::pair<std::string, std::string>>{{"2025-07-25", "Mùng một tháng Sáu nhuận"},
                                                                      {"2025-08-08", "Rằm tháng Sáu nhuận"}}));
    std::size_t expectedCount = 0;
    for (int s = ymd(2025, 1, 1).dayNumber(); s <= ymd(2025, 12, 31).dayNumber(); ++s)
        expectedCount += lunar(DateValue(s)).day == 1 || lunar(DateValue(s)).day == 15;
    EXPECT_EQ(monthly.size(), expectedCount);
    EXPECT_EQ(namesAndDays(holidaysOf(2025, {false, true, false})).front(),
              (std::pair<std::string, std::string>{"2025-01-14", "Rằm tháng Chạp"}));

    HolidaySwitches all;
    all.set("mung-mot", true);
    all.set("ram", true);
    for (const CalendarEntry& e : holidaysOf(2025, {true, false, false}, all))
        EXPECT_TRUE(e.source != "mung-mot" && e.source != "ram") << e.name;
}

TEST(CalendarEntries, SwitchesTurnHolidaysOff)
{
    HolidaySwitches switches;
    switches.set("tet-nguyen-dan", false);
    switches.set("quoc-khanh", false);
    for (const CalendarEntry& e : holidaysOf(2025, {true, false, false}, switches))
        EXPECT_TRUE(e.source != "tet-nguyen-dan" && e.source != "quoc-khanh") << e.name;
    EXPECT_EQ(holidaysOf(2025, {true, false, false}, switches).size(), 16u - 3 - 1);
    EXPECT_FALSE(switches.isOn("tet-nguyen-dan"));
    EXPECT_TRUE(switches.isOn("vu-lan"));
    EXPECT_FALSE(switches.isOn("ram"));
    EXPECT_FALSE(switches.isOn("no-such-holiday"));

    switches.set("tet-nguyen-dan", true); // back to the default: nothing kept
    switches.set("quoc-khanh", true);
    switches.set("ram", true);
    EXPECT_EQ(switches.changes(), (std::map<std::string, bool, std::less<>>{{"ram", true}}));
}

TEST(CalendarEntries, EventsBesideHolidays)
{
    std::vector<Event> events(2);
    events[0] = {"0000000a", "Giỗ ông nội", EventKind::DeathAnniversary, {CalendarKind::Lunar, 1, 1, false, {}},
                 3,          "Ở nhà bác cả"};
    events[1] = {"0000000b", "Sinh nhật Lan", EventKind::Birthday, {CalendarKind::Solar, 29, 2, false, 2000}, 0, ""};
    const std::vector<CalendarEntry> entries =
        calendarEntries(events, {}, {true, false, true}, ymd(2025, 1, 29), ymd(2025, 3, 1));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"2025-01-29", "Tết Nguyên Đán"}, {"2025-01-29", "Giỗ ông nội"},     {"2025-01-30", "Tết Nguyên Đán"},
        {"2025-01-31", "Tết Nguyên Đán"}, {"2025-02-12", "Rằm tháng Giêng"}, {"2025-02-28", "Sinh nhật Lan (25 tuổi)"},
    };
    EXPECT_EQ(namesAndDays(entries), expected);
    EXPECT_EQ(entries[1].uid, "event-0000000a-2025@lichlumo");
    EXPECT_EQ(entries[1].remindDays, 3);
    EXPECT_EQ(entries[1].note, "Ở nhà bác cả");
    EXPECT_EQ(entries[5].uid, "event-0000000b-2025@lichlumo");
    EXPECT_EQ(entries[0].uid, "holiday-tet-nguyen-dan-2025-1@lichlumo");
    EXPECT_EQ(entries[2].uid, "holiday-tet-nguyen-dan-2025-2@lichlumo");
}

// Over the whole table: every entry's UID is its own, the same for the same
// year however the range is cut, entries come by day, and the lunar date is
// the day's.
TEST(CalendarEntries, WholeTable)
{
    std::vector<Event> events(1);
    events[0] = {"00000001", "Giỗ", EventKind::DeathAnniversary, {CalendarKind::Lunar, 30, 12, false, {}}, 0, ""};
    const std::vector<CalendarEntry> all =
        calendarEntries(events, {}, {true, true, true}, ymd(1900, 1, 1), ymd(2199, 12, 31));
    std::set<std::string> uids;
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_TRUE(uids.insert(all[i].uid).second) << all[i].uid;
        ASSERT_EQ(all[i].lunarDay, lunar(all[i].day));
        if (i > 0) {
            ASSERT_LE(all[i - 1].day, all[i].day);
        }
    }
    // 300 lunar years less lunar 2199's days in 2200; 299 solar years of four
    // holidays and 1900 without its 1 January.
    EXPECT_GT(all.size(), 300u * (12 + 26 + 1));

    const std::vector<CalendarEntry> year =
        calendarEntries(events, {}, {true, true, true}, ymd(2033, 1, 1), ymd(2033, 12, 31));
    for (const CalendarEntry& e : year)
        EXPECT_TRUE(uids.contains(e.uid)) << e.uid;
    EXPECT_EQ(calendarEntries(events, {}, {true, true, true}, ymd(1900, 1, 1), ymd(1900, 1, 30)).size(), 0u);
}

TEST(CalendarEntries, LunarDayText)
{
    EXPECT_EQ(lunarDayText({2025, 3, 10, false}), "Ngày 10 tháng 3 âm lịch");
    EXPECT_EQ(lunarDayText({2004, 2, 1, true}), "Ngày 1 tháng 2 nhuận âm lịch");
}
