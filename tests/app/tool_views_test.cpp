#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>

#include "app/application.h"
#include "app/tool_views.h"
#include "biorhythm/qt/bio_view.h"
#include "platform/qt/fakes/fake_url_opener.h"
#include "shell/qt/sys_tray.h"
#include "tools/qt/fake_tool_services.h"
#include "tools/qt/timed_action_view.h"
#include "views/qt/main_window.h"
#include "widgets/tab_strip.h"

using namespace lumo;

namespace {

struct ToolWiring : ::testing::Test {
    QTemporaryDir lockFolder;
    FakeUrlOpener opener;
    FakeToolServices fakes;
    Application app{opener, lockFolder.path()};

    ToolWiring()
    {
        fakes.clock.current = QDateTime(QDate(2007, 2, 17), QTime(7, 5));
        app.setToolServices(fakes.services());
        app.setTrayPanel(TrayPanel::XEmbed);
    }
    ~ToolWiring() override { app.endSequence(); }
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

TEST_F(ToolWiring, TrayToolItemsReachTheTools)
{
    ASSERT_TRUE(app.start());
    emit app.tray()->monitorOffRequested();
    EXPECT_EQ(fakes.monitor.turnOffCalls, 1);

    emit app.tray()->releaseMemoryRequested();
    EXPECT_EQ(app.mainWindow()->tabMain()->selectedTab(), 5);
    EXPECT_TRUE(app.mainWindow()->isVisible());
    EXPECT_GT(fakes.memory.asked, 0);
}

TEST_F(ToolWiring, BiorhythmTabPreparesItsInputPanel)
{
    ASSERT_TRUE(app.start());
    app.mainWindow()->tabMain()->setSelectedTab(3);
    EXPECT_TRUE(app.toolViews()->bioView()->inputPanel()->isVisibleTo(app.mainWindow()));
    EXPECT_TRUE(app.toolViews()->bioView()->isVisibleTo(app.mainWindow()));
}
