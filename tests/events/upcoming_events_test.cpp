/*
 * Tests upcomingEvents, which sorts events by the days left to their next occurrence. Events due
 * today count as zero days left, ties keep the list's order, and events with no occurrence left in
 * the table come last. The helpers build Other events with an empty id and no reminder days, and
 * order reads the names back in row order.
 */
#include "events/upcoming_events.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

Event lunarEvent(std::string name, int day, int month, std::optional<int> year = {})
{
    return {"", std::move(name), EventKind::Other, {CalendarKind::Lunar, day, month, false, year}, 0, ""};
}

Event solarEvent(std::string name, int day, int month)
{
    return {"", std::move(name), EventKind::Other, {CalendarKind::Solar, day, month, false, {}}, 0, ""};
}

std::vector<std::string> order(const std::vector<UpcomingEvent>& rows)
{
    std::vector<std::string> names;
    for (const UpcomingEvent& row : rows)
        names.push_back(row.event->name);
    return names;
}

} // namespace

// 15 March 2024 is 6/2 lunar of Giáp Thìn.
TEST(UpcomingEvents, SoonestFirstTodayCountsTiesKeepTheirOrder)
{
    const DateValue today = DateValue::fromYmd(2024, 3, 15);
    const std::vector<Event> events = {
        solarEvent("Ngày cưới", 14, 3),     // passed yesterday: next year
        lunarEvent("Giỗ bà", 6, 2),         // today
        solarEvent("Sinh nhật Lan", 16, 3), // tomorrow
        lunarEvent("Giỗ ông", 10, 3),       // 18 April 2024
        solarEvent("Cũng hôm nay", 15, 3),  // today, after "Giỗ bà" in the list
    };
    const std::vector<UpcomingEvent> rows = upcomingEvents(events, today);
    EXPECT_EQ(order(rows),
              (std::vector<std::string>{"Giỗ bà", "Cũng hôm nay", "Sinh nhật Lan", "Giỗ ông", "Ngày cưới"}));
    EXPECT_EQ(rows[0].daysLeft, 0);
    EXPECT_EQ(rows[2].daysLeft, 1);
    ASSERT_TRUE(rows[3].next);
    EXPECT_EQ(rows[3].next->day, DateValue::fromYmd(2024, 4, 18));
    // From 15 March to 18 April 2024 is 16 days left in March plus 18, so 34.
    EXPECT_EQ(rows[3].daysLeft, 34);
    // 14 March 2024 has passed, so the solar date moves to the next year.
    EXPECT_EQ(rows[4].next->day, DateValue::fromYmd(2025, 3, 14));
}

TEST(UpcomingEvents, ThoseWithNoDayLeftComeLast)
{
    const DateValue today = DateValue::fromYmd(2199, 12, 1);
    const std::vector<Event> events = {
        lunarEvent("Rằm tháng Bảy", 15, 7), // lunar 2199's is gone, 2200 is outside the table
        solarEvent("Cuối năm", 31, 12),
    };
    const std::vector<UpcomingEvent> rows = upcomingEvents(events, today);
    EXPECT_EQ(order(rows), (std::vector<std::string>{"Cuối năm", "Rằm tháng Bảy"}));
    EXPECT_TRUE(rows[0].next);
    // An event with no date left in the table has an empty next and sorts after every dated row.
    EXPECT_FALSE(rows[1].next);
}
