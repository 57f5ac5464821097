/*
 * Gives a DayCell its accessible interface: a table cell when its parent is a DayCellGrid,
 * otherwise a plain button. The row and column come from the cell's index in the grid, seven to a
 * row. The column header is the grid's weekday header, the selected state follows the cell's
 * highlight, and the press action clicks the cell.
 */
#include "views/qt/day_cell_accessible.h"

#include <QLabel>

#include "views/qt/day_cell.h"
#include "views/qt/day_cell_grid.h"

namespace lumo {

DayCellAccessible::DayCellAccessible(DayCell* cell)
    : QAccessibleWidget(cell,
                        qobject_cast<DayCellGrid*>(cell->parentWidget()) ? QAccessible::Cell : QAccessible::Button)
{}

DayCell* DayCellAccessible::cell() const
{
    return static_cast<DayCell*>(widget());
}

DayCellGrid* DayCellAccessible::grid() const
{
    return qobject_cast<DayCellGrid*>(cell()->parentWidget());
}

int DayCellAccessible::index() const
{
    const DayCellGrid* g = grid();
    return g ? g->indexOf(cell()) : -1;
}

void* DayCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The table-cell interface is offered only while the cell has an index in a grid.
    if (type == QAccessible::TableCellInterface && index() >= 0)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State DayCellAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Every cell reports itself selectable; it is selected while highlighted.
    s.selectable = true;
    s.selected = cell()->isHighlighted();
    return s;
}

QStringList DayCellAccessible::actionNames() const
{
    // Press comes first, ahead of the widget's own actions.
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void DayCellAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction())
        cell()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

bool DayCellAccessible::isSelected() const
{
    return cell()->isHighlighted();
}

QList<QAccessibleInterface*> DayCellAccessible::columnHeaderCells() const
{
    const DayCellGrid* g = grid();
    if (!g)
        return {};
    return {QAccessible::queryAccessibleInterface(g->header(columnIndex()))};
}

QList<QAccessibleInterface*> DayCellAccessible::rowHeaderCells() const
{
    // Rows have no header cells.
    return {};
}

int DayCellAccessible::columnIndex() const
{
    const int i = index();
    // Example: index 16 gives column 2 and, in rowIndex, row 2.
    return i < 0 ? -1 : i % DayCellGrid::kColumns;
}

int DayCellAccessible::rowIndex() const
{
    const int i = index();
    return i < 0 ? -1 : i / DayCellGrid::kColumns;
}

int DayCellAccessible::columnExtent() const
{
    return 1;
}

int DayCellAccessible::rowExtent() const
{
    return 1;
}

QAccessibleInterface* DayCellAccessible::table() const
{
    DayCellGrid* g = grid();
    return g ? QAccessible::queryAccessibleInterface(g) : nullptr;
}

} // namespace lumo
