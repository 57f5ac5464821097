/*
 * Exercises SingleInstance's guard on a lock folder. The holder can acquire it again, while a
 * second object is refused. The guard is released when the holder is destroyed, and a refused
 * instance's notice reaches the holder's secondStart signal. A helper process at LOCK_HOLDER_PATH
 * holds the guard from outside; killing it leaves its lock file behind, and the next acquirer
 * takes that over.
 */
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/single_instance.h"
#include "support/modal.h"

using namespace lumo;

namespace {

// Another process holding the guard.
struct Holder {
    QProcess process;
    explicit Holder(const QString& folder)
    {
        process.start(QStringLiteral(LOCK_HOLDER_PATH), {folder});
        // Waits up to five seconds for the helper's first output. holds() consumes that output
        // with readAll, so a second call would find nothing.
        process.waitForReadyRead(5000);
    }
    bool holds() { return process.readAll().startsWith("locked"); }
    void kill()
    {
        process.kill(); // SIGKILL: no clean-up at all, like a crash
        process.waitForFinished(5000);
    }
};

TEST(SingleInstance, SecondInProcessStartIsRefusedAndTellsTheFirst)
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    SingleInstance second(folder.path());
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_TRUE(first.tryAcquire()) << "asking again keeps it";
    EXPECT_FALSE(second.tryAcquire());

    QSignalSpy heard(&first, &SingleInstance::secondStart);
    EXPECT_TRUE(second.notifyRunning());
    EXPECT_TRUE(waitUntil([&] { return heard.count() == 1; }));
}

TEST(SingleInstance, ReleasedWhenTheHolderEnds)
{
    QTemporaryDir folder;
    {
        SingleInstance first(folder.path());
        ASSERT_TRUE(first.tryAcquire());
    }
    SingleInstance next(folder.path());
    EXPECT_TRUE(next.tryAcquire());
}

TEST(SingleInstance, LiveHolderInAnotherProcessKeepsIt)
{
    QTemporaryDir folder;
    Holder holder(folder.path());
    ASSERT_TRUE(holder.holds());
    SingleInstance second(folder.path());
    EXPECT_FALSE(second.tryAcquire());
    // Killed so the helper process does not outlive the test or its temporary folder.
    holder.kill();
}

TEST(SingleInstance, StaleLockOfAKilledHolderIsTakenOver)
{
    QTemporaryDir folder;
    Holder holder(folder.path());
    ASSERT_TRUE(holder.holds());
    holder.kill();
    ASSERT_TRUE(QFile::exists(SingleInstance(folder.path()).lockPath())) << "the crash left its lock";

    SingleInstance next(folder.path());
    EXPECT_TRUE(next.tryAcquire());
}

TEST(SingleInstance, NobodyToTellWhenNothingRuns)
{
    QTemporaryDir folder;
    // With nothing holding the guard, there is no one to hear the notice, so it reports failure.
    EXPECT_FALSE(SingleInstance(folder.path()).notifyRunning(200));
}

} // namespace
