#pragma once

#include <QObject>

#include "platform/launch_outcome.h"
#include "platform/notifier.h"

class QWidget;

namespace lumo {

class Clock;
class TimedActionView;

// The timed action's news for a user who cannot see the main window: when
// the alarm sounds or the chosen program cannot start while the window is
// hidden, a desktop notice, whose click asks for the window on the
// timed-action tab; without a notification server, that request at once
// (and the view's own message of a failure then). With the window in view
// the view speaks for itself: the blinking message box, its message box of
// the failure.
class TimedActionNotices : public QObject {
    Q_OBJECT
public:
    TimedActionNotices(TimedActionView& view, QWidget& mainWindow, Notifier& notifier, const Clock& clock);

signals:
    // Show the main window on the timed-action tab.
    void showRequested();

private:
    void alarmStarted();
    void alarmStopped();
    void programNotStarted(const QString& commandLine, LaunchOutcome outcome);
    bool windowInView() const;
    Notifier::Id tell(const Notice& notice);

    TimedActionView& m_view;
    QWidget& m_window;
    Notifier& m_notifier;
    const Clock& m_clock;
    Notifier::Id m_alarm = 0;
};

} // namespace lumo
