#include "events/customs.h"

#include <gtest/gtest.h>

#include "events/calendar_entries.h"

using namespace lumo;

namespace {

DateValue ymd(int y, int m, int d)
{
    return DateValue::fromYmd(y, m, d);
}

Event eventOf(EventKind kind, YearlyDate date)
{
    return {"0000000a", "Ông", kind, date, 0, ""};
}

constexpr YearlyDate kLunar2023{CalendarKind::Lunar, 1, 2, true, 2023}; // 22/3/2023, in the leap month
constexpr YearlyDate kLunarNoYear{CalendarKind::Lunar, 1, 2, false, {}};
constexpr YearlyDate kSolar2000{CalendarKind::Solar, 29, 2, false, 2000};

} // namespace

// Each year of an event by its kind: the giỗ đầu and giỗ hết one and two
// years after the death, ages counted from 0 at birth in the date's own
// calendar, nothing without the original year nor for another yearly day.
TEST(Customs, OccurrenceNames)
{
    using enum EventKind;
    const struct {
        EventKind kind;
        YearlyDate date;
        int year;
        const char* name;
        bool kept;
    } cases[] = {
        {DeathAnniversary, kLunar2023, 2023, "Ông", false},
        {DeathAnniversary, kLunar2023, 2024, "Ông (giỗ đầu)", true},
        {DeathAnniversary, kLunar2023, 2025, "Ông (giỗ hết)", true},
        {DeathAnniversary, kLunar2023, 2026, "Ông", true},
        {DeathAnniversary, kLunar2023, 2199, "Ông", true},
        {DeathAnniversary, kLunarNoYear, 2024, "Ông", true},
        {DeathAnniversary, kLunarNoYear, 2025, "Ông", true},
        {Birthday, kLunar2023, 2023, "Ông", true},
        {Birthday, kLunar2023, 2024, "Ông (1 tuổi)", true},
        {Birthday, kLunar2023, 2093, "Ông (70 tuổi)", true},
        {Birthday, kSolar2000, 2001, "Ông (1 tuổi)", true},
        {Birthday, kSolar2000, 2024, "Ông (24 tuổi)", true},
        {Birthday, kLunarNoYear, 2024, "Ông", true},
        {Other, kLunar2023, 2024, "Ông", true},
        {Other, kSolar2000, 2025, "Ông", true},
    };
    for (const auto& c : cases) {
        const Event event = eventOf(c.kind, c.date);
        EXPECT_EQ(occurrenceName(event, c.year), c.name) << c.year;
        EXPECT_EQ(isKeptIn(event, c.year), c.kept) << c.name << " " << c.year;
    }
}

// A giỗ's next day is never the death itself: from before it or on it, the
// next is the giỗ đầu, a lunar year on in the regular month. A birthday's
// first day is the birth itself.
TEST(Customs, NextKeptOccurrence)
{
    const Event gio = eventOf(EventKind::DeathAnniversary, kLunar2023);
    const Event birth = eventOf(EventKind::Birthday, kLunar2023);
    for (const DateValue today : {ymd(2023, 1, 1), ymd(2023, 3, 22), ymd(2023, 3, 23), ymd(2024, 3, 10)}) {
        const std::optional<Occurrence> next = nextKeptOccurrence(gio, today);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->day, ymd(2024, 3, 10)) << today.isoDate();
        EXPECT_EQ(next->year, 2024);
    }
    EXPECT_EQ(nextKeptOccurrence(birth, ymd(2023, 1, 1))->day, ymd(2023, 3, 22));
    // Died on the table's last lunar year: no giỗ left in the table.
    EXPECT_EQ(nextKeptOccurrence(eventOf(EventKind::DeathAnniversary, {CalendarKind::Lunar, 1, 1, false, 2199}),
                                 ymd(2199, 1, 1)),
              std::nullopt);
}

// The calendar, its reminders and the .ics take the same names; the death
// itself is no entry.
TEST(Customs, CalendarEntriesByYear)
{
    const std::vector<Event> events = {eventOf(EventKind::DeathAnniversary, kLunar2023)};
    std::vector<std::pair<std::string, std::string>> got;
    for (const CalendarEntry& e : calendarEntries(events, {}, {false, false, true}, ymd(2023, 1, 1), ymd(2026, 12, 31)))
        got.emplace_back(e.day.isoDate(), e.name);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"2024-03-10", "Ông (giỗ đầu)"}, {"2025-02-28", "Ông (giỗ hết)"}, {"2026-03-19", "Ông"}};
    EXPECT_EQ(got, expected);
}
