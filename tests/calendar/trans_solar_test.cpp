#include <gtest/gtest.h>

#include <string>

#include "calendar/calendar_error.h"
#include "calendar/lunar.h"

using namespace lumo;

namespace {

enum class Outcome { Found, NotFound, Range, Input };

struct Result {
    Outcome outcome;
    int serial = 0;
    bool operator==(const Result&) const = default;
};

// The search as first written: walk forward one solar day at a time from
// the date of the same numbers, comparing TransLu texts. The fast search
// must give the same answers and the same kind of failure.
Result referenceWalk(const std::string& d, const std::string& m, const std::string& y)
{
    try {
        const int yv = std::stoi(y);
        DateValue candidate = DateValue::fromYmd(yv, std::stoi(m), std::stoi(d)).addDays(-1);
        for (;;) {
            candidate = candidate.addDays(1);
            const std::string text = TransLu(candidate);
            const LunarDate l = lunar(candidate);
            if (text == d + "/" + m + std::string(leapMark(l)) + "/" + y)
                return {Outcome::Found, candidate.dayNumber()};
            if (l.year > yv)
                return {Outcome::NotFound};
        }
    } catch (const RangeError&) {
        return {Outcome::Range};
    }
}

Result fastSearch(const std::string& d, const std::string& m, const std::string& y)
{
    try {
        return {Outcome::Found, TransSolar(d, m, y).dayNumber()};
    } catch (const NotFoundError&) {
        return {Outcome::NotFound};
    } catch (const RangeError&) {
        return {Outcome::Range};
    } catch (const InputError&) {
        return {Outcome::Input};
    }
}

} // namespace

TEST(TransSolar, WorkedExamples)
{
    struct Case {
        const char *d, *m, *y;
        CivilDate expected;
    };
    const Case cases[] = {
        {"1", "1", "2007", {2007, 2, 17}},  {"1", "2", "2004", {2004, 2, 20}},  {"30", "12", "2199", {2200, 2, 14}},
        {"30", "5", "1914", {1914, 7, 22}}, {"29", "2", "2007", {2007, 4, 16}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransSolar(c.d, c.m, c.y).civil(), c.expected) << c.d << "/" << c.m << "/" << c.y;
    EXPECT_TRUE(lunar(TransSolar("30", "5", "1914")).leap);
}

TEST(TransSolar, Failures)
{
    EXPECT_EQ(fastSearch("30", "1", "1900").outcome, Outcome::Range); // starts before the table
    EXPECT_EQ(fastSearch("15", "1", "1900").outcome, Outcome::Range);
    EXPECT_EQ(fastSearch("30", "3", "1900").outcome, Outcome::NotFound);
    EXPECT_EQ(fastSearch("31", "1", "2007").outcome, Outcome::NotFound);
    EXPECT_EQ(fastSearch("05", "1", "2007").outcome, Outcome::NotFound);
    EXPECT_EQ(fastSearch("1", "1", "2200").outcome, Outcome::Range);
    EXPECT_EQ(fastSearch("31", "1", "2199").outcome, Outcome::Range); // runs off the table's end
    EXPECT_EQ(fastSearch("x", "1", "2007").outcome, Outcome::Input);
    EXPECT_EQ(fastSearch("1", "", "2007").outcome, Outcome::Input);
}

// Every lunar day 1..30 of every month of every year, plus malformed and
// impossible requests in a sample of years, against the reference walk.
TEST(TransSolar, MatchesTheDayWalk)
{
    for (int y = 1900; y <= 2199; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 30; ++d) {
                const std::string ds = std::to_string(d), ms = std::to_string(m), ys = std::to_string(y);
                ASSERT_EQ(fastSearch(ds, ms, ys), referenceWalk(ds, ms, ys)) << ds << "/" << ms << "/" << ys;
            }
    const char* odd[] = {"0", "31", "13", "05", " 5", "+5", "-1"};
    for (int y : {1900, 1901, 1914, 2004, 2100, 2198, 2199})
        for (const char* o : odd)
            for (const std::string& other : {std::string("1"), std::string("12")}) {
                const std::string ys = std::to_string(y);
                ASSERT_EQ(fastSearch(o, other, ys), referenceWalk(o, other, ys)) << o << " " << other << " " << y;
                ASSERT_EQ(fastSearch(other, o, ys), referenceWalk(other, o, ys)) << other << " " << o << " " << y;
            }
}

// The search inverts the conversion for every day of a regular month.
TEST(TransSolar, InvertsLunarForRegularMonths)
{
    const int first = DateValue::fromYmd(1900, 1, 31).dayNumber();
    const int last = DateValue::fromYmd(2200, 2, 14).dayNumber();
    for (int s = first; s <= last; ++s) {
        const LunarDate l = lunar(DateValue(s));
        if (l.leap || (l.year == 1900 && l.month == 1))
            continue;
        ASSERT_EQ(TransSolar(std::to_string(l.day), std::to_string(l.month), std::to_string(l.year)).dayNumber(), s);
    }
}
