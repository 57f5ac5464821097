/*
 * Drives TimedActionView through its widgets with fake services and a fake clock, calling
 * timerTick and hilightTick directly instead of waiting for the timers. Covers the start-up
 * defaults, the frames each page switch shows, what each action enables, the alarm's flash and
 * beep, program launch and its failure notices, the input checks on Start, and power requests. It
 * also covers the program-file dialog and its translation, keyboard order and screen-reader names.
 * whenModal and answerBox answer modal boxes, so a test never blocks on one.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include "shell/qt/toolkit_translator.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_frame.h"
#include "shell/qt/uni_option.h"
#include "support/keyboard_walk.h"
#include "support/modal.h"
#include "support/qstring_print.h"
#include "tools/qt/fake_tool_services.h"
#include "tools/qt/release_progress_bar.h"
#include "tools/qt/timed_action_view.h"
#include "tools/qt/tools_page.h"

using namespace lumo;

namespace {

// Sets the fake clock to 07:04:58 before applying the start-up defaults. The hour and minute boxes
// therefore start at 7 and 4, and the clock sits just short of 7:05.
class TimedActionViewTest : public ::testing::Test {
protected:
    TimedActionViewTest() : view(fakes.services())
    {
        fakes.clock.current = QDateTime(QDate(2024, 3, 15), QTime(7, 4, 58));
        view.applyStartupDefaults(fakes.clock.now().time());
        view.show();
    }

    // Keeps the date and zeroes the seconds, so a test moves straight into or out of a due minute.
    void setTime(int hour, int minute) { fakes.clock.current.setTime(QTime(hour, minute, 0)); }

    // The base colour of the message box, which is the colour the alarm flash changes.
    QColor background() const { return view.txtMain()->palette().color(QPalette::Base); }

    // fakes is declared before view, so it is built first and the view's constructor can take its
    // services.
    FakeToolServices fakes;
    TimedActionView view;
};

// Every text a user can read in a dialog: titles, labels, buttons, tips,
// screen-reader names, list headers and choices, menu items, and the
// folder's listing.
QStringList readableTexts(QFileDialog* dialog)
{
    // Starts with the window title, then gathers from every child widget its tip, help and
    // screen-reader texts, plus whatever text its own type shows.
    QStringList texts{dialog->windowTitle()};
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        texts << w->toolTip() << w->whatsThis() << w->accessibleName() << w->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        if (auto* line = qobject_cast<QLineEdit*>(w))
            texts << line->placeholderText();
        if (auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        // Header titles are read only while the header is shown, since a hidden header is never
        // seen.
        if (auto* tree = qobject_cast<QTreeView*>(w); tree && !tree->isHeaderHidden())
            for (int column = 0; column < tree->model()->columnCount(); ++column)
                texts << tree->model()->headerData(column, Qt::Horizontal).toString();
        // Lists other than the folder's own: the places beside it.
        if (auto* list = qobject_cast<QListView*>(w); list && list->objectName() != QLatin1String("listView"))
            for (int row = 0; row < list->model()->rowCount(); ++row)
                texts << list->model()->index(row, 0).data().toString();
    }
    for (QAction* action : dialog->findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    // The folder's listing: sizes, types and dates.
    auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    // Reads columns 1 to 3 only, because column 0 holds the entries' own names, which are not Qt's
    // words.
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
        for (int column = 1; column <= 3; ++column)
            texts << list->model()->index(row, column, list->rootIndex()).data().toString();
    // Empty and repeated strings are dropped so callers can treat the result as a set.
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

} // namespace

TEST_F(TimedActionViewTest, StartUpDefaults)
{
    // The boxes take the clock's hour and minute, 7 and 4 from 07:04:58, with no leading zero.
    EXPECT_EQ(view.t1()->text(), "7");
    EXPECT_EQ(view.t2()->text(), "4");
    EXPECT_TRUE(view.optAlarm()->value());
    EXPECT_TRUE(view.optForce()->value());
    EXPECT_EQ(view.scheduler().shutdownMode(), ShutdownMode::Shutdown);
    EXPECT_TRUE(view.txtMain()->isEnabled());
    EXPECT_TRUE(view.chkBeep()->isEnabled());
    EXPECT_TRUE(view.chkBeep()->isChecked());
    // The alarm is the chosen action at start, so the program button stays off.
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
    // At rest the tools page shows its idle caption, which differs from the one a finished release
    // leaves.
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
    // Each action enables only its own controls: the message and beep for the alarm, the program
    // button for a program, and nothing for a shutdown.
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
    // A leading zero in the hour is accepted at Start.
    view.t1()->setText("07");
    view.t2()->setText("5");
    view.cmdStart()->click();
    EXPECT_TRUE(view.timer().isActive());
    EXPECT_FALSE(view.cmdStart()->isEnabled());

    // The clock still reads 07:04:58, short of the due minute, so no flash starts.
    view.timerTick(); // 07:04: not yet
    EXPECT_FALSE(view.tmrHilight().isActive());
    setTime(7, 5);
    view.timerTick();
    EXPECT_TRUE(view.tmrHilight().isActive());

    // white is the colour before any flash, kept so the end of the test can compare against it.
    const QColor white = background();
    // The first flash tick paints the box grey with black text, the second black with white text,
    // and the third grey again. Each tick adds one beep of (400, 100), giving three beeps.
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

    // Disable stops both timers and restores the normal base colour, with the text set to (192, 0,
    // 192).
    view.cmdDisable()->click();
    EXPECT_FALSE(view.timer().isActive());
    EXPECT_FALSE(view.tmrHilight().isActive());
    EXPECT_EQ(background(), white); // the normal look is back
    EXPECT_EQ(view.txtMain()->palette().color(QPalette::Text), QColor(192, 0, 192));
}

TEST_F(TimedActionViewTest, TheRealTimersDriveTheAlarm)
{
    // The clock is already in the due minute, so the real timers start the alarm without a direct
    // tick; the wait allows 4 seconds for two beeps.
    setTime(7, 4);
    view.t1()->setText("7");
    view.t2()->setText("4");
    view.cmdStart()->click();
    EXPECT_TRUE(waitUntil([&] { return fakes.tone.beeps.size() >= 2; }, 4000));
    view.t2()->setText("04"); // editing enables Start, which silences and re-arms
    view.cmdStart()->click();
    // Start stops the flash and arms again for the same time.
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
    // Two ticks in the same due minute start the program only once. After that the view disarms:
    // the timer stops, Start is enabled and Disable is not.
    view.timerTick();
    view.timerTick();
    EXPECT_EQ(fakes.launcher.commandLines, QStringList{"/usr/bin/xclock -digital"});
    EXPECT_FALSE(view.timer().isActive());
    EXPECT_TRUE(view.cmdStart()->isEnabled());
    EXPECT_FALSE(view.cmdDisable()->isEnabled());
}

TEST_F(TimedActionViewTest, AProgramThatCannotStartIsToldOnceWithItsNameAndWhy)
{
    struct Case {
        LaunchOutcome outcome;
        const char* commandLine;
        const char* text;
    };
    // Each launch outcome gets its own message naming the command line; a blank line gets a
    // message of its own that names no command.
    const Case cases[] = {
        {LaunchOutcome::NotFound, "/opt/khong-co",
         "Không chạy được chương trình “/opt/khong-co”: không có tệp hay chương trình nào như thế."},
        {LaunchOutcome::NotExecutable, "/home/an/ghi-chu.txt",
         "Không chạy được chương trình “/home/an/ghi-chu.txt”: tệp này không được phép chạy như một chương trình."},
        {LaunchOutcome::UnquotedSpaces, "/home/an/Chuong trinh/chay.sh",
         "Không chạy được chương trình “/home/an/Chuong trinh/chay.sh”: đường dẫn có dấu cách, hãy đặt cả đường dẫn "
         "trong dấu ngoặc kép \"...\"."},
        {LaunchOutcome::InvalidArgument, " ",
         "Đến giờ hẹn nhưng ô đường dẫn chương trình đang trống: không có chương trình nào được chạy."},
    };
    for (const Case& c : cases) {
        fakes.launcher.commandLines.clear();
        fakes.launcher.outcome = c.outcome;
        view.optApp()->click();
        view.txtApp()->setText(QStringLiteral("/usr/bin/xclock"));
        setTime(7, 5);
        view.t2()->setText("5");
        view.cmdStart()->click();
        ASSERT_TRUE(view.timer().isActive());
        // The line is changed after arming, so the message must name what the box holds at the due
        // time, not what it held at Start.
        view.txtApp()->setText(QString::fromUtf8(c.commandLine)); // changed once armed
        QSignalSpy told(&view, &TimedActionView::programNotStarted);
        SeenBox seen;
        bool armedDuringTheMessage = true;
        // Records the box and whether the view was still armed while it was open; clicking the
        // first button closes it.
        const auto watch = whenModal<QMessageBox>([&](QMessageBox* box) {
            ++seen.count;
            seen.title = box->windowTitle();
            seen.text = box->text();
            // The view must be disarmed before the box shows, so no later tick in the same minute
            // finds it armed.
            armedDuringTheMessage = view.timer().isActive() || !view.cmdStart()->isEnabled();
            box->buttons().front()->click();
        });
        // A second tick in the same minute must not launch or tell again: one box, one signal, one
        // launch.
        view.timerTick();
        view.timerTick();
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.title, QStringLiteral("Thông báo"));
        EXPECT_EQ(seen.text, QString::fromUtf8(c.text));
        EXPECT_FALSE(armedDuringTheMessage);
        ASSERT_EQ(told.count(), 1);
        EXPECT_EQ(told.at(0).at(0).toString(), QString::fromUtf8(c.commandLine));
        EXPECT_EQ(fakes.launcher.commandLines.size(), 1);
        EXPECT_FALSE(view.timer().isActive());
        EXPECT_TRUE(view.cmdStart()->isEnabled());
        EXPECT_FALSE(view.cmdDisable()->isEnabled());
    }
}

// One Start attempt: the boxes' texts, the chosen action, and the message expected, or an empty
// message when Start should arm.
struct StartRow {
    const char* name;
    const char* hour;
    const char* minute;
    bool program; // the program action chosen, else the alarm
    const char* programLine;
    const char* message;  // the message, or nothing when Start arms
    const char* wrongBox; // "T1", "T2" or "txtApp": the box given the focus
};

// Lets gtest print a failing row by its name alone.
void PrintTo(const StartRow& c, std::ostream* os)
{
    *os << c.name;
}

class TimedActionStart : public TimedActionViewTest, public ::testing::WithParamInterface<StartRow> {};

TEST_P(TimedActionStart, ArmsOrSaysWhichBoxCanNeverBeDue)
{
    const StartRow& c = GetParam();
    if (c.program)
        view.optApp()->click();
    view.t1()->setText(QString::fromUtf8(c.hour));
    view.t2()->setText(QString::fromUtf8(c.minute));
    view.txtApp()->setText(QString::fromUtf8(c.programLine));
    // A snapshot of the scheduler's controls, compared after a refusal to show that nothing was
    // changed.
    const SchedulerControls before = view.scheduler().controls();

    // answerBox runs the click, answers any message box it raises and reports what was seen.
    const SeenBox seen = answerBox([&] { view.cmdStart()->click(); });
    EXPECT_EQ(seen.text, QString::fromUtf8(c.message));
    EXPECT_EQ(view.t1()->text(), QString::fromUtf8(c.hour)); // the boxes keep what was typed
    EXPECT_EQ(view.t2()->text(), QString::fromUtf8(c.minute));
    EXPECT_EQ(view.txtApp()->text(), QString::fromUtf8(c.programLine));
    // An empty message means Start should have armed with no box at all.
    if (!*c.message) {
        EXPECT_EQ(seen.count, 0);
        EXPECT_TRUE(view.timer().isActive());
        EXPECT_FALSE(view.cmdStart()->isEnabled());
        return;
    }
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.title, QStringLiteral("Thông báo"));
    EXPECT_FALSE(view.timer().isActive()); // nothing armed, the controls as they were
    EXPECT_EQ(view.scheduler().controls(), before);
    EXPECT_TRUE(view.cmdStart()->isEnabled());
    EXPECT_TRUE(view.cmdDisable()->isEnabled());
    // wrongBox names the box that must get the focus, with its whole text selected so typing
    // replaces it.
    const QLineEdit* wrong = c.wrongBox == std::string("T1")   ? view.t1()
                             : c.wrongBox == std::string("T2") ? view.t2()
                                                               : view.txtApp();
    EXPECT_EQ(view.focusWidget(), wrong);
    EXPECT_EQ(wrong->selectedText(), wrong->text());
}

// The hour must be a whole number from 0 to 23, so a fraction, letters, a sign or a huge number is
// refused like 24. The hour is checked before the program line, as the last row shows with both of
// them wrong.
const char* const kHourMessage = "Ô giờ phải là một số nguyên từ 0 đến 23.";
const char* const kMinuteMessage = "Ô phút phải là một số nguyên từ 0 đến 59.";
const char* const kProgramMessage =
    "Ô đường dẫn chương trình đang trống: hãy bấm «Chọn CT» để chọn chương trình cần chạy.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, TimedActionStart, ::testing::Values(
    StartRow{"Plain", "7", "5", false, "", "", ""},
    StartRow{"LeadingZeros", "07", "05", false, "", "", ""},
    StartRow{"Midnight", "0", "0", false, "", "", ""},
    StartRow{"LastMinuteOfTheDay", "23", "59", false, "", "", ""},
    StartRow{"Hour24", "24", "0", false, "", kHourMessage, "T1"},
    StartRow{"NegativeHour", "-1", "0", false, "", kHourMessage, "T1"},
    StartRow{"EmptyHour", "", "0", false, "", kHourMessage, "T1"},
    StartRow{"WordHour", "bay", "0", false, "", kHourMessage, "T1"},
    StartRow{"HourWithLetters", "7h", "0", false, "", kHourMessage, "T1"},
    StartRow{"FractionHour", "7.5", "0", false, "", kHourMessage, "T1"},
    StartRow{"TooLargeHour", "99999999999", "0", false, "", kHourMessage, "T1"},
    StartRow{"Minute60", "7", "60", false, "", kMinuteMessage, "T2"},
    StartRow{"NegativeMinute", "7", "-5", false, "", kMinuteMessage, "T2"},
    StartRow{"EmptyMinute", "7", "", false, "", kMinuteMessage, "T2"},
    StartRow{"WordMinute", "7", "x", false, "", kMinuteMessage, "T2"},
    StartRow{"ProgramNamed", "7", "5", true, "/usr/bin/xclock", "", ""},
    StartRow{"ProgramLineEmpty", "7", "5", true, "", kProgramMessage, "txtApp"},
    StartRow{"ProgramLineBlank", "7", "5", true, "   ", kProgramMessage, "txtApp"},
    StartRow{"TheHourBeforeTheProgram", "25", "5", true, "", kHourMessage, "T1"}));
// clang-format on

TEST_F(TimedActionViewTest, TheAlarmsStartAndEndAreTold)
{
    QSignalSpy started(&view, &TimedActionView::alarmStarted);
    QSignalSpy stopped(&view, &TimedActionView::alarmStopped);
    // Only the minute is set; the hour box keeps the 7 from the start-up defaults.
    setTime(7, 5);
    view.t2()->setText("5");
    view.cmdStart()->click();
    view.timerTick();
    view.timerTick(); // the whole due minute keeps it going: told once
    view.hilightTick();
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(stopped.count(), 0);
    view.cmdDisable()->click();
    EXPECT_EQ(stopped.count(), 1);
}

TEST_F(TimedActionViewTest, OutOfViewAFailedStartRaisesNoBox)
{
    fakes.launcher.outcome = LaunchOutcome::NotFound;
    view.optApp()->click();
    view.txtApp()->setText(QStringLiteral("/opt/khong-co"));
    setTime(7, 5);
    view.t2()->setText("5");
    view.cmdStart()->click();
    view.hide(); // in the tray: the application tells the user instead
    QSignalSpy told(&view, &TimedActionView::programNotStarted);
    // The hidden view raises no box, yet still emits programNotStarted once.
    const SeenBox seen = answerBox([&] { view.timerTick(); });
    EXPECT_EQ(seen.count, 0);
    EXPECT_EQ(told.count(), 1);
}

TEST_F(TimedActionViewTest, ShutDownChoiceThreeLogsOff)
{
    // Choosing option2 makes the shutdown action log off, as the power calls below show.
    view.option2()->click();
    view.optShut()->click();
    setTime(7, 5);
    view.t2()->setText("5");
    view.cmdStart()->click();
    view.timerTick();
    view.timerTick();
    // Each of the two ticks in the due minute asks again, each time after enabling the privilege.
    // The timer stays armed, unlike after a program start.
    EXPECT_EQ(fakes.power.calls,
              (std::vector<std::string>{"enableShutdownPrivilege", "LogOff", "enableShutdownPrivilege", "LogOff"}));
    EXPECT_TRUE(view.timer().isActive());
}

TEST_F(TimedActionViewTest, ARefusedShutDownIsToldAndTheNextTickAsksAgain)
{
    view.optShut()->click();
    setTime(7, 5);
    view.t2()->setText("5");
    view.cmdStart()->click();
    // The first tick's request waits in the fake until the test answers it.
    view.timerTick();
    // Refusing it shows one box, whose title and wording come from the request and the failure
    // kind rather than from the raw detail.
    const SeenBox seen = answerBox([&] {
        fakes.power.refuse({PowerFailureKind::NoService, "The name org.freedesktop.login1 was not provided"});
    });
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.title, QStringLiteral("Tắt máy — Lịch Lumo"));
    EXPECT_EQ(seen.text, QStringLiteral("Không tắt được máy.\nLý do: không có dịch vụ quản lý phiên/nguồn"));
    // The next tick in the due minute asks again, leaving one new request waiting.
    view.timerTick();
    EXPECT_EQ(fakes.power.waiting.size(), 1u);
}

TEST_F(TimedActionViewTest, EditingTheTimeEnablesStart)
{
    // The default hour and minute are valid, so Start arms and disables itself.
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
    // Checks the dialog's title, its starting folder and its two name filters, then picks the file
    // and accepts through the slot, as a user's Open would.
    const auto chooser = whenModal<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        startFolder = dialog->directory().absolutePath();
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"Tep chuong trinh (*)", "Tep SH (*.sh)"}));
        dialog->selectFile(program);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    view.cmdApp()->click();
    EXPECT_EQ(title, "Mo tep chuong trinh");
    // The dialog opens on the home folder.
    EXPECT_EQ(startFolder, QDir::homePath());
    EXPECT_EQ(view.txtApp()->text(), program);

    // Cancelling shows a notice and leaves the line as it was.
    const auto cancel = whenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    const SeenBox seen = answerBox([&] { view.cmdApp()->click(); });
    EXPECT_EQ(seen.title, QStringLiteral("Th\u00F4ng b\u00E1o"));
    EXPECT_EQ(seen.text, QStringLiteral("B\u1EA1n ch\u01B0a ch\u1ECDn t\u1EC7p"));
    EXPECT_EQ(view.txtApp()->text(), program);
}

// The program dialog opened on a home folder of the test's own: a folder, a
// script the user may run and one they may not.
class ProgramDialogTest : public TimedActionViewTest {
protected:
    // Saves HOME, then builds a folder and two scripts in a temporary home and makes only chay.sh
    // executable. It then points HOME there, and the destructor puts the old value back.
    ProgramDialogTest() : m_userHome(qgetenv("HOME"))
    {
        QDir(home.path()).mkdir(QStringLiteral("thu-muc"));
        for (const char* name : {"chay.sh", "ghi-chu.sh"}) {
            QFile file(home.filePath(QString::fromLatin1(name)));
            file.open(QIODevice::WriteOnly);
            // Each script is 10 bytes, which is the size the translated dialog must show.
            file.write("#!/bin/sh\n");
        }
        QFile::setPermissions(home.filePath(QStringLiteral("chay.sh")),
                              QFile::permissions(home.filePath(QStringLiteral("chay.sh"))) | QFileDevice::ExeOwner);
        qputenv("HOME", home.path().toUtf8());
        // The program action enables the button that opens the dialog.
        view.optApp()->click();
    }
    ~ProgramDialogTest() override { qputenv("HOME", m_userHome); }

    // The names the dialog lists in the folder it shows, in its order.
    static QStringList listed(QFileDialog* dialog)
    {
        // The listing is read under the root index, the folder the dialog shows, with column 0
        // giving the names.
        auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            names << list->model()->index(row, 0, list->rootIndex()).data().toString();
        return names;
    }

    // Opens the dialog, runs `look` once the folder is listed, then cancels
    // it and answers the "no file chosen" notice.
    void inDialog(const std::function<void(QFileDialog*)>& look)
    {
        const auto chooser = whenModal<QFileDialog>([&](QFileDialog* dialog) {
            // The file model fills in the folder asynchronously, so the check waits for the first
            // entries before running look.
            if (waitUntil([&] { return !listed(dialog).isEmpty(); }))
                look(dialog);
            else
                ADD_FAILURE() << "the dialog listed nothing";
            // Cancelling raises the no-file notice, which the surrounding answerBox answers.
            dialog->reject();
        });
        answerBox([&] { view.cmdApp()->click(); });
    }

    QTemporaryDir home;

private:
    QByteArray m_userHome;
};

TEST_F(ProgramDialogTest, ListsFoldersAndProgramsOrEveryScript)
{
    inDialog([](QFileDialog* dialog) {
        // The first filter lists folders and executable files, with folders first, so ghi-chu.sh,
        // which cannot run, is left out.
        const QStringList programs{"thu-muc", "chay.sh"}; // folders first
        EXPECT_TRUE(waitUntil([&] { return listed(dialog) == programs; })) << listed(dialog).join(' ').toStdString();
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // In Qt, setting the index from code emits no activated signal, so both activation signals
        // are sent by hand, as a user's choice would send them.
        types->setCurrentIndex(1);
        emit types->activated(1);
        emit types->textActivated(types->itemText(1));
        const QStringList scripts{"thu-muc", "chay.sh", "ghi-chu.sh"};
        // The second filter, *.sh, shows both scripts.
        EXPECT_TRUE(waitUntil([&] { return listed(dialog) == scripts; })) << listed(dialog).join(' ').toStdString();
    });
}

// Qt has no Vietnamese of its own file dialog: whatever it shows in English
// must come out Vietnamese with the program's translator.
TEST_F(ProgramDialogTest, ShowsNoEnglish)
{
    // Not Qt's: the program's title and filters, and the names of files and
    // folders (those shown and the places beside them).
    QStringList ownTexts = QDir(home.path()).entryList();
    // Opens the dialog once and collects its texts, adding the program's own filters and title and
    // the sidebar places' folder names to ownTexts.
    auto dialogTexts = [&] {
        QStringList texts;
        inDialog([&](QFileDialog* dialog) {
            texts = readableTexts(dialog);
            ownTexts << dialog->nameFilters() << dialog->windowTitle();
            for (const QUrl& place : dialog->sidebarUrls())
                ownTexts << QFileInfo(place.toLocalFile()).fileName();
        });
        return texts;
    };
    // The first pass runs with no translator and gives the English texts to compare against.
    const QStringList english = dialogTexts();
    // As at the program's start: installed before the dialog exists.
    ToolkitTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // installTranslator posts LanguageChange events, and sending them now delivers them before the
    // second dialog opens. The Vietnamese default locale formats sizes and dates.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
    const QStringList shown = dialogTexts();
    // The locale and the translator are undone so later tests see the untranslated toolkit and the
    // C locale.
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    // Shows that the walk reached Qt's own English, so the check below cannot pass on an empty
    // walk.
    ASSERT_TRUE(english.contains(QStringLiteral("Look in:"))) << "the walk reads the dialog";
    for (const QString& text : shown) {
        // Names of entries and places, the program's own strings and absolute paths may match the
        // English pass.
        const bool notQts = ownTexts.contains(text) || text.startsWith(QLatin1Char('/'));
        EXPECT_FALSE(english.contains(text) && !notQts) << "still English: " << text.toStdString();
    }
    // A sample of translations that must appear, including each script's size of 10 bytes.
    for (const char* text :
         {"Tìm trong:", "&Mở", "Hủy", "Loại tệp:", "Tên", "Thư mục", "văn lệnh trình bao", "10 byte"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
}

TEST_F(TimedActionViewTest, TheMenusMemoryItemShowsTheToolsAloneAndReleases)
{
    // The menu item switches to the tools page alone and runs a whole release, which asks for 101
    // blocks.
    view.releaseMemoryFromMenu();
    EXPECT_TRUE(view.toolsPage()->isVisible());
    EXPECT_FALSE(view.fraTime()->isVisible() || view.fraAction()->isVisible() || view.fraConfig()->isVisible());
    EXPECT_EQ(fakes.memory.asked, 101);
    // After the release the caption is the closing one, not the idle one the page shows
    // beforehand.
    EXPECT_EQ(view.toolsPage()->progress()->caption(), "Giai phong RAM..........");
}

// Tab from a page's switch through the page, top to bottom, to the message
// box and round again; Shift+Tab the same way back. Of a group of switches
// one is a stop, the first or the last one the keyboard was on (the arrows
// move in the group), and a disabled button none. The message box lets Tab go, typing no tab.
TEST_F(TimedActionViewTest, TabWalksEachPageInReadingOrderAndLeavesTheMessage)
{
    ASSERT_TRUE(activate(&view));
    ToolsPage* tools = view.toolsPage();
    // cmdApp is not a stop because it is disabled while the alarm is chosen, and only optShut
    // stands for the action group.
    const struct {
        QToolButton* page;
        QList<QWidget*> stops; // after the switch, in Tab order
    } pages[] = {
        {view.optTime(),
         {view.t1(), view.t2(), view.cmdStart(), view.cmdDisable(), view.optShut(), view.chkBeep(), view.txtApp()}},
        {view.optSetup(), {view.optForce()}},
        {view.optCaocap(),
         {tools->monitorButton(), tools->shutdownButton(), tools->restartButton(), tools->releaseButton()}},
    };
    const QString message = view.txtMain()->toPlainText();
    for (const auto& page : pages) {
        page.page->click();
        QList<QWidget*> forward = page.stops;
        // Going forward, Tab passes every stop, then the message box, and comes back to the
        // switch.
        forward << view.txtMain() << page.page;
        const QList<QWidget*> walked = tabWalk(page.page);
        EXPECT_EQ(walked, forward) << namesOf(walked).join(u'|').toStdString();
        // None of the stops may be read-only text.
        for (QWidget* w : walked)
            EXPECT_FALSE(isReadOnlyText(w)) << accessibleNameOf(w).toStdString();

        // Backward is the same list reversed, starting after the switch and ending back on it. For
        // the setup page that is the message box, then optForce, then optSetup.
        QList<QWidget*> backward(forward.rbegin() + 1, forward.rend());
        backward << page.page;
        const QList<QWidget*> back = tabWalk(page.page, false);
        EXPECT_EQ(back, backward) << namesOf(back).join(u'|').toStdString();
    }
    // Passing through the message box typed no tab into it.
    EXPECT_EQ(view.txtMain()->toPlainText(), message);
}

// The arrows reach the switches Tab passes over, and choose as they go.
TEST_F(TimedActionViewTest, ArrowsReachEverySwitchOfAGroup)
{
    ASSERT_TRUE(activate(&view));
    view.optTime()->setFocus();
    // Down moves the focus to the next page switch and shows that page.
    QTest::keyClick(view.optTime(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), view.optSetup());
    EXPECT_TRUE(view.fraConfig()->isVisible());
    QTest::keyClick(view.optSetup(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), view.optCaocap());
    EXPECT_TRUE(view.toolsPage()->isVisible());

    view.optTime()->click();
    view.optAlarm()->setFocus();
    // Down from the alarm chooses the program action and enables its button; two Ups from there
    // land on the shutdown action.
    QTest::keyClick(view.optAlarm(), Qt::Key_Down);
    EXPECT_TRUE(view.optApp()->value());
    EXPECT_TRUE(view.cmdApp()->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(view.optShut()->value());
}

// A screen reader names every control in Vietnamese, the hour and the
// minute apart.
TEST_F(TimedActionViewTest, EveryControlHasAVietnameseName)
{
    const QList<QWidget*> controls = keyboardControls(&view);
    // At least 21 controls are reachable by keyboard, and nameProblem must accept each one's name.
    EXPECT_GE(controls.size(), 21);
    for (QWidget* w : controls)
        EXPECT_EQ(nameProblem(w), QString()) << w->metaObject()->className() << " " << w->toolTip().toStdString();
    // The hour and minute boxes get different names so a screen reader tells them apart.
    EXPECT_EQ(accessibleNameOf(view.t1()), QStringLiteral("Giờ"));
    EXPECT_EQ(accessibleNameOf(view.t2()), QStringLiteral("Phút"));
    EXPECT_EQ(accessibleNameOf(view.txtApp()), QStringLiteral("Chương trình"));
}
