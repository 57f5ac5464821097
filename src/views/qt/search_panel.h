#pragma once

#include "shell/qt/uni_frame.h"
#include "views/calendar_state.h"
#include "views/date_search.h"

class QLineEdit;

namespace lumo {

class CalendarView;
class Clock;
class UniButton;
class UniLabel;
class UniOption;

// The search panel `list1` of tab 4: jump to a solar or a lunar date, or
// count the span between two dates. A jump refills the calendar view's grid
// and card and then asks for tab 1.
class SearchPanel : public UniFrame {
    Q_OBJECT

public:
    // The day, month and year boxes of one date, by name.
    struct BoxNames {
        const char* day;
        const char* month;
        const char* year;
    };

    // `clock` gives today to the span mode; it must outlive the panel.
    SearchPanel(QWidget* frame, CalendarState& state, CalendarView& calendar, const Clock& clock);

    UniOption* timdl() const { return m_timdl; }
    UniOption* timal() const { return m_timal; }
    UniOption* timtheoviec() const { return m_timtheoviec; }
    UniButton* cmdnhayden() const { return m_cmdnhayden; }
    UniLabel* kc() const { return m_kc; }
    // The boxes by their names ("timnd", "ngayvl1", ...).
    QLineEdit* box(const QString& name) const;

    void cmdnhaydenClick();

signals:
    // A jump landed: the calendar tab should be selected.
    void jumped();

private:
    UniLabel* addLabel(const QString& caption, int x, int y, int width, const QColor& color);
    // Day, month and year boxes on one row, after a caption when there is one.
    void addDateRow(int y, const QStringList& names, const QStringList& initials, const QString& caption,
                    const QString& accessibleWhat, const QColor& labelColor, bool rightAligned);
    // The texts of three boxes, kept for one decision.
    struct Typed {
        std::string day, month, year;
        DateBoxes boxes() const { return {day, month, year}; }
    };
    Typed typed(const BoxNames& names) const;
    void jump(const JumpDecision& decision, const BoxNames& names);
    void countSpan();
    void timtheoviecPicked();
    // The message, then the blamed box ready to be typed over.
    void refuse(SearchMessage message, const BoxNames& names, DateField field);

    CalendarState& m_state;
    CalendarView& m_calendar;
    const Clock& m_clock;
    UniOption* m_timdl = nullptr;
    UniOption* m_timal = nullptr;
    UniOption* m_timtheoviec = nullptr;
    UniButton* m_cmdnhayden = nullptr;
    UniLabel* m_kc = nullptr;
};

} // namespace lumo
