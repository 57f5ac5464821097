#pragma once

#include <QTime>
#include <QTimer>
#include <QWidget>

#include "tools/scheduler.h"
#include "tools/tool_services.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace lumo {

class UniButton;
class UniFrame;
class UniOption;

class ToolsPage;

// The timed action view, frame `hengioxnhi`: three pages chosen down the
// left (time and action, shut-down choice, tools) and the message box
// `txtMain` at the right. Its timers run while the window is hidden.
class TimedActionView : public QWidget, private SchedulerEffects {
    Q_OBJECT
public:
    TimedActionView(ToolServices services, QWidget* parent = nullptr);

    // Start-up step 17: shut down as the power action, the alarm chosen, the
    // message box enabled, the hour and minute of `startupTime` in the boxes.
    void applyStartupDefaults(const QTime& startupTime);
    // The tray's memory item: the tools page alone, then a release.
    void releaseMemoryFromMenu();

    ToolsPage* toolsPage() const { return m_caocap; }
    const Scheduler& scheduler() const { return m_scheduler; }

    // The controls, for the window's wiring and for tests.
    QToolButton* optTime() const { return m_optTime; }
    QToolButton* optSetup() const { return m_optSetup; }
    QToolButton* optCaocap() const { return m_optCaocap; }
    UniFrame* fraTime() const { return m_fraTime; }
    UniFrame* fraAction() const { return m_fraAction; }
    UniFrame* fraConfig() const { return m_fraConfig; }
    QLineEdit* t1() const { return m_t1; }
    QLineEdit* t2() const { return m_t2; }
    UniButton* cmdStart() const { return m_cmdStart; }
    UniButton* cmdDisable() const { return m_cmdDisable; }
    UniOption* optShut() const { return m_optShut; }
    UniOption* optAlarm() const { return m_optAlarm; }
    UniOption* optApp() const { return m_optApp; }
    UniButton* cmdApp() const { return m_cmdApp; }
    QLineEdit* txtApp() const { return m_txtApp; }
    QCheckBox* chkBeep() const { return m_chkBeep; }
    UniOption* optForce() const { return m_optForce; }
    UniOption* option1() const { return m_option1; }
    UniOption* option2() const { return m_option2; }
    QPlainTextEdit* txtMain() const { return m_txtMain; }
    const QTimer& timer() const { return m_timer; }
    const QTimer& tmrHilight() const { return m_tmrHilight; }

    // One tick of each timer, as their timeouts run them.
    void timerTick();
    void hilightTick();

    // The failure's message box (launchFailureText), when the window is in
    // view; out of view the application tells the user (TimedActionNotices).
    void showProgramFailure(const QString& commandLine, LaunchOutcome outcome);

signals:
    // The program due was not started; emitted once, after the timer is off.
    void programNotStarted(const QString& commandLine, LaunchOutcome outcome);
    // The alarm signal began or ended (`tmrHilight` on or off).
    void alarmStarted();
    void alarmStopped();

private:
    void createPageChoice();
    void createTimePage();
    void createActionFrame();
    void createShutdownPage();
    void createMessageBox();
    // Tab and Shift+Tab: the page switches, the shown page top to bottom,
    // then the message box.
    void setReadingOrder();
    void showPage(QWidget* page);
    void chooseAction(TimedAction action);
    void chooseProgram();
    // `cmdStart`: armed, or a message naming the box that can never be due.
    void startClick();
    void syncControls();

    LaunchOutcome startProgram() override;
    void programFailed(LaunchOutcome outcome) override;
    void powerAction(ShutdownMode mode) override;
    void beep() override;

    ToolServices m_services;
    Scheduler m_scheduler;
    QTimer m_timer;
    QTimer m_tmrHilight;

    QToolButton* m_optTime = nullptr;
    QToolButton* m_optSetup = nullptr;
    QToolButton* m_optCaocap = nullptr;
    UniFrame* m_fraTime = nullptr;
    UniFrame* m_fraAction = nullptr;
    UniFrame* m_fraConfig = nullptr;
    ToolsPage* m_caocap = nullptr;
    QLineEdit* m_t1 = nullptr;
    QLineEdit* m_t2 = nullptr;
    UniButton* m_cmdStart = nullptr;
    UniButton* m_cmdDisable = nullptr;
    UniOption* m_optShut = nullptr;
    UniOption* m_optAlarm = nullptr;
    UniOption* m_optApp = nullptr;
    UniButton* m_cmdApp = nullptr;
    QLineEdit* m_txtApp = nullptr;
    QCheckBox* m_chkBeep = nullptr;
    UniOption* m_optForce = nullptr;
    UniOption* m_option1 = nullptr;
    UniOption* m_option2 = nullptr;
    QPlainTextEdit* m_txtMain = nullptr;
};

} // namespace lumo
