#pragma once

#include <QAbstractButton>
#include <QColor>

namespace lumo {

// One cell of the month grid: a framed box with a centred day number (or
// nothing) on white or on the highlight yellow. It takes the keyboard focus
// and is pressed with Space like a button; its accessible name is its text,
// and it reads as selected while highlighted (DayCellAccessible).
class DayCell : public QAbstractButton {
    Q_OBJECT

public:
    static const QColor kHighlight;

    DayCell(const QColor& textColor, QWidget* parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    // The cell's text ("" or "1" .. "31").
    void setDayText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_textColor;
    bool m_highlighted = false;
};

} // namespace lumo
