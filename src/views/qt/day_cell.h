#pragma once

#include <QAbstractButton>
#include <QColor>

#include "views/day_marks.h"

namespace lumo {

// One cell of the month grid: a framed box with a centred day number (or
// nothing) on white or on the highlight yellow. It takes the keyboard focus
// and is pressed with Space like a button; its accessible name is its text,
// and it reads as selected while highlighted (DayCellAccessible). A day
// with a switched-on holiday carries a triangle in its top right corner, a
// day with a family event a dot in its top left one; the tooltip and the
// accessible description name them. Today's cell has a second frame inside
// its border.
class DayCell : public QAbstractButton {
    Q_OBJECT

public:
    static const QColor kHighlight;
    static const QColor kHolidayMark;
    static const QColor kFamilyMark;
    static const QColor kTodayFrame;

    DayCell(const QColor& textColor, QWidget* parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    bool isToday() const { return m_today; }
    void setToday(bool today);
    // The cell's text ("" or "1" .. "31").
    void setDayText(const QString& text);
    void setMarks(const DayMarks& marks);
    const DayMarks& marks() const { return m_marks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The tooltip and the accessible description: today, then the marks.
    void describe();

    QColor m_textColor;
    bool m_highlighted = false;
    bool m_today = false;
    DayMarks m_marks;
};

} // namespace lumo
