#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include "shell/qt/uni_button.h"
#include "shell/qt/uni_frame.h"
#include "shell/qt/uni_option.h"
#include "support/modal.h"
#include "tools/qt/fake_tool_services.h"
#include "tools/qt/release_progress_bar.h"
#include "tools/qt/timed_action_view.h"
#include "tools/qt/tools_page.h"

using namespace lumo;

namespace {

class TimedActionViewTest : public ::testing::Test {
protected:
    TimedActionViewTest() : view(fakes.services())
    {
        fakes.clock.current = QDateTime(QDate(2024, 3, 15), QTime(7, 4, 58));
        view.applyStartupDefaults();
        view.show();
    }

    void setTime(int hour, int minute) { fakes.clock.current.setTime(QTime(hour, minute, 0)); }

    QColor background() const { return view.txtMain()->palette().color(QPalette::Base); }

    FakeToolServices fakes;
    TimedActionView view;
};

} // namespace

TEST_F(TimedActionViewTest, StartUpDefaults)
{
    EXPECT_EQ(view.t1()->text(), "7");
    EXPECT_EQ(view.t2()->text(), "4");
    EXPECT_TRUE(view.optAlarm()->value());
    EXPECT_TRUE(view.optForce()->value());
    EXPECT_EQ(view.scheduler().shutdownMode(), ShutdownMode::Shutdown);
    EXPECT_TRUE(view.txtMain()->isEnabled());
    EXPECT_TRUE(view.chkBeep()->isEnabled());
    EXPECT_TRUE(view.chkBeep()->isChecked());
    EXPECT_FALSE(view.cmdApp()->isEnabled());
    EXPECT_EQ(view.txtMain()->toPlainText(), "Tin....\n");
    EXPECT_FALSE(view.timer().isActive());
    EXPECT_TRUE(view.cmdStart()->isEnabled());
    EXPECT_TRUE(view.cmdDisable()->isEnabled());
    EXPECT_TRUE(view.fraTime()->isVisible());
    EXPECT_TRUE(view.fraAction()->isVisible());
    EXPECT_FALSE(view.fraConfig()->isVisible());
    EXPECT_FALSE(view.toolsPage()->isVisible());
}

TEST_F(TimedActionViewTest, PageChoiceShowsItsFrames)
{
    view.optSetup()->click();
    EXPECT_TRUE(view.fraConfig()->isVisible());
    EXPECT_FALSE(view.fraTime()->isVisible() || view.fraAction()->isVisible() || view.toolsPage()->isVisible());

    view.optCaocap()->click();
    EXPECT_TRUE(view.toolsPage()->isVisible());
    EXPECT_FALSE(view.fraTime()->isVisible() || view.fraAction()->isVisible() || view.fraConfig()->isVisible());
    EXPECT_EQ(view.toolsPage()->progress()->caption(), "Giai Phong RAM.............");

    view.optTime()->click();
    EXPECT_TRUE(view.fraTime()->isVisible() && view.fraAction()->isVisible());
    EXPECT_FALSE(view.fraConfig()->isVisible() || view.toolsPage()->isVisible());
}

TEST_F(TimedActionViewTest, ActionChoiceEnablesItsControls)
{
    struct Case {
        UniOption* option;
        bool message, beep, app;
    };
    const Case cases[] = {{view.optShut(), false, false, false},
                          {view.optApp(), false, false, true},
                          {view.optAlarm(), true, true, false}};
    for (const Case& c : cases) {
        c.option->click();
        EXPECT_EQ(view.txtMain()->isEnabled(), c.message);
        EXPECT_EQ(view.chkBeep()->isEnabled(), c.beep);
        EXPECT_EQ(view.cmdApp()->isEnabled(), c.app);
    }
}

