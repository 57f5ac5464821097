#include "views/month_grid_model.h"

#include "calendar/month_names.h"

namespace lumo {

void xoa(MonthGrid& grid)
{
    for (std::string& cell : grid.cells)
        cell.clear();
    grid.highlighted = -1;
}

void FillMonthGrid(MonthGrid& grid, std::string_view monthName, int year)
{
    const int month = MonthIndexOfName(monthName) + 1;
    grid.length = DaysOfMonth(month, year);
    grid.first = WeekdayIndex(1, month, year);
    for (int k = 0; k < grid.length; ++k) // last index first + length - 1 <= 36
        grid.cells[static_cast<std::size_t>(grid.first + k)] = std::to_string(k + 1);
}

int cellWithText(const MonthGrid& grid, std::string_view text)
{
    for (int i = 0; i < MonthGrid::kCells; ++i)
        if (grid.cells[static_cast<std::size_t>(i)] == text)
            return i;
    return -1;
}

} // namespace lumo
