#pragma once

#include <QAccessibleWidget>

namespace lumo {

class DayCell;
class DayCellGrid;

// A day cell as screen readers see it: named by its day number and
// selected while the cell is highlighted; pressed like a button. In the
// month grid it is a cell of the grid's table (GridAccessible), with its
// row, its column and the weekday over it.
class DayCellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit DayCellAccessible(DayCell* cell);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

private:
    DayCell* cell() const;
    // Null for a cell outside a grid.
    DayCellGrid* grid() const;
    // The cell's place in its grid; -1 outside one.
    int index() const;
};

} // namespace lumo
