/*
 * Checks monthMarks and dayMarks. They mark the days of a solar month that hold a family event
 * from an EventsFile or a holiday whose switch is on. Each MonthCase builds a file from lunar and
 * solar events and switch settings. All 31 slots of the month's marks are then compared with the
 * expected ones, and dayMarks must give the same value for each real day. marksText joins a day's
 * names; in the cases, holidays come before events.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calendar/serial_day.h"
#include "views/day_marks.h"

namespace lumo {

// Prints both flags and the joined names, so a failed comparison shows readable marks.
void PrintTo(const DayMarks& marks, std::ostream* os)
{
    *os << (marks.holiday ? "holiday " : "") << (marks.family ? "family " : "") << '"' << marksText(marks) << '"';
}

} // namespace lumo

using namespace lumo;

namespace {

// Builds a death anniversary on a lunar day and month, optionally of a leap month. Its id is a
// fixed prefix plus the name's byte length mod 10.
Event lunarEvent(std::string name, int day, int month, bool leap = false)
{
    return {"0000000" + std::to_string(name.size() % 10),
            std::move(name),
            EventKind::DeathAnniversary,
            {CalendarKind::Lunar, day, month, leap, {}},
            0,
            ""};
}

Event solarEvent(std::string name, int day, int month)
{
    // Builds a birthday on a solar day and month, with a different id prefix from the lunar
    // events.
    return {"000000a" + std::to_string(name.size() % 10),
            std::move(name),
            EventKind::Birthday,
            {CalendarKind::Solar, day, month, false, {}},
            0,
            ""};
}

struct Marked {
    int day;
    DayMarks marks;
};

struct MonthCase {
    const char* what;
    int year;
    int month;
    std::vector<Event> events;
    // Holiday keys and their on or off values, applied to the file's switches before marking.
    std::vector<std::pair<const char*, bool>> switches;
    std::vector<Marked> marked; // every other day is unmarked
};

// Marks with only the holiday flag set.
DayMarks holiday(std::vector<std::string> names)
{
    return {true, false, std::move(names)};
}

// Marks with only the family flag set.
DayMarks family(std::vector<std::string> names)
{
    return {false, true, std::move(names)};
}

const std::vector<MonthCase>& monthCases()
{
    // Built once as a static, so the returned reference stays valid. The cases cover these rules:
    // a lunar 1/1 event shares 29 January 2025 with Tết; switched-off holidays vanish while events
    // stay; a leap-month 6 event lands in the regular month 6; a solar 29 February falls on the
    // 28th in a common year.
    static const std::vector<MonthCase> cases = {
        {"Tết 2025 with a giỗ on its first day and a birthday on the month's last",
         2025,
         1,
         {lunarEvent("Giỗ ông nội", 1, 1), solarEvent("Sinh nhật mẹ", 31, 1)},
         {},
         {{1, holiday({"Tết Dương lịch"})},
          {22, holiday({"Ông Công Ông Táo"})},
          {28, holiday({"Giao thừa"})},
          {29, {true, true, {"Tết Nguyên Đán", "Giỗ ông nội"}}},
          {30, holiday({"Tết Nguyên Đán"})},
          {31, {true, true, {"Tết Nguyên Đán", "Sinh nhật mẹ"}}}}},
        {"holidays switched off are not marked; the events stay",
         2025,
         1,
         {lunarEvent("Giỗ ông nội", 1, 1), solarEvent("Sinh nhật mẹ", 31, 1)},
         {{"tet-nguyen-dan", false}, {"tet-duong-lich", false}, {"giao-thua", false}, {"ong-cong-ong-tao", false}},
         {{29, family({"Giỗ ông nội"})}, {31, family({"Sinh nhật mẹ"})}}},
        {"the month before: nothing of January spills into December's end",
         2024,
         12,
         {lunarEvent("Giỗ ông nội", 1, 1), solarEvent("Sinh nhật bố", 1, 12), solarEvent("Sinh nhật mẹ", 31, 12)},
         {},
         {{1, family({"Sinh nhật bố"})}, {31, family({"Sinh nhật mẹ"})}}},
        {"a giỗ of leap month 6 falls in the regular month 6 (4 July 2025), not in the leap one",
         2025,
         7,
         {lunarEvent("Giỗ bà", 10, 6, true)},
         {},
         {{4, family({"Giỗ bà"})}}},
        {"so the leap month itself (3 August 2025) is unmarked", 2025, 8, {lunarEvent("Giỗ bà", 10, 6, true)}, {}, {}},
        {"rằm switched on marks the regular and the leap month; mùng một stays off",
         2025,
         8,
         {},
         {{"ram", true}},
         {{8, holiday({"Rằm tháng Sáu nhuận"})}}},
        {"29 February in a leap year",
         2024,
         2,
         {solarEvent("Sinh nhật cháu", 29, 2)},
         {{"tet-nguyen-dan", false}, {"giao-thua", false}, {"ong-cong-ong-tao", false}, {"ram-thang-gieng", false}},
         {{29, family({"Sinh nhật cháu"})}}},
        {"29 February on the 28th of a common year",
         2025,
         2,
         {solarEvent("Sinh nhật cháu", 29, 2)},
         {{"ram-thang-gieng", false}},
         {{28, family({"Sinh nhật cháu"})}}},
    };
    return cases;
}

TEST(DayMarks, MarksEachDayOfTheMonthThatHoldsAnEventOrASwitchedOnHoliday)
{
    for (const MonthCase& c : monthCases()) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh file, so switches from one case never reach the next.
        EventsFile file;
        file.events = c.events;
        for (const auto& [key, on] : c.switches)
            file.switches.set(key, on);
        const MonthMarks marks = monthMarks(file, c.month, c.year);
        MonthMarks expected;
        // Unlisted slots keep a default DayMarks, which stands for an unmarked day.
        for (const Marked& m : c.marked)
            expected[static_cast<std::size_t>(m.day - 1)] = m.marks;
        // All 31 slots are checked even for shorter months, so slots past the month's end must
        // stay unmarked.
        for (int day = 1; day <= 31; ++day) {
            const auto i = static_cast<std::size_t>(day - 1);
            EXPECT_EQ(marks[i], expected[i]) << "day " << day << ": " << marksText(marks[i]);
            // dayMarks is asked only about real dates, and for those it must agree with the
            // month's slot.
            if (day <= daysInMonth(c.year, c.month)) {
                EXPECT_EQ(dayMarks(file, DateValue::fromYmd(c.year, c.month, day)), marks[i]) << "day " << day;
            }
        }
    }
}

TEST(DayMarks, DayMarksIgnoresTheTimeOfDay)
{
    EventsFile file;
    file.events = {solarEvent("Sinh nhật mẹ", 31, 10)};
    // A date at 23:59 still gets the birthday, so dayMarks goes by the calendar day alone.
    EXPECT_EQ(dayMarks(file, DateValue::fromYmdHm(2025, 10, 31, 23, 59)), family({"Sinh nhật mẹ"}));
}

TEST(DayMarks, TextJoinsTheNamesInOrder)
{
    // Empty marks give empty text. The default separator is "; ", and a second argument replaces
    // it.
    EXPECT_EQ(marksText({}), "");
    EXPECT_EQ(marksText(holiday({"Tết Nguyên Đán"})), "Tết Nguyên Đán");
    EXPECT_EQ(marksText({true, true, {"Tết Nguyên Đán", "Giỗ ông nội"}}), "Tết Nguyên Đán; Giỗ ông nội");
    EXPECT_EQ(marksText({true, true, {"Tết Nguyên Đán", "Giỗ ông nội"}}, "\n"), "Tết Nguyên Đán\nGiỗ ông nội");
}

} // namespace
