#include "app/today_watch.h"

#include <QDateTime>
#include <QPointer>
#include <QTimeZone>

#include <algorithm>

#include "platform/qt/clock.h"
#include "platform/time_jumps.h"

namespace lumo {
namespace {

// Past midnight, so a timer rounded to the second never wakes in the day
// before.
constexpr qint64 kAfterMidnightMs = 1000;
constexpr qint64 kTwoDaysMs = 2 * 24 * 3600 * 1000;

} // namespace

TodayWatch::TodayWatch(const Clock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    m_midnight.setSingleShot(true);
    connect(&m_midnight, &QTimer::timeout, this, &TodayWatch::readClock);
}

void TodayWatch::start(TimeJumps& timeJumps)
{
    timeJumps.watch([self = QPointer(this)] {
        if (!self)
            return;
        self->readClock();
        emit self->jumped();
    });
    readClock();
}

// One reading of the clock for the day and the time to the next midnight,
// in the clock's time zone. Woken early (the clock still in the day
// before), it only sets out again.
void TodayWatch::readClock()
{
    const QDateTime now = m_clock.now();
    const QDate before = m_today;
    m_today = now.date();
    const qint64 untilNext = now.msecsTo(m_today.addDays(1).startOfDay(now.timeZone())) + kAfterMidnightMs;
    m_midnight.start(static_cast<int>(std::clamp<qint64>(untilNext, kAfterMidnightMs, kTwoDaysMs)));
    if (before.isValid() && before != m_today)
        emit changed(m_today);
}

} // namespace lumo
