#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <string>

#include "events/qt/events_file_watch.h"
#include "events/reminder_keeper.h"

namespace lumo {

class Clock;
class FileSystem;
class Notifier;
class TodayWatch;

// The reminders of the family's events and the holidays while the program
// runs: checked at start(), at each change of today (local midnight, a wake
// from suspend, a new time zone: TodayWatch) and whenever the events file
// changes, by this program or another. Each due notice goes once to the
// desktop's notifications, and a click on it asks for the events window;
// where the desktop has no notification server, the program's message box
// tells them instead. Nothing of its own wakes the program in between.
class EventReminders : public QObject {
    Q_OBJECT
public:
    // Everything passed must outlive the object.
    EventReminders(Notifier& notifier, const Clock& clock, FileSystem& files, const std::string& eventsFolder,
                   const std::string& recordFolder, QObject* parent = nullptr);

    // The first check, now, then one at each change of `today`'s, which
    // must outlive the object.
    void start(TodayWatch& today);
    // A check at the next turn of the event loop: several asks in a row
    // make one.
    void checkSoon();

    // The window the message box of reminders stands over (none: its own).
    void setBoxOwner(QWidget* owner) { m_boxOwner = owner; }

signals:
    // Show the events window: a notice was clicked.
    void eventsWindowRequested();
    // The events file may have been changed by another program.
    void eventsFileChanged();

private:
    void check();
    void tell(const ReminderCheck& check);

    Notifier& m_notifier;
    const Clock& m_clock;
    ReminderKeeper m_keeper;
    QTimer m_soon;
    EventsFileWatch m_fileWatch;
    QPointer<QWidget> m_boxOwner;
    bool m_inMessageBox = false;  // its own event loop may ask for a check,
    bool m_checkAfterBox = false; // which then waits for the answer
};

} // namespace lumo
