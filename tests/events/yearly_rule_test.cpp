#include "events/yearly_rule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <tuple>

using namespace lumo;

namespace {

DateValue ymd(int y, int m, int d)
{
    return DateValue::fromYmd(y, m, d);
}

// The lunar months of the table found by walking every solar day through
// lunar(), knowing nothing of the rules under test: (year, month, leap) ->
// first serial day and length.
class MonthWalk {
public:
    struct Month {
        int first = 0;
        int length = 0;
    };

    MonthWalk()
    {
        for (int s = ymd(1900, 1, 31).dayNumber(); s <= ymd(2200, 2, 14).dayNumber(); ++s) {
            const LunarDate l = lunar(DateValue(s));
            Month& m = m_months[{l.year, l.month, l.leap}];
            if (l.day == 1)
                m.first = s;
            ++m.length;
        }
    }

    const Month* find(int year, int month, bool leap) const
    {
        const auto it = m_months.find({year, month, leap});
        return it == m_months.end() ? nullptr : &it->second;
    }

private:
    std::map<std::tuple<int, int, bool>, Month> m_months;
};

const MonthWalk& walk()
{
    static const MonthWalk w;
    return w;
}

std::optional<int> serialOf(const std::optional<DateValue>& d)
{
    return d ? std::optional<int>(d->dayNumber()) : std::nullopt;
}

} // namespace

// Without a year: the regular month of the number, the day or else the
// month's last day, for every day and month of every year of the table,
// whatever the leap flag of the original date.
TEST(YearlyRule, LunarEveryYearAgainstTheWalk)
{
    for (int year = 1900; year <= 2199; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const MonthWalk::Month* regular = walk().find(year, month, false);
            ASSERT_NE(regular, nullptr);
            for (int day = 1; day <= 30; ++day) {
                const int expected = regular->first + std::min(day, regular->length) - 1;
                for (const bool leap : {false, true}) {
                    const YearlyDate date{CalendarKind::Lunar, day, month, leap, {}};
                    ASSERT_EQ(serialOf(occurrenceIn(date, year)), expected) << day << "/" << month << "/" << year;
                }
            }
        }
    }
    for (const int year : {1899, 2200, 0, -5, 9999})
        EXPECT_FALSE(occurrenceIn({CalendarKind::Lunar, 1, 1, false, {}}, year)) << year;
}

// With a year: a date is accepted exactly when the walk met it; it is its
// own first occurrence, the years before have none and the years after
// follow the rule without a year.
TEST(YearlyRule, LunarWithYearAgainstTheWalk)
{
    for (int year = 1900; year <= 2199; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                const MonthWalk::Month* m = walk().find(year, month, leap);
                for (int day = 1; day <= 30; ++day) {
                    const YearlyDate date{CalendarKind::Lunar, day, month, leap, year};
                    const DateProblem problem = dateProblem(date);
                    if (!m) {
                        ASSERT_EQ(problem, DateProblem::NoSuchLeapMonth) << day << "/" << month << "/" << year;
                        continue;
                    }
                    if (day > m->length) {
                        ASSERT_EQ(problem, DateProblem::NoSuchDay) << day << "/" << month << "/" << year;
                        continue;
                    }
                    ASSERT_EQ(problem, DateProblem::None) << day << "/" << month << "/" << year;
                    ASSERT_EQ(serialOf(occurrenceIn(date, year)), m->first + day - 1);
                    ASSERT_FALSE(occurrenceIn(date, year - 1));
                    YearlyDate yearless = date;
                    yearless.year.reset();
                    ASSERT_EQ(serialOf(occurrenceIn(date, year + 1)), serialOf(occurrenceIn(yearless, year + 1)));
                }
            }
        }
    }
}

// Solar days by std::chrono: 29 February falls on the 28th in common years,
// and days before the table's first (31 January 1900) have no date.
TEST(YearlyRule, SolarEveryYear)
{
    namespace chr = std::chrono;
    const int tableStart = ymd(1900, 1, 31).dayNumber();
    for (int year = 1900; year <= 2199; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const unsigned last = static_cast<unsigned>(
                chr::year_month_day_last{chr::year{2000}, chr::month_day_last{chr::month(month)}}.day());
            for (int day = 1; day <= static_cast<int>(last); ++day) {
                chr::year_month_day ymdDay{chr::year{year}, chr::month(month), chr::day(day)};
                if (!ymdDay.ok())
                    ymdDay = chr::year{year} / chr::month(month) / chr::last;
                const int serial = static_cast<int>(chr::sys_days{ymdDay}.time_since_epoch().count()) + kSerialOf1970;
                const std::optional<int> expected = serial < tableStart ? std::nullopt : std::optional<int>(serial);
                ASSERT_EQ(serialOf(occurrenceIn({CalendarKind::Solar, day, month, false, {}}, year)), expected)
                    << day << "/" << month << "/" << year;
            }
        }
    }
    EXPECT_FALSE(occurrenceIn({CalendarKind::Solar, 1, 6, false, {}}, 2200));
    EXPECT_FALSE(occurrenceIn({CalendarKind::Solar, 1, 6, false, 2001}, 2000));
    EXPECT_EQ(occurrenceIn({CalendarKind::Solar, 29, 2, false, 2000}, 2001), ymd(2001, 2, 28));
}

