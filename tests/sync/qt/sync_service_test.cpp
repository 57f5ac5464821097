/*
 * Checks how SyncService schedules syncs over the fake backend: one at a time on a worker thread,
 * a gather timer for local changes and wakes, retries at growing intervals, and the next timer set
 * to the period after a success. Also checked: results and progress reach the window's thread, and
 * quitting takes no longer than its bound. The fake starts set up, and each test queues reports
 * before what triggers the sync. settled() waits until both the service and the backend are idle;
 * drain() then handles posted results so that late signals are counted.
 */
#include "sync/qt/sync_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include "platform/qt/fakes/fake_clock.h"
#include "support/modal.h"
#include "support/qstring_print.h"
#include "sync/qt/fakes/fake_sync_backend.h"

using namespace lumo;
using namespace std::chrono_literals;

namespace {

// Today is 15 March 2024, 07:04.
struct Service : ::testing::Test {
    std::shared_ptr<FakeSyncState> fake = std::make_shared<FakeSyncState>();
    FakeClock clock;
    std::optional<SyncService> service;

    // The fake's state starts set up, so each trigger here syncs.
    Service() { service.emplace(fakeBackend(fake), clock); }
    ~Service() override
    {
        // Releases a held sync before the service is destroyed.
        fake->open();
        service.reset();
    }

    // Waits for the syncs under way and what they send back.
    bool settled()
    {
        // Both are needed: the service can stop counting a sync as running before its worker has
        // left the fake, or the other way round.
        return waitUntil([&] { return !service->isRunning() && fake->inside() == 0; });
    }
    // The posted results handled, so nothing more is on its way.
    static void drain()
    {
        // Delivers the events the worker posted, then handles whatever those handlers posted in
        // turn.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    SyncReport failedReport()
    {
        // The problem text becomes the start of the status, followed by the retry time.
        SyncReport report;
        report.error = DavErrorKind::Transport;
        report.problem = "Không kết nối được máy chủ: Connection refused";
        return report;
    }
};

} // namespace

TEST_F(Service, SyncsOnAWorkerThreadOneAtATimeAndARequestMeanwhileMakesOneMore)
{
    // Closed before start, so the first sync is held inside the backend.
    fake->close();
    service->start();
    ASSERT_TRUE(waitUntil([&] { return fake->inside() == 1; }));
    EXPECT_TRUE(service->isRunning());
    EXPECT_EQ(service->status(), u"Đang đồng bộ…"_qs);
    // The window's thread is free meanwhile.
    service->syncNow();
    service->syncNow();
    service->localChanged();
    // The gather timer fires and its request waits behind the running sync, so the count is still
    // 1.
    QTRY_VERIFY_WITH_TIMEOUT(!service->gatherTimer().isActive(), 5000); // gathered, then queued
    EXPECT_EQ(fake->read(&FakeSyncState::syncs), 1);
    fake->open();
    ASSERT_TRUE(waitUntil([&] { return fake->read(&FakeSyncState::syncs) == 2; }));
    ASSERT_TRUE(settled());
    drain();
    EXPECT_EQ(fake->read(&FakeSyncState::syncs), 2);
    // No two calls ever overlapped inside the backend.
    EXPECT_EQ(fake->read(&FakeSyncState::mostAtOnce), 1);
    for (const std::thread::id id : fake->read(&FakeSyncState::threads))
        EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_EQ(service->status(), u"Đã đồng bộ lúc 07:04"_qs);
    EXPECT_TRUE(service->nextTimer().isActive());
    EXPECT_EQ(service->nextTimer().intervalAsDuration(), SyncService::kPeriod);
}

TEST_F(Service, NothingIsArmedOrRunWhileNotSetUp)
{
    fake->setUp = false;
    QSignalSpy states(&*service, &SyncService::stateChanged);
    // While not set up, none of these may arm a timer, run a sync or change the state.
    service->start();
    service->localChanged();
    service->woke();
    service->syncNow();
    drain();
    EXPECT_FALSE(service->gatherTimer().isActive());
    EXPECT_FALSE(service->nextTimer().isActive());
    EXPECT_FALSE(service->isRunning());
    EXPECT_EQ(fake->read(&FakeSyncState::syncs), 0);
    EXPECT_TRUE(service->status().isEmpty());
    EXPECT_EQ(states.count(), 0);

    // Set up, synced, then turned off: every timer stops and the status goes.
    fake->setUp = true;
    service->setupChanged();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(service->nextTimer().isActive());
    // Arms the gather timer, so turning off below must stop it as well as the next timer.
    service->localChanged();
    fake->setUp = false;
    service->setupChanged();
    EXPECT_FALSE(service->gatherTimer().isActive());
    EXPECT_FALSE(service->nextTimer().isActive());
    EXPECT_TRUE(service->status().isEmpty());
    ASSERT_FALSE(states.isEmpty());
    // The last state sent is the empty status.
    EXPECT_TRUE(states.last().at(0).toString().isEmpty());
}

TEST_F(Service, FailuresRetryAtGrowingIntervalsUntilASuccess)
{
    struct Step {
        bool fails;
        std::chrono::minutes next;
        const char16_t* status;
    };
    // clang-format off
    const Step steps[] = {
        {true,  1min,  u"Không kết nối được máy chủ: Connection refused; thử lại lúc 07:05"},
        {true,  2min,  u"Không kết nối được máy chủ: Connection refused; thử lại lúc 07:06"},
        {true,  4min,  u"Không kết nối được máy chủ: Connection refused; thử lại lúc 07:08"},
        {true,  8min,  u"Không kết nối được máy chủ: Connection refused; thử lại lúc 07:12"},
        {true,  15min, u"Không kết nối được máy chủ: Connection refused; thử lại lúc 07:19"},
        {true,  15min, u"Không kết nối được máy chủ: Connection refused; thử lại lúc 07:19"},
        {false, 15min, u"Đã đồng bộ lúc 07:04"},
        {true,  1min,  u"Không kết nối được máy chủ: Connection refused; thử lại lúc 07:05"}, // counted afresh
    };
    // clang-format on
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << i++);
        SyncReport report;
        report.inStep = true;
        fake->reports.push_back(step.fails ? failedReport() : report);
        service->syncNow();
        ASSERT_TRUE(settled());
        EXPECT_EQ(service->status(), QString::fromUtf16(step.status));
        EXPECT_TRUE(service->nextTimer().isActive());
        EXPECT_EQ(service->nextTimer().intervalAsDuration(), step.next);
        EXPECT_FALSE(service->gatherTimer().isActive());
    }
    // The cap holds for any count of failures, however large.
    EXPECT_EQ(SyncService::retryAfter(100), 15min);
}

