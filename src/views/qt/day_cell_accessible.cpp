#include "views/qt/day_cell_accessible.h"

#include "views/qt/day_cell.h"

namespace lumo {

DayCellAccessible::DayCellAccessible(DayCell* cell) : QAccessibleWidget(cell, QAccessible::Button)
{}

DayCell* DayCellAccessible::cell() const
{
    return static_cast<DayCell*>(widget());
}

QAccessible::State DayCellAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.selectable = true;
    s.selected = cell()->isHighlighted();
    return s;
}

QStringList DayCellAccessible::actionNames() const
{
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void DayCellAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction())
        cell()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace lumo
