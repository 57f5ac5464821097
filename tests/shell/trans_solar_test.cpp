#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calendar/calendar_error.h"
#include "calendar/lunar.h"
#include "shell/typed_lunar_date.h"

using namespace lumo;

namespace {

const DateValue kTableStart = DateValue::fromYmd(1900, 1, 31);

enum class Outcome { Found, NotFound, Range, Input };

struct Result {
    Outcome outcome;
    int serial = 0;
    bool operator==(const Result&) const = default;
};

// The search as first written: walk forward one solar day at a time from
// the date of the same numbers (or from the table's first day, when that
// date lies before it), comparing TransLu texts. The fast search must give
// the same answers and the same kind of failure.
Result referenceWalk(const std::string& d, const std::string& m, const std::string& y)
{
    try {
        const int yv = std::stoi(y);
        if (yv < 1900 || yv > 2199)
            return {Outcome::Range};
        const DateValue start = std::max(DateValue::fromYmd(yv, std::stoi(m), std::stoi(d)), kTableStart);
        DateValue candidate = start.addDays(-1);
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
        {"1", "1", "2007", {2007, 2, 17}},
        {"1", "2", "2004", {2004, 2, 20}},
        {"30", "12", "2199", {2200, 2, 14}},
        {"30", "5", "1914", {1914, 7, 22}},
        {"29", "2", "2007", {2007, 4, 16}},
        // Lunar month 1 of 1900 begins on the table's first day, after the
        // date of the same numbers: the walk starts there.
        {"1", "1", "1900", {1900, 1, 31}},
        {"15", "1", "1900", {1900, 2, 14}},
        {"29", "1", "1900", {1900, 2, 28}},
        {"1", "2", "1900", {1900, 3, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransSolar(c.d, c.m, c.y).civil(), c.expected) << c.d << "/" << c.m << "/" << c.y;
    EXPECT_TRUE(lunar(TransSolar("30", "5", "1914")).leap);
}

TEST(TransSolar, Failures)
{
    const struct {
        const char *d, *m, *y;
        Outcome outcome;
    } cases[] = {
        {"30", "1", "1900", Outcome::NotFound}, // month 1 of 1900 has 29 days
        {"30", "3", "1900", Outcome::NotFound},
        {"31", "1", "2007", Outcome::NotFound},
        {"05", "1", "2007", Outcome::NotFound},
        {"1", "0", "1900", Outcome::NotFound}, // starts before the table, and no month 0
        {"1", "-999999999", "1900", Outcome::NotFound},
        {"1", "1", "1899", Outcome::Range},
        {"1", "1", "2200", Outcome::Range},
        {"31", "1", "2199", Outcome::Range}, // runs off the table's end
        {"1", "999999999", "2000", Outcome::Range},
        {"x", "1", "2007", Outcome::Input},
        {"1", "", "2007", Outcome::Input},
        {"+-1", "1", "2007", Outcome::Input},
        {"1", "-2147483648", "2000", Outcome::Input}, // ten digits
        {"1", "1", "1e3", Outcome::Input},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fastSearch(c.d, c.m, c.y).outcome, c.outcome) << c.d << "/" << c.m << "/" << c.y;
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
        if (l.leap)
            continue;
        ASSERT_EQ(TransSolar(std::to_string(l.day), std::to_string(l.month), std::to_string(l.year)).dayNumber(), s);
    }
}