TEST_F(TimedActionViewTest, AlarmBeepsAndFlashesUntilStopped)
{
    view.t1()->setText("07");
    view.t2()->setText("5");
    view.cmdStart()->click();
    EXPECT_TRUE(view.timer().isActive());
    EXPECT_FALSE(view.cmdStart()->isEnabled());

    view.timerTick(); // 07:04: not yet
    EXPECT_FALSE(view.tmrHilight().isActive());
    setTime(7, 5);
    view.timerTick();
    EXPECT_TRUE(view.tmrHilight().isActive());

    const QColor white = background();
    view.hilightTick();
    const QColor grey = background();
    EXPECT_EQ(grey, QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(view.txtMain()->palette().color(QPalette::Text), QColor(Qt::black));
    view.hilightTick();
    EXPECT_EQ(background(), QColor(Qt::black));
    EXPECT_EQ(view.txtMain()->palette().color(QPalette::Text), QColor(Qt::white));
    view.hilightTick();
    EXPECT_EQ(background(), grey);
    EXPECT_NE(white, grey);
    EXPECT_EQ(fakes.tone.beeps, (std::vector<std::pair<int, int>>(3, {400, 100})));

    view.cmdDisable()->click();
    EXPECT_FALSE(view.timer().isActive());
    EXPECT_FALSE(view.tmrHilight().isActive());
    EXPECT_EQ(background(), grey); // colours stay
}

TEST_F(TimedActionViewTest, TheRealTimersDriveTheAlarm)
{
    setTime(7, 4);
    view.t1()->setText("7");
    view.t2()->setText("4");
    view.cmdStart()->click();
    EXPECT_TRUE(waitUntil([&] { return fakes.tone.beeps.size() >= 2; }, 4000));
    view.t2()->setText("04"); // editing enables Start, which silences and re-arms
    view.cmdStart()->click();
    EXPECT_FALSE(view.tmrHilight().isActive());
    EXPECT_TRUE(view.timer().isActive());
}

TEST_F(TimedActionViewTest, ProgramStartsOnceFromTheCommandLine)
{
    view.optApp()->click();
    view.txtApp()->setText("/usr/bin/xclock -digital");
    setTime(7, 5);
    view.t1()->setText("7");
    view.t2()->setText("05");
    view.cmdStart()->click();
    view.timerTick();
    view.timerTick();
    EXPECT_EQ(fakes.launcher.commandLines, QStringList{"/usr/bin/xclock -digital"});
    EXPECT_FALSE(view.timer().isActive());
    EXPECT_TRUE(view.cmdStart()->isEnabled());
    EXPECT_FALSE(view.cmdDisable()->isEnabled());
}

TEST_F(TimedActionViewTest, AnEmptyProgramLineIsTriedAgainOnTheNextTick)
{
    fakes.launcher.outcome = LaunchOutcome::InvalidArgument;
    view.optApp()->click();
    setTime(7, 5);
    view.t2()->setText("5");
    view.cmdStart()->click();
    view.timerTick();
    view.timerTick();
    EXPECT_EQ(fakes.launcher.commandLines.size(), 2);
    EXPECT_TRUE(view.timer().isActive());
    EXPECT_FALSE(view.cmdStart()->isEnabled());
}

TEST_F(TimedActionViewTest, ShutDownChoiceThreeLogsOff)
{
    view.option2()->click();
    view.optShut()->click();
    setTime(7, 5);
    view.t2()->setText("5");
    view.cmdStart()->click();
    view.timerTick();
    view.timerTick();
    EXPECT_EQ(fakes.power.calls,
              (std::vector<std::string>{"enableShutdownPrivilege", "LogOff", "enableShutdownPrivilege", "LogOff"}));
    EXPECT_TRUE(view.timer().isActive());
}

TEST_F(TimedActionViewTest, EditingTheTimeEnablesStart)
{
    view.cmdStart()->click();
    ASSERT_FALSE(view.cmdStart()->isEnabled());
    view.t1()->setText("8");
    EXPECT_TRUE(view.cmdStart()->isEnabled());
}

TEST_F(TimedActionViewTest, ChoosingAProgramFillsTheLineAndCancelKeepsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("chay.sh"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);

    view.optApp()->click();
    QString title, startFolder;
    const auto chooser = whenModal<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        startFolder = dialog->directory().absolutePath();
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"Tep chuong trinh (*)", "Tep SH (*.sh)"}));
        dialog->selectFile(program);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    view.cmdApp()->click();
    EXPECT_EQ(title, "Mo tep chuong trinh");
    EXPECT_EQ(startFolder, QDir::homePath());
    EXPECT_EQ(view.txtApp()->text(), program);

    const auto cancel = whenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    const SeenBox seen = answerBox([&] { view.cmdApp()->click(); });
    EXPECT_EQ(seen.title, QStringLiteral("Th\u00F4ng b\u00E1o"));
    EXPECT_EQ(seen.text, QStringLiteral("B\u1EA1n ch\u01B0a ch\u1ECDn t\u1EC7p"));
    EXPECT_EQ(view.txtApp()->text(), program);
}

TEST_F(TimedActionViewTest, TheMenusMemoryItemShowsTheToolsAloneAndReleases)
{
    view.releaseMemoryFromMenu();
    EXPECT_TRUE(view.toolsPage()->isVisible());
    EXPECT_FALSE(view.fraTime()->isVisible() || view.fraAction()->isVisible() || view.fraConfig()->isVisible());
    EXPECT_EQ(fakes.memory.asked, 101);
    EXPECT_EQ(view.toolsPage()->progress()->caption(), "Giai phong RAM..........");
}
