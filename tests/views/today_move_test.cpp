/*
 * Checks todayMove, which decides whether the shown day follows when the clock's date changes from
 * before to now. The table shows it follows only when the card showed the old today and the grid
 * showed that date's month. The grid's day is never compared. A change backwards or across many
 * days still follows, while now equal to before never does.
 */
#include <gtest/gtest.h>

#include "views/today_move.h"

using namespace lumo;

namespace {

// One clock change. card and gridMonth are what is on screen, and before and now are the dates
// before and after the change.
struct TodayMoveCase {
    const char* what;
    CivilDate card;
    CivilDate gridMonth;
    CivilDate before;
    CivilDate now;
    TodayMove move;
};

// The "new today" row shows that Follow needs the card on the old date: a card already showing now
// stays.
constexpr TodayMoveCase kCases[] = {
    {"looking at today, midnight", {2025, 4, 6}, {2025, 4, 6}, {2025, 4, 6}, {2025, 4, 7}, TodayMove::Follow},
    {"the grid's day is not read", {2025, 4, 6}, {2025, 4, 1}, {2025, 4, 6}, {2025, 4, 7}, TodayMove::Follow},
    {"another day of today's month", {2025, 4, 20}, {2025, 4, 1}, {2025, 4, 6}, {2025, 4, 7}, TodayMove::Stay},
    {"another month", {2025, 7, 6}, {2025, 7, 1}, {2025, 4, 6}, {2025, 4, 7}, TodayMove::Stay},
    {"today's day in another year", {2024, 4, 6}, {2024, 4, 1}, {2025, 4, 6}, {2025, 4, 7}, TodayMove::Stay},
    {"the card on today, the grid on another month",
     {2025, 4, 6},
     {2025, 5, 1},
     {2025, 4, 6},
     {2025, 4, 7},
     TodayMove::Stay},
    {"chose the date that is the new today", {2025, 4, 7}, {2025, 4, 1}, {2025, 4, 6}, {2025, 4, 7}, TodayMove::Stay},
    {"today's month at midnight of its last day",
     {2025, 1, 31},
     {2025, 1, 1},
     {2025, 1, 31},
     {2025, 2, 1},
     TodayMove::Follow},
    {"another day of the month at its end", {2025, 1, 15}, {2025, 1, 1}, {2025, 1, 31}, {2025, 2, 1}, TodayMove::Stay},
    {"29 February to 1 March", {2024, 2, 29}, {2024, 2, 1}, {2024, 2, 29}, {2024, 3, 1}, TodayMove::Follow},
    {"the year at 31 December", {2025, 12, 31}, {2025, 12, 1}, {2025, 12, 31}, {2026, 1, 1}, TodayMove::Follow},
    {"a suspend over several days", {2025, 4, 6}, {2025, 4, 1}, {2025, 4, 6}, {2025, 6, 2}, TodayMove::Follow},
    {"a time zone back across midnight", {2026, 1, 1}, {2026, 1, 1}, {2026, 1, 1}, {2025, 12, 31}, TodayMove::Follow},
    {"a jump within the day", {2025, 4, 6}, {2025, 4, 1}, {2025, 4, 6}, {2025, 4, 6}, TodayMove::Stay},
};

TEST(TodayMove, FollowsOnlyWhenTheCardShowedTodayInItsMonth)
{
    for (const TodayMoveCase& c : kCases)
        EXPECT_EQ(todayMove(c.card, c.gridMonth, c.before, c.now), c.move) << c.what;
}

} // namespace
