#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>

#include "sync/qt/background_work.h"
#include "sync/qt/sync_backend.h"

namespace lumo {

class Clock;

// Keeps the family's events in step with the calendar while the program
// runs: a sync at the start, shortly after each local change, every
// quarter of an hour, after a wake from suspend, and again after a failure
// at growing intervals. Each sync runs on a worker thread, one at a time: a
// request during a run makes one more run after it. While nothing is set
// up no timer is armed, so the service never wakes the program.
class SyncService : public QObject {
    Q_OBJECT

public:
    // How long a burst of local changes is gathered into one sync.
    static constexpr std::chrono::milliseconds kGather{2000};
    // Between syncs that went well.
    static constexpr std::chrono::minutes kPeriod{15};
    // How long quitting waits for a sync under way before leaving it.
    static constexpr std::chrono::milliseconds kQuitBound{2000};

    // The wait before the next try after `failures` (1 or more) failed
    // syncs in a row: 1, 2, 4, 8, then 15 minutes.
    static std::chrono::minutes retryAfter(int failures);

    // `clock` (the times the status names) must outlive the service.
    SyncService(SyncBackend backend, const Clock& clock, QObject* parent = nullptr);
    // Waits at most kQuitBound for a sync under way.
    ~SyncService() override;

    const SyncBackend& backend() const { return m_backend; }

    // At the program's start: a sync now when set up.
    void start();
    // A sync now, or right after the one under way.
    void syncNow();
    // The events list changed here (the window, another program): a sync
    // after kGather, whatever failed before.
    void localChanged();
    // The system woke from suspend: a sync after kGather, as the network
    // may need a moment to come back.
    void woke();
    // The set-up was saved or turned off: a sync now, or nothing more
    // armed and no status.
    void setupChanged();

    bool isSetUp() const { return m_setUp; }
    bool isRunning() const { return m_running; }
    // "Đã đồng bộ lúc 14:05", "Đang đồng bộ…", the problem and the time of
    // the next try; empty when nothing is set up.
    QString status() const { return m_status; }
    // How many syncs in a row failed.
    int failures() const { return m_failures; }

    // The gathering of local changes and the next sync planned (tests).
    const QTimer& gatherTimer() const { return m_gather; }
    const QTimer& nextTimer() const { return m_next; }

signals:
    void stateChanged(const QString& status);
    // During a sync: `done` of `total` resources written or read.
    void progress(int done, int total);
    // After a sync: what the user should know (a conflict and which side
    // won, an occurrence written back), one Vietnamese line each.
    void notices(const QStringList& notices);
    // A sync took changes from the calendar into the list.
    void listChanged();

private:
    // Reads whether a set-up is kept; false disarms everything.
    bool checkSetUp();
    void request();
    void run();
    void finished(const SyncReport& report);
    void setStatus(const QString& status);

    SyncBackend m_backend;
    const Clock& m_clock;
    QTimer m_gather;
    QTimer m_next; // the quarter-hour sync or the retry
    bool m_setUp = false;
    bool m_running = false;
    bool m_again = false; // requested during the run
    int m_failures = 0;
    QString m_status;
    BackgroundWork m_work; // last: goes first, before what its results reach
};

} // namespace lumo
