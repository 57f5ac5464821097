#include <gtest/gtest.h>

#include "almanac/almanac_fixtures.h"
#include "almanac/day_officer.h"
#include "calendar/stem_branch.h"

using namespace lumo;

// Counted by hand: Kiến falls on the day whose branch is the month's branch,
// the month changing at its first solar term (start of spring on 4 February
// 2007, minor cold on 6 January 2007); the element is the nạp âm of the
// day's stem and branch (2007-02-17, Nhâm Ngọ, is Dương Liễu Mộc).
TEST(DayOfficer, Examples)
{
    struct Case {
        int y, m, d;
        const char *officer, *element;
    };
    const Case cases[] = {
        {2007, 2, 17, "D9i5nh", "Mo65c"},
        {2007, 2, 3, "Bi2nh", nullptr},
        {2007, 2, 4, "Bi2nh", nullptr}, // the term day repeats the officer
        {1900, 1, 1, "Khai", "Ho3a"},
        {2007, 1, 5, "Be61", nullptr},
        {2007, 1, 6, "Be61", "Tho63"},
        // Serial + 8 turns negative on 1899-12-21: the cycle runs on backwards.
        {1899, 12, 22, "Kie61n", nullptr},
        {1899, 12, 21, "Be61", nullptr},
        {1899, 12, 1, "D9i5nh", nullptr},
    };
    for (const Case& c : cases) {
        const DateValue date = DateValue::fromYmd(c.y, c.m, c.d);
        EXPECT_EQ(Trucdate(date), c.officer) << c.y << "-" << c.m << "-" << c.d;
        if (c.element) {
            EXPECT_EQ(menhngay(date), c.element) << c.y << "-" << c.m << "-" << c.d;
        }
    }
}

// The element of each stem-branch pair of the sixty-day cycle.
TEST(DayOfficer, ElementsOfTheCycle)
{
    struct Case {
        int stem, branch;
        const char* element;
    };
    const Case cases[] = {{0, 0, "Kim"},   {1, 1, "Kim"},   {2, 2, "Ho3a"},
                          {4, 4, "Mo65c"}, {6, 6, "Tho63"}, {2, 0, "Thu3y"}};
    for (const Case& c : cases)
        EXPECT_EQ(menhngay(dayNamed(c.stem, c.branch)), c.element) << c.stem << " " << c.branch;
}

// Kien falls on the days whose branch is the month's branch, which moves on
// at the month's first term: over any solar month, the officer steps by one
// each day except on the term day, where it repeats.
TEST(DayOfficer, StepsDailyAndRepeatsOnTermDays)
{
    int repeats = 0;
    for (int s = DateValue::fromYmd(1900, 1, 1).dayNumber(); s < DateValue::fromYmd(2200, 1, 1).dayNumber(); ++s) {
        const auto index = [](std::string_view name) {
            for (std::size_t i = 0; i < officerNames.size(); ++i)
                if (officerNames[i] == name)
                    return static_cast<int>(i);
            return -1;
        };
        const int today = index(Trucdate(DateValue(s)));
        const int tomorrow = index(Trucdate(DateValue(s + 1)));
        if (tomorrow == today)
            ++repeats;
        else
            ASSERT_EQ(tomorrow, (today + 1) % 12) << s;
    }
    EXPECT_EQ(repeats, 300 * 12);
}
