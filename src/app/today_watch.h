#pragma once

#include <QDate>
#include <QObject>
#include <QTimer>

namespace lumo {

class Clock;
class TimeJumps;

// Today by the program's clock, and its changes: one single-shot timer to
// just past the next local midnight, re-armed at each turn, and the
// system's time jumps (a wake from suspend, a new time zone). Nothing else
// wakes the program: whoever acts on a new day listens here.
class TodayWatch : public QObject {
    Q_OBJECT
public:
    // `clock` must outlive the watch.
    explicit TodayWatch(const Clock& clock, QObject* parent = nullptr);

    // Reads today and arms the timer; from now on each of `timeJumps`'s
    // jumps reads the clock again. It must outlive the watch.
    void start(TimeJumps& timeJumps);
    QDate today() const { return m_today; }

    // Runs to just past the next midnight (tests).
    const QTimer& midnightTimer() const { return m_midnight; }

signals:
    // Today is now `today`: later than before or, after a time zone to
    // the west, earlier.
    void changed(const QDate& today);
    // The system woke from suspend or moved to another time zone: after
    // today is read again, whatever it came to.
    void jumped();

private:
    void readClock();

    const Clock& m_clock;
    QTimer m_midnight;
    QDate m_today;
};

} // namespace lumo
