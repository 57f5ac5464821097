/*
 * Lays a month's day numbers into the 42-cell grid model and finds a day's cell. FillMonthGrid
 * writes only the month's own cells, so xoa must run before it.
 */
#include "views/month_grid_model.h"

#include <algorithm>

#include "calendar/month_names.h"

namespace lumo {

void xoa(MonthGrid& grid)
{
    grid.cells.fill(0);
    grid.highlighted = -1;
}

void FillMonthGrid(MonthGrid& grid, int month, int year)
{
    grid.length = DaysOfMonth(month, year);
    grid.first = WeekdayIndex(1, month, year);
    for (int k = 0; k < grid.length; ++k) // last index first + length - 1 <= 36
        grid.cells[static_cast<std::size_t>(grid.first + k)] = k + 1;
}

int cellOfDay(const MonthGrid& grid, int day)
{
    // Empty cells hold 0, so a lookup for day 0 would match one of them.
    if (day == 0)
        return -1;
    const auto found = std::find(grid.cells.begin(), grid.cells.end(), day);
    return found == grid.cells.end() ? -1 : static_cast<int>(found - grid.cells.begin());
}

} // namespace lumo
