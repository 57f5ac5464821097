#include "app/today_watch.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "app/event_queue.h"
#include "platform/fakes/fake_time_jumps.h"
#include "platform/qt/fakes/fake_clock.h"

using namespace lumo;

namespace {

constexpr int kHourMs = 3600 * 1000;

QDateTime at(int y, int m, int d, int hour, int minute = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hour, minute).addMSecs(ms));
}

struct Watch : ::testing::Test {
    FakeClock clock{at(2025, 4, 6, 23, 59, 59'700)};
    FakeTimeJumps jumps;
    TodayWatch watch{clock};
    QSignalSpy changes{&watch, &TodayWatch::changed};

    std::vector<QDate> changedTo() const
    {
        std::vector<QDate> dates;
        for (const QList<QVariant>& change : changes)
            dates.push_back(change[0].toDate());
        return dates;
    }
};

// One single-shot timer, to a second past midnight; woken early (the clock
// still in the day before), it only sets out again.
TEST_F(Watch, OneTimerToJustPastMidnight)
{
    watch.start(jumps);
    EXPECT_EQ(watch.today(), QDate(2025, 4, 6));
    EXPECT_TRUE(jumps.watched());
    const QTimer& timer = watch.midnightTimer();
    EXPECT_TRUE(timer.isActive());
    EXPECT_TRUE(timer.isSingleShot());
    EXPECT_EQ(timer.interval(), 300 + 1000);

    QSignalSpy fired(&timer, &QTimer::timeout);
    QSignalSpy jumped(&watch, &TodayWatch::jumped);
    ASSERT_TRUE(fired.wait(5000));
    EXPECT_TRUE(changedTo().empty());
    EXPECT_TRUE(timer.isActive());

    clock.current = at(2025, 4, 7, 0, 0, 1'000);
    ASSERT_TRUE(fired.wait(5000));
    EXPECT_EQ(changedTo(), std::vector<QDate>{QDate(2025, 4, 7)});
    EXPECT_EQ(jumped.count(), 0) << "midnight is no jump";
    EXPECT_EQ(watch.today(), QDate(2025, 4, 7));
    EXPECT_EQ(timer.interval(), 24 * kHourMs) << "the next midnight, and a second";
}

// A jump reads the clock again and sets the timer out anew; only a new
// date is a change, either way. Every jump is told on (the sync wakes on
// it), the midnight timer's turns are not.
TEST_F(Watch, TimeJumpsReadTheClockAgain)
{
    clock.current = at(2025, 4, 5, 22);
    QSignalSpy jumped(&watch, &TodayWatch::jumped);
    watch.start(jumps);
    EXPECT_EQ(jumped.count(), 0) << "the first reading";

    clock.current = at(2025, 4, 5, 23);
    jumps.jump();
    EXPECT_TRUE(changedTo().empty()) << "a jump within the day";
    EXPECT_EQ(watch.midnightTimer().interval(), kHourMs + 1000);

    // Suspended over two nights: the timer stood still.
    clock.current = at(2025, 4, 7, 8);
    jumps.jump();
    EXPECT_EQ(watch.midnightTimer().interval(), 16 * kHourMs + 1000);

    // A time zone to the west, back across midnight, and east again.
    const QTimeZone hanoi("Asia/Ho_Chi_Minh");
    const QTimeZone hawaii("Pacific/Honolulu");
    ASSERT_TRUE(hanoi.isValid() && hawaii.isValid());
    const QDateTime instant(QDate(2025, 4, 8), QTime(2, 0), hanoi);
    clock.current = instant;
    jumps.jump();
    clock.current = instant.toTimeZone(hawaii);
    jumps.jump();
    EXPECT_EQ(watch.midnightTimer().interval(), 15 * kHourMs + 1000) << "9:00 in Honolulu";
    clock.current = instant;
    jumps.jump();
    EXPECT_EQ(changedTo(),
              (std::vector<QDate>{QDate(2025, 4, 7), QDate(2025, 4, 8), QDate(2025, 4, 7), QDate(2025, 4, 8)}));
    EXPECT_EQ(jumped.count(), 5) << "a jump within the day too";
    EXPECT_TRUE(drainEvents());
}

} // namespace
