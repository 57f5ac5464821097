/*
 * Runs the CalDAV sync in the background from the window's side. Timers, user actions and set-up
 * changes all funnel into request, which starts a run or marks one more to follow. The run's
 * report comes back to finished, which emits the list and notice signals, resets or counts
 * failures and arms the next timer. checkSetUp is checked at each entry point and after each run,
 * so turning the sync off disarms everything before anything is rescheduled.
 */
#include "sync/qt/sync_service.h"

#include <algorithm>

#include "platform/file_error.h"
#include "platform/qt/clock.h"

namespace lumo {

namespace {

constexpr std::chrono::minutes kLongestRetry{15};

QString timeText(const QDateTime& at)
{
    // 24-hour clock, minutes only: a time of 14:05:37 shows as "14:05".
    return at.time().toString(QStringLiteral("HH:mm"));
}

// The sync on the worker thread: the report, or what stopped it as a
// report that is not in step.
SyncReport runGuarded(const std::function<SyncReport(const SyncProgress&)>& sync, const SyncProgress& progress)
{
    // Only `problem` is set here; finished reads the rest of this default report as it would any
    // other.
    SyncReport failed;
    try {
        return sync(progress);
    } catch (const FileError& error) {
        failed.problem = fileErrorMessage(error);
    } catch (...) {
        failed.problem = "Đồng bộ không xong vì một lỗi bất ngờ";
    }
    return failed;
}

} // namespace

std::chrono::minutes SyncService::retryAfter(int failures)
{
    // Clamping to 0 treats 0 failures like 1, and the upper clamp keeps the shift small. Examples:
    // 1 failure gives 1 << 0 = 1 minute, 3 gives 4 minutes, and 5 or more gives 16, capped to 15.
    const int doublings = std::clamp(failures - 1, 0, 4);
    return std::min(std::chrono::minutes(1 << doublings), kLongestRetry);
}

SyncService::SyncService(SyncBackend backend, const Clock& clock, QObject* parent)
    : QObject(parent), m_backend(std::move(backend)), m_clock(clock), m_work(this, kQuitBound)
{
    m_gather.setSingleShot(true);
    m_gather.setInterval(kGather);
    m_next.setSingleShot(true);
    connect(&m_gather, &QTimer::timeout, this, &SyncService::request);
    connect(&m_next, &QTimer::timeout, this, &SyncService::request);
}

SyncService::~SyncService() = default;

bool SyncService::checkSetUp()
{
    // Re-read on every call, so a set-up turned off elsewhere is noticed at the next request or
    // report.
    m_setUp = m_backend.isSetUp();
    if (!m_setUp) {
        m_gather.stop();
        m_next.stop();
        m_again = false;
        m_failures = 0;
        setStatus({});
    }
    return m_setUp;
}

void SyncService::start()
{
    syncNow();
}

void SyncService::syncNow()
{
    if (checkSetUp())
        request();
}

void SyncService::localChanged()
{
    // Restarting the single-shot timer on each change pushes the sync back, so five edits within
    // two seconds make one sync kGather after the last.
    if (checkSetUp())
        m_gather.start();
}

void SyncService::woke()
{
    localChanged();
}

void SyncService::setupChanged()
{
    // Resetting the count first means the new set-up's first failure waits 1 minute, not the old
    // backoff.
    m_failures = 0;
    syncNow();
}

void SyncService::request()
{
    if (m_running)
        m_again = true;
    else
        run();
}

void SyncService::run()
{
    // Both timers stop because this run already covers whatever they were waiting to do; otherwise
    // one would fire a second, redundant run.
    m_gather.stop();
    m_next.stop();
    m_running = true;
    m_again = false;
    setStatus(QStringLiteral("Đang đồng bộ…"));
    // The worker-side callback never emits itself; each progress step goes through `post`, and the
    // signal is emitted where that delivers it.
    const auto post = m_work.poster();
    const SyncProgress progress = [post, this](std::size_t done, std::size_t total) {
        post([this, done, total] { emit this->progress(static_cast<int>(done), static_cast<int>(total)); });
    };
    // The init-capture gives the worker its own copy of the sync function rather than reaching
    // into m_backend from another thread.
    m_work.start<SyncReport>([sync = m_backend.sync, progress] { return runGuarded(sync, progress); },
                             [this](const SyncReport& report) { finished(report); });
}

void SyncService::finished(const SyncReport& report)
{
    m_running = false;
    // These signals go out before the set-up check, so changes already taken into the list are
    // announced even if the sync was turned off meanwhile.
    if (report.received > 0 || report.removedHere > 0)
        emit listChanged();
    if (!report.notices.empty()) {
        QStringList lines;
        for (const std::string& notice : report.notices)
            lines << QString::fromStdString(notice);
        emit notices(lines);
    }
    if (!checkSetUp())
        return; // turned off meanwhile
    const QDateTime now = m_clock.now();
    if (report.inStep) {
        m_failures = 0;
        m_next.setInterval(kPeriod);
        setStatus(QStringLiteral("Đã đồng bộ lúc %1").arg(timeText(now)));
    } else {
        ++m_failures;
        const std::chrono::minutes wait = retryAfter(m_failures);
        m_next.setInterval(wait);
        const QString problem =
            report.problem.empty() ? QStringLiteral("Chưa đồng bộ xong") : QString::fromStdString(report.problem);
        // Example: a 4-minute wait with now at 14:05 gives "<problem>; thử lại lúc 14:09".
        setStatus(QStringLiteral("%1; thử lại lúc %2")
                      .arg(problem, timeText(now.addSecs(std::chrono::seconds(wait).count()))));
    }
    // std::exchange both reads and clears the flag. A request made during the run starts a new run
    // at once; otherwise m_next waits for the interval chosen above.
    if (std::exchange(m_again, false))
        run();
    else
        m_next.start();
}

void SyncService::setStatus(const QString& status)
{
    // Repeated identical statuses, such as each "Đang đồng bộ…", emit nothing.
    if (status == m_status)
        return;
    m_status = status;
    emit stateChanged(m_status);
}

} // namespace lumo
