#pragma once

#include <utility>
#include <vector>

#include <QWidget>

#include "views/day_card_model.h"
#include "views/day_marks.h"

class QFrame;
class QLabel;

namespace lumo {

class UniLabel;

// The tear-off page of one day (`lichto(1)`) with its grey edge
// (`lichto(0)`): month header, large day number, weekday, lunar year, lunar
// date and the day's stem and branch, all centred. A text line too wide for
// the card is shown in a smaller size.
class DayCardView : public QWidget {
    Q_OBJECT

public:
    static const QColor kWeekendColor;

    // Placed at the card's spot inside the calendar frame `parent`.
    explicit DayCardView(QWidget* parent);

    void showTexts(const DayCardTexts& texts);
    const DayCardTexts& texts() const { return m_texts; }
    void showMarks(const DayMarks& marks);
    QFrame* page() const { return m_page; }

    UniLabel* thanglich1() const { return m_thanglich1; }
    QLabel* ngaylich() const { return m_ngaylich; }
    UniLabel* thulich1() const { return m_thulich1; }
    UniLabel* namlich1() const { return m_namlich1; }
    UniLabel* ngaythanglich1() const { return m_ngaythanglich1; }
    UniLabel* tengayam1() const { return m_tengayam1; }

private:
    UniLabel* addLine(int top, int height, const QFont& font);

    QFrame* m_page = nullptr;
    UniLabel* m_thanglich1 = nullptr;
    QLabel* m_ngaylich = nullptr;
    UniLabel* m_thulich1 = nullptr;
    UniLabel* m_namlich1 = nullptr;
    UniLabel* m_ngaythanglich1 = nullptr;
    UniLabel* m_tengayam1 = nullptr;
    // Each text line and its point size, which a line too wide gives up.
    std::vector<std::pair<UniLabel*, qreal>> m_lines;
    DayCardTexts m_texts;
};

} // namespace lumo
