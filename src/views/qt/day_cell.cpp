#include "views/qt/day_cell.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"
#include "views/qt/day_cell_accessible.h"

namespace lumo {

const QColor DayCell::kHighlight{255, 255, 128};

namespace {

QString emptyCellName()
{
    return vniText(QStringLiteral("O6 tro61ng"));
}

QAccessibleInterface* accessibleCell(const QString& className, QObject* object)
{
    if (className == QLatin1String(DayCell::staticMetaObject.className()) && object->isWidgetType())
        return new DayCellAccessible(static_cast<DayCell*>(object));
    return nullptr;
}

} // namespace

DayCell::DayCell(const QColor& textColor, QWidget* parent) : QAbstractButton(parent), m_textColor(textColor)
{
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

void DayCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), m_highlighted ? kHighlight : QColor(Qt::white));
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(box);
    painter.setPen(m_textColor);
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace lumo
