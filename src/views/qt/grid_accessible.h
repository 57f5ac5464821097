#pragma once

#include <QAccessibleWidget>

namespace lumo {

class DayCellGrid;

// The month grid as screen readers see it: a table of six rows of seven
// day cells whose column headers are the weekday boxes, named in full. The
// highlighted cell is the table's one selected cell; the selection is the
// grid's own, so rows and columns cannot be selected through it. Its
// children are the cells in reading order, child i the grid's cell i, as
// readers take a cell's index in its table for a table index; the header
// boxes follow them.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(DayCellGrid* grid);

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    DayCellGrid* grid() const;
};

} // namespace lumo
