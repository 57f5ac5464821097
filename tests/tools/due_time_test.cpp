/*
 * Checks leadingNumber, which reads the decimal number at the start of a text after leading blanks
 * and ignores what follows. Also checks isDueTime, which compares the typed hour and minute with
 * the clock by value, so "07" and "7.0" match 7 while 7.5, 24 and 60 never match.
 */
#include <gtest/gtest.h>

#include "shell/typed_number.h"
#include "tools/due_time.h"

using namespace lumo;

TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // A sign or a point alone is no number, but "7." and ".5" are; a letter first gives nothing
    // even with digits after it.
    const Case cases[] = {
        {"7", 7},
        {"07", 7},
        {"  12", 12},
        {"7h30", 7},
        {"5 phut", 5},
        {"+3", 3},
        {"-0", 0},
        {"-4", -4},
        {"1.5", 1.5},
        {".5", 0.5},
        {"7.", 7},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"h7", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(IsDueTime, MatchesTheClockByValue)
{
    struct Case {
        const char* hour;
        const char* minute;
        int h, m;
        bool due;
    };
    const Case cases[] = {
        {"7", "5", 7, 5, true},   {"07", "05", 7, 5, true},  {" 7", "5 ", 7, 5, true}, {"7", "5", 7, 6, false},
        {"7", "5", 19, 5, false}, {"0", "0", 0, 0, true},    {"00", "00", 0, 0, true}, {"23", "59", 23, 59, true},
        {"7.0", "5", 7, 5, true}, {"7.5", "5", 7, 5, false}, {"24", "0", 0, 0, false}, {"0", "60", 0, 0, false},
        {"0", "60", 1, 0, false}, {"", "0", 0, 0, false},    {"0", "", 0, 0, false},   {"gio", "0", 0, 0, false},
        {"0", "x", 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDueTime(c.hour, c.minute, c.h, c.m), c.due)
            << '"' << c.hour << "\":\"" << c.minute << "\" at " << c.h << ':' << c.m;
}

TEST(IsDueTime, TwentyFourAndSixtyAreNeverDue)
{
    // Tries every minute of the day, so no clock time can match an hour of 24 or a minute of 60.
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; ++m) {
            ASSERT_FALSE(isDueTime("24", std::to_string(m), h, m));
            ASSERT_FALSE(isDueTime(std::to_string(h), "60", h, m));
        }
}
