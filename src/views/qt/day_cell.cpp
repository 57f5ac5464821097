/*
 * Implements a month-grid cell as a button that paints itself: the white or yellow background, a
 * grey border, the today frame, the day number, the holiday triangle, the family dot and the focus
 * frame. setHighlighted, setToday and setMarks return early on an unchanged value, and otherwise
 * store it and call update. describe rebuilds the tooltip and the accessible description from
 * today and the marks. The first cell constructed installs a factory that gives DayCell objects a
 * DayCellAccessible interface.
 */
#include "views/qt/day_cell.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"
#include "views/qt/day_cell_accessible.h"

namespace lumo {

const QColor DayCell::kHighlight{255, 255, 128};
// Dark enough to stand out on white and on the highlight yellow.
const QColor DayCell::kHolidayMark{208, 64, 0};
const QColor DayCell::kFamilyMark{0, 128, 64};
const QColor DayCell::kTodayFrame{0, 96, 192};

namespace {

QString emptyCellName()
{
    return vniText(QStringLiteral("O6 tro61ng"));
}

// The marks' size in pixels: clear of the day number in the smallest cell.
constexpr int kTriangleSide = 9;
constexpr qreal kDotRadius = 3.0;
constexpr qreal kDotInset = 2.0;
constexpr int kTodayFrameWidth = 2;

QAccessibleInterface* accessibleCell(const QString& className, QObject* object)
{
    // Only a widget whose class is exactly DayCell gets the cell interface; nullptr leaves every
    // other object to Qt's other factories.
    if (className == QLatin1String(DayCell::staticMetaObject.className()) && object->isWidgetType())
        return new DayCellAccessible(static_cast<DayCell*>(object));
    return nullptr;
}

} // namespace

DayCell::DayCell(const QColor& textColor, QWidget* parent) : QAbstractButton(parent), m_textColor(textColor)
{
    // A function-local static runs the lambda once, so the factory is installed a single time
    // however many cells are made.
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleCell);
        return true;
    }();
    Q_UNUSED(accessible);
    setFont(tahomaFont(8.25, true));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(emptyCellName());
}

void DayCell::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
    // Screen readers are told of the change only when accessibility is active.
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void DayCell::setDayText(const QString& text)
{
    setText(text);
    setAccessibleName(text.isEmpty() ? emptyCellName() : text);
}

void DayCell::setToday(bool today)
{
    if (m_today == today)
        return;
    m_today = today;
    describe();
    update();
}

void DayCell::setMarks(const DayMarks& marks)
{
    if (m_marks == marks)
        return;
    m_marks = marks;
    describe();
    update();
}

void DayCell::describe()
{
    const QString today = m_today ? QStringLiteral("Hôm nay") : QString();
    const auto joined = [&](const char* separator) {
        const QString marks = QString::fromStdString(marksText(m_marks, separator));
        // The separator is added only when both parts exist: today and a holiday "X" give "Hôm
        // nay\nX" for the tooltip.
        return today.isEmpty() || marks.isEmpty() ? today + marks : today + QLatin1String(separator) + marks;
    };
    setToolTip(joined("\n"));
    setAccessibleDescription(joined("; "));
}

void DayCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // One pixel in from the right and bottom, so drawRect's outline falls inside the widget.
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), m_highlighted ? kHighlight : QColor(Qt::white));
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(box);
    if (m_today) {
        QPen frame(kTodayFrame, kTodayFrameWidth);
        frame.setJoinStyle(Qt::MiterJoin);
        painter.setPen(frame);
        // Inset by 1.5 so the 2-pixel pen lies inside the grey border.
        painter.drawRect(QRectF(box).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    painter.setPen(m_textColor);
    painter.drawText(rect(), Qt::AlignCenter, text());
    // No pen, so the marks are filled shapes with no outline.
    painter.setPen(Qt::NoPen);
    if (m_marks.holiday) {
        const int right = box.right();
        painter.setBrush(kHolidayMark);
        painter.drawPolygon(
            QPolygon{QPoint(right - kTriangleSide, 1), QPoint(right, 1), QPoint(right, 1 + kTriangleSide)});
    }
    if (m_marks.family) {
        // Turned on after the triangle is drawn, so only the dot is smoothed.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(kFamilyMark);
        // The centre lies 1 + 2 + 3 = 6 px from the top and left, so the 3 px dot keeps a 2 px gap
        // inside the border.
        painter.drawEllipse(QPointF(1 + kDotInset + kDotRadius, 1 + kDotInset + kDotRadius), kDotRadius, kDotRadius);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus frame is drawn 2 px inside the widget, within the border.
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace lumo
