#pragma once

#include <array>

#include <QWidget>

#include "views/month_grid_model.h"

class QLabel;

namespace lumo {

class DayCell;

// The month grid's box: the weekday header over six rows of seven day
// cells, Sunday first. Screen readers see it as a table (GridAccessible)
// whose column headers name the weekdays in full.
class DayCellGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRows = MonthGrid::kCells / MonthGrid::kColumns;
    static constexpr int kColumns = MonthGrid::kColumns;

    // Laid over `parent` where the grid always stood.
    explicit DayCellGrid(QWidget* parent);

    // index in [0, MonthGrid::kCells).
    DayCell* cell(int index) const { return m_cells[static_cast<std::size_t>(index)]; }
    // column in [0, kColumns): the header box over it.
    QLabel* header(int column) const { return m_headers[static_cast<std::size_t>(column)]; }
    // The index of `cell` in the grid; -1 for a cell of no grid or another.
    int indexOf(const DayCell* cell) const;
    // The highlighted cell; null for none.
    DayCell* highlightedCell() const;

private:
    std::array<QLabel*, kColumns> m_headers{};
    std::array<DayCell*, MonthGrid::kCells> m_cells{};
};

} // namespace lumo
