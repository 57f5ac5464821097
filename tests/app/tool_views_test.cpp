/*
 * Checks how the Application wires its tool views, using a full Application built on fake services
 * with the clock set to 7:05 on a fixed date. The fixture sets the clock before any test calls
 * start(), so start-up fills the timed action's boxes from that time. Tests then drive tabs, tray
 * signals and the timed action's Start button. When the time arrives, the outcome depends on two
 * things. If the main window is in view, the view shows its own message box. If the window is
 * hidden, the user gets a notice, and clicking it brings the timed action forward. If there is no
 * notification server, the window itself comes forward. answerBox runs a step and reports any
 * message boxes it raised.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "app/application.h"
#include "app/fake_app_services.h"
#include "app/tool_views.h"
#include "biorhythm/qt/bio_view.h"
#include "shell/qt/sys_tray.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_option.h"
#include "support/modal.h"
#include "tools/qt/timed_action_view.h"
#include "views/qt/main_window.h"
#include "widgets/tab_strip.h"

using namespace lumo;

namespace {

// Member order matters: app is built from services.services() and needs lockFolder for its
// settings, so both must be declared above it. fakes and notifier are references into services.
struct ToolWiring : ::testing::Test {
    QTemporaryDir lockFolder;
    FakeAppServices services;
    FakeToolServices& fakes = services.tools;
    FakeNotifier& notifier = services.notifier;
    Application app{services.services(), testSettings(lockFolder.path())};

    // This runs after every member is built but before any test calls app.start(), so start-up
    // reads 7:05.
    ToolWiring() { fakes.clock.current = QDateTime(QDate(2007, 2, 17), QTime(7, 5)); }
    ~ToolWiring() override { app.endSequence(); }

    // Valid only once the timed action exists, either through start-up or after tab 5 is first
    // selected.
    TimedActionView* timedAction() const { return app.toolViews()->timedAction(); }
    // Start pressed at 7:05 with the start-up's 7 and 5 in the boxes: due
    // at the first tick.
    void arriveAtTheTime()
    {
        // The boxes still hold 7 and 5, and the clock stays at 7:05, so one tick is enough to
        // reach the due time without waiting on the timer.
        timedAction()->cmdStart()->click();
        timedAction()->timerTick();
    }
    bool timedActionInView() const
    {
        // Tab 5 is where the timed action sits, as the test that selects tab 5 shows.
        return app.mainWindow()->isVisible() && app.mainWindow()->tabMain()->selectedTab() == 5;
    }
};

} // namespace

TEST_F(ToolWiring, ViewsSitInTheirFramesAndStartUpSetsTheDefaults)
{
    ASSERT_TRUE(app.start());
    ToolViews* views = app.toolViews();
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(views->bioView()->parentWidget(), app.mainWindow()->sinhhoc());
    EXPECT_EQ(views->timedAction()->parentWidget(), app.mainWindow()->hengioxnhi());
    // Start-up step 17: the clock's hour and minute, without leading zeros.
    EXPECT_EQ(views->timedAction()->t1()->text(), QStringLiteral("7"));
    EXPECT_EQ(views->timedAction()->t2()->text(), QStringLiteral("5"));
}

TEST_F(ToolWiring, TheTimedActionIsMadeOnItsTabWithTheStartUpsTime)
{
    ASSERT_TRUE(app.start());
    EXPECT_FALSE(app.toolViews()->hasTimedAction()) << "nothing of it shows at start";
    // The clock moves to 9:40 before the tab's first visit, so boxes still reading 7 and 5 prove
    // the view kept the start-up time.
    fakes.clock.current = QDateTime(QDate(2007, 2, 17), QTime(9, 40));
    app.mainWindow()->tabMain()->setSelectedTab(5);
    ASSERT_TRUE(app.toolViews()->hasTimedAction());
    EXPECT_TRUE(timedAction()->isVisibleTo(app.mainWindow()));
    EXPECT_EQ(timedAction()->t1()->text(), QStringLiteral("7")) << "the hour of the start-up, not of the first visit";
    EXPECT_EQ(timedAction()->t2()->text(), QStringLiteral("5"));
    EXPECT_FALSE(timedAction()->timer().isActive()) << "nothing armed, nothing ticking";
}

TEST_F(ToolWiring, TrayToolItemsReachTheTools)
{
    ASSERT_TRUE(app.start());
    emit app.tray()->monitorOffRequested();
    EXPECT_EQ(fakes.monitor.turnOffCalls, 1);

    emit app.tray()->releaseMemoryRequested();
    // Releasing memory also brings the window forward on the timed action's tab, besides asking
    // the memory fake.
    EXPECT_EQ(app.mainWindow()->tabMain()->selectedTab(), 5);
    EXPECT_TRUE(app.mainWindow()->isVisible());
    EXPECT_GT(fakes.memory.asked, 0);
}

TEST_F(ToolWiring, BiorhythmTabPreparesItsInputPanel)
{
    ASSERT_TRUE(app.start());
    // The clock changes only after start(), so the boxes must show the date the tab opened: 4, 11
    // and 2031, with no leading zero on the day.
    fakes.clock.current = QDateTime(QDate(2031, 11, 4), QTime(8, 0));
    app.mainWindow()->tabMain()->setSelectedTab(3);
    BioView* bio = app.toolViews()->bioView();
    EXPECT_TRUE(bio->inputPanel()->isVisibleTo(app.mainWindow()));
    EXPECT_TRUE(bio->isVisibleTo(app.mainWindow()));
    // The report date is the clock's today when the tab opens.
    EXPECT_EQ(bio->ns2()->currentText(), "4");
    EXPECT_EQ(bio->ts2()->currentText(), "11");
    EXPECT_EQ(bio->nams2()->currentText(), "2031");
}

TEST_F(ToolWiring, AnAlarmWhileHiddenIsANoticeWhoseClickShowsTheTimedAction)
{
    ASSERT_TRUE(app.start());
    app.mainWindow()->hide();
    // The trailing newline is dropped from the notice body checked below.
    timedAction()->txtMain()->setPlainText(QStringLiteral("Gọi điện cho mẹ\n"));
    arriveAtTheTime();
    ASSERT_EQ(notifier.shown.size(), 1u);
    const Notice& notice = notifier.shown[0].notice;
    EXPECT_EQ(notice.summary, "Báo thức");
    EXPECT_EQ(notice.body, "Đã đến giờ hẹn 7:05.\nGọi điện cho mẹ");
    EXPECT_EQ(notice.urgency, NoticeUrgency::Critical);
    EXPECT_FALSE(app.mainWindow()->isVisible()) << "the notice alone";

    // The first notice shown gets id 1, as the withdrawn list checked below confirms.
    notifier.click(1);
    EXPECT_TRUE(timedActionInView());
    timedAction()->cmdDisable()->click();
    EXPECT_EQ(notifier.withdrawn, std::vector<Notifier::Id>{1}) << "the alarm's notice goes with the alarm";
}

TEST_F(ToolWiring, WithTheWindowInViewTheViewSpeaksForItself)
{
    ASSERT_TRUE(app.start());
    arriveAtTheTime();
    // The first arrival, with the window in view, was a plain alarm. The launcher is then made to
    // fail, and the action is switched to starting a program.
    fakes.launcher.outcome = LaunchOutcome::NotFound;
    timedAction()->cmdDisable()->click();
    timedAction()->optApp()->click();
    timedAction()->txtApp()->setText(QStringLiteral("/opt/khong-co"));
    const SeenBox seen = answerBox([&] { arriveAtTheTime(); });
    EXPECT_EQ(seen.count, 1) << "the view's own message of the failure";
    EXPECT_TRUE(notifier.shown.empty());
}

TEST_F(ToolWiring, AProgramThatCannotStartWhileHiddenIsANotice)
{
    fakes.launcher.outcome = LaunchOutcome::NotFound;
    ASSERT_TRUE(app.start());
    timedAction()->optApp()->click();
    timedAction()->txtApp()->setText(QStringLiteral("/opt/khong-co"));
    app.mainWindow()->hide();
    const SeenBox seen = answerBox([&] { arriveAtTheTime(); });
    EXPECT_EQ(seen.count, 0) << "no box behind the tray";
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].notice.summary, "Không chạy được chương trình");
    EXPECT_EQ(notifier.shown[0].notice.body,
              "Không chạy được chương trình “/opt/khong-co”: không có tệp hay chương trình nào như thế.");
    notifier.click(1);
    EXPECT_TRUE(timedActionInView());
}

TEST_F(ToolWiring, WithoutANotificationServerAFailedStartBringsTheWindowAndItsMessage)
{
    // With serverPresent set to false, the notifier reports no server, so the Application must
    // fall back to showing the window.
    notifier.serverPresent = false;
    fakes.launcher.outcome = LaunchOutcome::NotFound;
    ASSERT_TRUE(app.start());
    timedAction()->optApp()->click();
    timedAction()->txtApp()->setText(QStringLiteral("/opt/khong-co"));
    app.mainWindow()->hide();
    bool inViewWithTheMessage = false;
    const SeenBox seen = answerBox([&] { arriveAtTheTime(); });
    inViewWithTheMessage = seen.count == 1 && timedActionInView();
    EXPECT_TRUE(inViewWithTheMessage);
    EXPECT_EQ(seen.text, QStringLiteral("Không chạy được chương trình “/opt/khong-co”: không có tệp hay chương trình "
                                        "nào như thế."));
}

TEST_F(ToolWiring, WithoutANotificationServerTheWindowComesForward)
{
    notifier.serverPresent = false;
    ASSERT_TRUE(app.start());
    app.mainWindow()->hide();
    // Another tab is selected first, so a pass proves the alarm itself switches to tab 5.
    app.mainWindow()->tabMain()->setSelectedTab(2);
    arriveAtTheTime();
    EXPECT_TRUE(timedActionInView()) << "the blinking message box in sight";
}

TEST_F(ToolWiring, TheTrayItemSaysSoWhereTheScreenCannotBeTurnedOff)
{
    fakes.monitor.capable = false;
    ASSERT_TRUE(app.start());
    app.mainWindow()->hide();
    const SeenBox seen = answerBox([&] { emit app.tray()->monitorOffRequested(); });
    // Only the start of the text is fixed; anything after that first sentence can vary.
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Không tắt được màn hình."))) << seen.text.toStdString();
    EXPECT_EQ(fakes.monitor.turnOffCalls, 0);
}
