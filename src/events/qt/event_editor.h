#pragma once

#include <QDialog>

#include <functional>

#include "events/event.h"
#include "events/event_check.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace lumo {

// The fields of one event: name, kind, lunar or solar day and month with the
// leap flag, the year of the original date if known, how many days ahead to
// remind, a note. For a giỗ, the solar day of the death may be typed
// instead: it fills the lunar date and year as it is typed. "Lưu" keeps the event only when the rule set accepts it;
// otherwise a message names the wrong field and the focus goes to it.
class EventEditor : public QDialog {
    Q_OBJECT

public:
    explicit EventEditor(QWidget* parent = nullptr);

    // Shows an event to change (a new one otherwise).
    void setEvent(const Event& event);
    // The event as kept, once accepted: the fields, name and note trimmed,
    // and the id given to setEvent.
    const Event& event() const { return m_event; }

    // Called by "Lưu" with the checked event before the editor closes; when
    // it returns false (nothing was saved) the editor stays open with what
    // the user typed.
    void setSaver(std::function<bool(const Event&)> saver) { m_saver = std::move(saver); }

    void accept() override;

    QLineEdit* nameEdit() const { return m_name; }
    QComboBox* kindList() const { return m_kind; }
    QLineEdit* diedEdit() const { return m_died; }
    // What the typed day of death converts to: "tức 17/3 Ất Tị âm lịch".
    QLabel* diedPreview() const { return m_diedLunar; }
    QLabel* yearHint() const { return m_yearHint; }
    QRadioButton* lunarButton() const { return m_lunar; }
    QRadioButton* solarButton() const { return m_solar; }
    QSpinBox* daySpin() const { return m_day; }
    QSpinBox* monthSpin() const { return m_month; }
    QCheckBox* leapBox() const { return m_leap; }
    QLineEdit* yearEdit() const { return m_year; }
    QSpinBox* remindSpin() const { return m_remind; }
    QPlainTextEdit* noteEdit() const { return m_note; }
    QPushButton* saveButton() const { return m_save; }
    // The control of a field, to focus when it is wrong.
    QWidget* fieldWidget(EventField field) const;

private:
    void createFields();
    EventDraft draft() const;
    void calendarChosen();
    void kindChosen();
    void diedTyped(const QString& text);

    QLineEdit* m_name = nullptr;
    QComboBox* m_kind = nullptr;
    QLineEdit* m_died = nullptr;
    QLabel* m_diedLunar = nullptr;
    QButtonGroup* m_calendar = nullptr;
    QRadioButton* m_lunar = nullptr;
    QRadioButton* m_solar = nullptr;
    QSpinBox* m_day = nullptr;
    QSpinBox* m_month = nullptr;
    QCheckBox* m_leap = nullptr;
    QLineEdit* m_year = nullptr;
    QLabel* m_yearHint = nullptr;
    QSpinBox* m_remind = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QPushButton* m_save = nullptr;
    Event m_event;
    std::function<bool(const Event&)> m_saver;
};

} // namespace lumo