TEST(YearlyRule, KnownDays)
{
    struct Case {
        YearlyDate date;
        int year;
        CivilDate expected;
    };
    using enum CalendarKind;
    const Case cases[] = {
        {{Lunar, 10, 3, false, {}}, 2025, {2025, 4, 7}},   // Giỗ Tổ 2025
        {{Lunar, 15, 8, false, {}}, 2025, {2025, 10, 6}},  // Trung Thu 2025
        {{Lunar, 1, 2, true, 2004}, 2004, {2004, 3, 21}},  // the leap second month of 2004
        {{Lunar, 1, 2, true, 2004}, 2005, {2005, 3, 10}},  // then the regular one
        {{Lunar, 30, 5, true, 1914}, 1914, {1914, 7, 22}}, // day 30 of a 30-day leap month
        {{Lunar, 30, 5, true, 1914}, 1915, {1915, 7, 11}},
        {{Lunar, 30, 2, false, {}}, 2007, {2007, 4, 16}}, // regular 2/2007 has 29 days: its last
    };
    for (const Case& c : cases)
        EXPECT_EQ(occurrenceIn(c.date, c.year)->civil(), c.expected) << c.date.day << "/" << c.date.month;
}

TEST(YearlyRule, Problems)
{
    using enum CalendarKind;
    struct Case {
        YearlyDate date;
        DateProblem problem;
    };
    const Case cases[] = {
        {{Lunar, 30, 12, false, {}}, DateProblem::None},
        {{Lunar, 31, 1, false, {}}, DateProblem::DayOutOfRange},
        {{Lunar, 0, 1, false, {}}, DateProblem::DayOutOfRange},
        {{Lunar, 1, 13, false, {}}, DateProblem::MonthOutOfRange},
        {{Lunar, 1, 0, false, {}}, DateProblem::MonthOutOfRange},
        {{Lunar, 1, 1, false, 1899}, DateProblem::OutsideTable},
        {{Lunar, 1, 1, false, 2200}, DateProblem::OutsideTable},
        {{Lunar, 30, 2, false, 2007}, DateProblem::NoSuchDay},
        {{Lunar, 1, 3, true, 2004}, DateProblem::NoSuchLeapMonth},
        {{Lunar, 1, 2, true, 2007}, DateProblem::NoSuchLeapMonth},
        {{Solar, 29, 2, false, {}}, DateProblem::None},
        {{Solar, 30, 2, false, {}}, DateProblem::DayOutOfRange},
        {{Solar, 31, 4, false, {}}, DateProblem::DayOutOfRange},
        {{Solar, 29, 2, false, 2001}, DateProblem::NoSuchDay},
        {{Solar, 29, 2, false, 2000}, DateProblem::None},
        {{Solar, 1, 1, true, {}}, DateProblem::LeapSolar},
        {{Solar, 30, 1, false, 1900}, DateProblem::OutsideTable},
        {{Solar, 31, 1, false, 1900}, DateProblem::None},
        {{Solar, 1, 1, false, 2200}, DateProblem::OutsideTable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateProblem(c.date), c.problem) << c.date.day << "/" << c.date.month;
}

// The next occurrence is the earliest occurrence of any year on or after
// today; checked on days spread over the whole table.
TEST(YearlyRule, NextOccurrence)
{
    using enum CalendarKind;
    const YearlyDate dates[] = {
        {Lunar, 30, 12, false, {}}, {Lunar, 1, 1, false, {}},   {Lunar, 15, 6, true, 2025}, {Solar, 29, 2, false, {}},
        {Solar, 31, 12, false, {}}, {Solar, 5, 6, false, 2100}, {Lunar, 23, 12, false, {}}, {Lunar, 10, 3, false, 1950},
    };
    const int first = ymd(1900, 1, 1).dayNumber();
    const int last = ymd(2200, 3, 1).dayNumber();
    for (const YearlyDate& date : dates) {
        for (int s = first; s <= last; s += 23) {
            std::optional<int> expected;
            for (int year = 1900; year <= 2199 && !expected; ++year)
                if (const auto day = occurrenceIn(date, year); day && day->dayNumber() >= s)
                    expected = day->dayNumber();
            const std::optional<Occurrence> next = nextOccurrence(date, DateValue(s + 0.75));
            ASSERT_EQ(next ? std::optional<int>(next->day.dayNumber()) : std::nullopt, expected)
                << date.day << "/" << date.month << " from " << DateValue(s).isoDate();
            if (next) {
                ASSERT_EQ(next->lunarDay, lunar(next->day));
                ASSERT_EQ(serialOf(occurrenceIn(date, next->year)), expected);
            }
        }
    }
    const auto today = nextOccurrence({Lunar, 10, 3, false, {}}, ymd(2025, 4, 7));
    ASSERT_TRUE(today);
    EXPECT_EQ(today->day, ymd(2025, 4, 7));
    EXPECT_EQ(today->year, 2025);
}
