#include "views/qt/day_cell_grid.h"

#include <QAccessible>
#include <QLabel>

#include "calendar/month_names.h"
#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/view_layout.h"
#include "views/qt/day_cell.h"
#include "views/qt/grid_accessible.h"

namespace lumo {

namespace {

const QColor kWeekendText{192, 0, 0};
const QColor kWeekdayText{0, 0, 192};
const QColor kHeaderBack{0, 192, 0};

// Sunday to Saturday, VNI-typed.
constexpr const char* kWeekdayCaptions[7] = {"CN", "Hai", "Ba", "Tu7", "Na8m", "Sa1u", "Ba3y"};

// The box from the header's top left to the last row's bottom right, in
// twips of the parent; each child is placed at its own rect in the parent
// moved by the box's corner, so that no rounding shifts a pixel.
const QRect kBox = twipsRect(90, 180, 480 * 6 + 495, 420 * 5 + 435 + 240);

QRect inBox(const QRect& place)
{
    return place.translated(-kBox.topLeft());
}

QAccessibleInterface* accessibleGrid(const QString& className, QObject* object)
{
    if (className == QLatin1String(DayCellGrid::staticMetaObject.className()) && object->isWidgetType())
        return new GridAccessible(static_cast<DayCellGrid*>(object));
    return nullptr;
}

} // namespace

DayCellGrid::DayCellGrid(QWidget* parent) : QWidget(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleGrid);
        return true;
    }();
    Q_UNUSED(accessible);
    setGeometry(kBox);
    for (int c = 0; c < kColumns; ++c) {
        auto* box = new QLabel(this);
        box->setObjectName(QStringLiteral("lblDay%1").arg(c));
        box->setGeometry(inBox(twipsRect(90 + 480 * c, 180, 495, 255)));
        box->setFrameShape(QFrame::Box);
        box->setAutoFillBackground(true);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Window, kHeaderBack);
        pal.setColor(QPalette::WindowText, Qt::white);
        box->setPalette(pal);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(tahomaFont(8.25, true));
        box->setText(vniText(QString::fromLatin1(kWeekdayCaptions[c])));
        // The header shows "CN", "Hai"..; a reader says the whole name.
        box->setAccessibleName(vniText(QString::fromLatin1(weekdayNameVni(c + 1))).trimmed());
        m_headers[static_cast<std::size_t>(c)] = box;
    }
    for (int i = 0; i < MonthGrid::kCells; ++i) {
        const int r = i / kColumns;
        const int c = i % kColumns;
        auto* cell = new DayCell(isWeekendColumn(i) ? kWeekendText : kWeekdayText, this);
        cell->setObjectName(QStringLiteral("lblDate%1").arg(i));
        cell->setGeometry(inBox(twipsRect(90 + 480 * c, 420 + 420 * r, 495, 435)));
        m_cells[static_cast<std::size_t>(i)] = cell;
    }
}

int DayCellGrid::indexOf(const DayCell* cell) const
{
    for (int i = 0; i < MonthGrid::kCells; ++i)
        if (m_cells[static_cast<std::size_t>(i)] == cell)
            return i;
    return -1;
}

DayCell* DayCellGrid::highlightedCell() const
{
    for (DayCell* cell : m_cells)
        if (cell->isHighlighted())
            return cell;
    return nullptr;
}

} // namespace lumo