TEST_F(Service, AWakeOrALocalChangeTriesSoonWhateverFailedBefore)
{
    for (int i = 0; i < 4; ++i) {
        fake->reports.push_back(failedReport());
        service->syncNow();
        ASSERT_TRUE(settled());
    }
    // Four failures in a row: 1, 2, 4, then 8 minutes.
    EXPECT_EQ(service->nextTimer().intervalAsDuration(), 8min);

    // A burst of changes makes one sync, a moment later.
    service->localChanged();
    service->localChanged();
    service->localChanged();
    EXPECT_TRUE(service->gatherTimer().isActive());
    EXPECT_EQ(service->gatherTimer().intervalAsDuration(), SyncService::kGather);
    QTRY_COMPARE_WITH_TIMEOUT(fake->read(&FakeSyncState::syncs), 5, 5000);
    ASSERT_TRUE(settled());
    drain();
    EXPECT_EQ(fake->read(&FakeSyncState::syncs), 5);
    EXPECT_EQ(service->failures(), 0);

    fake->reports.push_back(failedReport());
    service->syncNow();
    ASSERT_TRUE(settled());
    // A wake after a failure also waits only for the gather interval rather than the 1-minute
    // retry, and the seventh sync succeeds.
    service->woke();
    EXPECT_TRUE(service->gatherTimer().isActive());
    QTRY_COMPARE_WITH_TIMEOUT(fake->read(&FakeSyncState::syncs), 7, 5000);
    ASSERT_TRUE(settled());
    EXPECT_EQ(service->status(), u"Đã đồng bộ lúc 07:04"_qs);
}

TEST_F(Service, TheReportReachesTheWindowOnItsThread)
{
    SyncReport report;
    report.inStep = true;
    report.received = 2;
    report.notices = {"“Giỗ ông nội” được sửa ở cả hai nơi: giữ bản sửa sau, của máy kia",
                      "Đã ghi lại “Sinh nhật Lan” bị sửa trong chương trình lịch khác"};
    fake->reports.push_back(report);
    // The fake reports progress 0 through 120 of 120, which makes 121 calls, all of which must
    // reach the window's thread.
    fake->progressTotals = {120};
    QSignalSpy listChanged(&*service, &SyncService::listChanged);
    QSignalSpy notices(&*service, &SyncService::notices);
    std::vector<std::pair<int, int>> steps;
    bool offThread = false;
    QObject::connect(&*service, &SyncService::progress, [&](int done, int total) {
        steps.emplace_back(done, total);
        offThread = offThread || QThread::currentThread() != QCoreApplication::instance()->thread();
    });
    service->syncNow();
    ASSERT_TRUE(settled());
    drain();
    // The list changes once because the report received objects.
    EXPECT_EQ(listChanged.count(), 1);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.first().at(0).toStringList().size(), 2);
    ASSERT_EQ(steps.size(), 121u);
    EXPECT_EQ(steps.front(), std::make_pair(0, 120));
    EXPECT_EQ(steps.back(), std::make_pair(120, 120));
    EXPECT_FALSE(offThread);

    // Nothing taken from the calendar: the list stays; a file that cannot
    // be written is told and retried like the server's faults.
    fake->throwFileError = true;
    service->syncNow();
    ASSERT_TRUE(settled());
    EXPECT_EQ(listChanged.count(), 1);
    EXPECT_TRUE(service->status().endsWith(u"; thử lại lúc 07:05"_qs)) << service->status().toStdString();
    // The status tells of the failure without the error's raw number.
    EXPECT_FALSE(service->status().contains(u"errno"_qs));
    EXPECT_EQ(service->failures(), 1);
}

TEST_F(Service, QuittingDoesNotWaitForAServerThatHangs)
{
    fake->close();
    service->start();
    ASSERT_TRUE(waitUntil([&] { return fake->inside() == 1; }));
    QElapsedTimer quitting;
    quitting.start();
    // Destroying the service while its sync is held must return within twice kQuitBound.
    service.reset();
    EXPECT_LT(quitting.elapsed(), 2 * std::chrono::milliseconds(SyncService::kQuitBound).count());
    // The sync left behind ends alone; nothing reaches the service gone.
    fake->open();
    EXPECT_TRUE(waitUntil([&] { return fake->inside() == 0; }));
    // Delivers whatever the late sync posted, with the service already gone.
    QCoreApplication::processEvents();
}
