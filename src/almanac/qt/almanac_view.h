#pragma once

#include <array>

#include <QWidget>

#include "views/almanac_view_model.h"
#include "views/calendar_state.h"

class QComboBox;
class QGridLayout;
class QLabel;

namespace lumo {

class UniLabel;

// The almanac tab (`lumo`): a solar date picked with three lists and its
// nine almanac values. Reads the shown date of the shared state when the
// tab opens; writes only the lunar date and the activities it converts.
class AlmanacView : public QWidget {
    Q_OBJECT

public:
    AlmanacView(QWidget* frame, CalendarState& state);

    // The view preparation of the tab: refill the three lists for the shown
    // date and refresh the values for it.
    void prepare();
    void hienthi(DateValue date);
    // The date the lists and the values show.
    CivilDate shownDate() const { return m_shown; }

    QComboBox* Namlm() const { return m_Namlm; }
    QComboBox* thanglm() const { return m_thanglm; }
    QComboBox* Ngaylm() const { return m_Ngaylm; }
    // The nine values: mn, tcngay, gt, gx, ht, hx, nenlam1, kylam1, tk.
    UniLabel* value(const char* name) const;

private:
    QComboBox* addList(QWidget* box, int y, const char* tip, const QString& caption, AlmanacList which);
    void addRow(QGridLayout* rows, const QString& caption, const char* name, bool wordWrap);
    // A list's text chosen (picked, or typed and Enter) or left behind by the
    // focus: the almanac follows, or, for text that names no date, the lists
    // go back to the shown date, with a message when it was chosen.
    void listChosen(AlmanacList which, bool deliberate);
    // The lists name `date`; the day list offers the days of its month.
    void showLists(CivilDate date);
    QComboBox* list(AlmanacList which) const;

    CalendarState& m_state;
    CivilDate m_shown;
    QComboBox* m_Namlm = nullptr;
    QComboBox* m_thanglm = nullptr;
    QComboBox* m_Ngaylm = nullptr;
    QGridLayout* m_rows = nullptr;
};

} // namespace lumo
