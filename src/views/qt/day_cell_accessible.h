#pragma once

#include <QAccessibleWidget>

namespace lumo {

class DayCell;

// A day cell as screen readers see it: a button named by its day number
// that is selected while the cell is highlighted.
class DayCellAccessible : public QAccessibleWidget {
public:
    explicit DayCellAccessible(DayCell* cell);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    DayCell* cell() const;
};

} // namespace lumo
