/*
 * Presents a DayCellGrid to screen readers as a Qt accessible table, reading the grid's cells and
 * header boxes afresh on each call and keeping no state of its own. Child indices put the grid's
 * cells first, in the grid's own index order, then the header boxes; cellAt maps a row and a
 * column onto that same cell index. Selection is taken from the grid's highlighted cell, so at
 * most one cell counts as selected, and every request to select or unselect a row or a column is
 * refused.
 */
#include "views/qt/grid_accessible.h"

#include <QLabel>

#include "views/qt/day_cell.h"
#include "views/qt/day_cell_grid.h"

namespace lumo {

// The Table role makes readers treat the widget as a table before they ask it for the table
// interface.
GridAccessible::GridAccessible(DayCellGrid* grid) : QAccessibleWidget(grid, QAccessible::Table)
{}

DayCellGrid* GridAccessible::grid() const
{
    return static_cast<DayCellGrid*>(widget());
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Readers reach the table methods only through this cast; without it the grid would read as a
    // plain widget with children.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int GridAccessible::childCount() const
{
    return MonthGrid::kCells + DayCellGrid::kColumns;
}

QAccessibleInterface* GridAccessible::child(int index) const
{
    // Out-of-range indices give null instead of reaching the grid's unchecked array lookups.
    if (index < 0 || index >= childCount())
        return nullptr;
    if (index < MonthGrid::kCells)
        return QAccessible::queryAccessibleInterface(grid()->cell(index));
    // Header box i is child kCells + i, so the first index past the cells is the first column's
    // header.
    return QAccessible::queryAccessibleInterface(grid()->header(index - MonthGrid::kCells));
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Linear search by comparing with child(i); it matches because Qt caches one accessible
    // interface per object, so queryAccessibleInterface returns the same pointer each time.
    for (int i = 0; i < childCount(); ++i)
        if (this->child(i) == child)
            return i;
    return -1;
}

QAccessibleInterface* GridAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface* GridAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const
{
    // Outside the table's shape there is no cell; inside it, with seven columns, row 1 column 2 is
    // cell 1 * 7 + 2 = 9.
    if (row < 0 || row >= DayCellGrid::kRows || column < 0 || column >= DayCellGrid::kColumns)
        return nullptr;
    return QAccessible::queryAccessibleInterface(grid()->cell(row * DayCellGrid::kColumns + column));
}

int GridAccessible::selectedCellCount() const
{
    // The grid reports one highlighted cell or none, so the count is 0 or 1.
    return grid()->highlightedCell() ? 1 : 0;
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const
{
    DayCell* cell = grid()->highlightedCell();
    if (!cell)
        return {};
    return {QAccessible::queryAccessibleInterface(cell)};
}

QString GridAccessible::columnDescription(int column) const
{
    if (column < 0 || column >= DayCellGrid::kColumns)
        return {};
    // The header box's accessible name, the full weekday name, rather than the short caption it
    // shows.
    return grid()->header(column)->accessibleName();
}

QString GridAccessible::rowDescription(int) const
{
    // Rows have no header cells, so no row has a description.
    return {};
}

int GridAccessible::selectedColumnCount() const
{
    return 0;
}

int GridAccessible::selectedRowCount() const
{
    return 0;
}

int GridAccessible::columnCount() const
{
    return DayCellGrid::kColumns;
}

int GridAccessible::rowCount() const
{
    return DayCellGrid::kRows;
}

QList<int> GridAccessible::selectedColumns() const
{
    return {};
}

QList<int> GridAccessible::selectedRows() const
{
    return {};
}

bool GridAccessible::isColumnSelected(int) const
{
    return false;
}

bool GridAccessible::isRowSelected(int) const
{
    return false;
}

// Selection belongs to the grid's highlight, so changing it through the table always fails.
bool GridAccessible::selectRow(int)
{
    return false;
}

bool GridAccessible::selectColumn(int)
{
    return false;
}

bool GridAccessible::unselectRow(int)
{
    return false;
}

bool GridAccessible::unselectColumn(int)
{
    return false;
}

// The grid's shape never changes; its cells announce their own changes.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{}

} // namespace lumo
