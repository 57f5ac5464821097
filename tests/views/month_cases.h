#pragma once

#include <ostream>
#include <stdexcept>

// Where months lie in the grid, one table: the grid model's test runs every
// row, the calendar view's test looks up the months its clicks land on.
namespace lumo::month_cases {

struct MonthCase {
    int month;
    int year;
    int first;  // cell of day 1
    int length; // days laid in
};

inline void PrintTo(const MonthCase& c, std::ostream* os)
{
    *os << c.month << "/" << c.year;
}

// clang-format off
inline constexpr MonthCase kMonths[] = {
    {3, 2008, 6, 31},  // 31 days from a Saturday: cells 6..36
    {2, 2009, 0, 28},  // common February from a Sunday: rows 5 and 6 empty
    {2, 2000, 2, 29},  // leap by 400
    {2, 1900, 4, 28},  // not leap by 100
    {2, 2100, 1, 28},
    {2, 2007, 4, 28},
    {4, 2007, 0, 30},
    {6, 2050, 3, 30},
    {12, 2050, 4, 31},
    {1, 1900, 1, 31},
};
// clang-format on

// The row of `month` in `year`; the table must hold it.
inline const MonthCase& monthCase(int month, int year)
{
    for (const MonthCase& c : kMonths)
        if (c.month == month && c.year == year)
            return c;
    throw std::out_of_range("no such month in the table");
}

} // namespace lumo::month_cases
