#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lumo {

// The 42 day cells of the month grid, index = row * 7 + column, column 0
// Sunday. A cell holds "" or a day number "1" .. "31".
struct MonthGrid {
    static constexpr int kCells = 42;
    static constexpr int kColumns = 7;

    std::array<std::string, kCells> cells;
    int highlighted = -1; // the one cell with the yellow background, -1 none
    int first = 0;        // [0, 6] cell of day 1 at the last fill
    int length = 0;       // [28, 31] days laid in at the last fill
};

// Empties every cell and removes the highlight.
void xoa(MonthGrid& grid);

// Lays the month `monthName` ("January" .. "December") of `year` into the
// grid from the cell of its first weekday on. Other cells are not touched:
// callers clear the grid first.
void FillMonthGrid(MonthGrid& grid, std::string_view monthName, int year);

// The cell holding exactly `text`, or -1.
int cellWithText(const MonthGrid& grid, std::string_view text);

// Weekend columns (Sunday and Saturday) carry the dark red text.
constexpr bool isWeekendColumn(int cell)
{
    return cell % MonthGrid::kColumns == 0 || cell % MonthGrid::kColumns == 6;
}

} // namespace lumo
