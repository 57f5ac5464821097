#pragma once

#include <array>

namespace lumo {

// The 42 day cells of the month grid, index = row * 7 + column, column 0
// Sunday. A cell holds 0 (empty) or a day number 1 .. 31.
struct MonthGrid {
    static constexpr int kCells = 42;
    static constexpr int kColumns = 7;

    std::array<int, kCells> cells{};
    int highlighted = -1; // the one cell with the yellow background, -1 none
    int first = 0;        // [0, 6] cell of day 1 at the last fill
    int length = 0;       // [28, 31] days laid in at the last fill
};

// Empties every cell and removes the highlight.
void xoa(MonthGrid& grid);

// Lays month [1, 12] of `year` into the grid from the cell of its first
// weekday on. Other cells are not touched: callers clear the grid first.
void FillMonthGrid(MonthGrid& grid, int month, int year);

// The cell holding day `day`, or -1 (always for 0: empty cells are no day).
int cellOfDay(const MonthGrid& grid, int day);

// Weekend columns (Sunday and Saturday) carry the dark red text.
constexpr bool isWeekendColumn(int cell)
{
    return cell % MonthGrid::kColumns == 0 || cell % MonthGrid::kColumns == 6;
}

} // namespace lumo
