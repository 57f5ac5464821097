/*
 * Lays out the timed action view and keeps it in step with a Scheduler, which holds the time, the
 * action, the shut-down mode and whether the timers run. The text boxes, options and buttons hand
 * their changes to the scheduler. After each change syncControls copies its controls() and
 * messageColours() back onto the two timers, the Start and Stop buttons and the message box. Each
 * timer timeout calls tick or signal with the view itself as SchedulerEffects, so the scheduler
 * starts a program, a power action or a beep through the overrides at the end.
 */
#include "tools/qt/timed_action_view.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

#include "platform/qt/clock.h"
#include "platform/qt/program_launcher.h"
#include "platform/tone_player.h"
#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_frame.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/uni_msg_box.h"
#include "shell/qt/uni_option.h"
#include "shell/qt/win_colour.h"
#include "tools/power_functions.h"
#include "tools/qt/power_failure_box.h"
#include "tools/qt/program_folder_model.h"
#include "tools/qt/release_progress_bar.h"
#include "tools/qt/tools_page.h"
#include "tools/timed_action_messages.h"

namespace lumo {
namespace {

// The main timer checks the clock once a second; the signal timer steps every 500 ms while the
// scheduler asks for it.
constexpr int kTickMs = 1000;
constexpr int kSignalMs = 500;
// Text colour of the program path box, in the form winColour takes.
constexpr std::uint32_t kAppBoxText = 16711935;

const QString kToolsCaption = QStringLiteral("Giai Phong RAM.............");
const QString kDialogTitle = QStringLiteral("Mo tep chuong trinh");
// The pattern (*) lets every name through; ProgramFolderModel narrows the list to programs.
const QString kProgramsFilter = QStringLiteral("Tep chuong trinh (*)");
const QString kScriptsFilter = QStringLiteral("Tep SH (*.sh)");
const QString kNoticeTitle = QStringLiteral("Th\u00F4ng b\u00E1o");
const QString kNoFileText = QStringLiteral("B\u1EA1n ch\u01B0a ch\u1ECDn t\u1EC7p");

QColor boxColour(std::uint32_t colour)
{
    // kSystemButtonFace stands for the theme's button colour, so it is read from the application
    // palette and not converted.
    if (colour == kSystemButtonFace)
        return QApplication::palette().color(QPalette::Button);
    return winColour(colour);
}

QToolButton* pageButton(QStyle::StandardPixmap icon, const QString& name, const QString& tooltip, const QString& label,
                        int y, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAccessibleName(name);
    button->setCheckable(true);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tooltip);
    // The caption label spans x 0 to 52 under the 42-wide button, 2 pixels below its 34-pixel
    // height; parent owns the label, which is not returned.
    button->setGeometry(5, y, 42, 34);
    auto* caption = new UniLabel(label, parent);
    caption->setAlignment(Qt::AlignHCenter);
    caption->setGeometry(0, y + 36, 52, 16);
    return button;
}

UniOption* option(const QString& caption, const QString& tooltip, int x, int y, QWidget* parent)
{
    auto* opt = new UniOption(caption, parent);
    opt->setToolTip(tooltip);
    opt->move(x, y);
    // The option is sized after the move so that it fits its caption.
    opt->adjustSize();
    return opt;
}

} // namespace

TimedActionView::TimedActionView(ToolServices services, QWidget* parent) : QWidget(parent), m_services(services)
{
    setFixedSize(413, 205);
    setToolTip(QStringLiteral("Tinh nang hen gio cao cap"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, winColour(kBoardGreen));
    setPalette(pal);
    setAutoFillBackground(true);

    m_timer.setInterval(kTickMs);
    m_tmrHilight.setInterval(kSignalMs);
    connect(&m_timer, &QTimer::timeout, this, &TimedActionView::timerTick);
    connect(&m_tmrHilight, &QTimer::timeout, this, &TimedActionView::hilightTick);

    // The message box is made first and the tools page last. setReadingOrder needs every control,
    // the tools page's buttons included, so it runs after all of them.
    createMessageBox();
    createPageChoice();
    createTimePage();
    createActionFrame();
    createShutdownPage();
    m_caocap = new ToolsPage(services, this);
    m_caocap->setGeometry(56, 2, 253, 201);

    setReadingOrder();
    // setChecked emits no clicked signal, so the time page is shown by hand.
    m_optTime->setChecked(true);
    showPage(m_fraTime);
    // Brings the timers, the buttons and the message box colours to the scheduler's starting
    // state.
    syncControls();
    // Connected within one thread, so the box opens during the emit in programFailed, after its
    // syncControls.
    connect(this, &TimedActionView::programNotStarted, this, &TimedActionView::showProgramFailure);
}

void TimedActionView::createPageChoice()
{
    m_optTime = pageButton(QStyle::SP_BrowserReload, QStringLiteral("Hẹn giờ"),
                           QStringLiteral("Chon gio de tat may hoac bao thuc"), QStringLiteral("Gio72"), 6, this);
    m_optSetup = pageButton(QStyle::SP_DialogCloseButton, QStringLiteral("Cách tắt máy"),
                            QStringLiteral("Cach thuc tat may"), QStringLiteral("Ta81t ma1y"), 72, this);
    m_optCaocap = pageButton(QStyle::SP_ComputerIcon, QStringLiteral("Tính năng cao cấp"),
                             QStringLiteral("Cac tinh nang cao cap nhu tat man hinh,SuperFast Shudown"),
                             QStringLiteral("Cao ca61p"), 138, this);
    // A group of their own: as auto-exclusive buttons they would take the
    // Tab stop from the option buttons inside the pages too.
    auto* switches = new QButtonGroup(this);
    for (QToolButton* button : {m_optTime, m_optSetup, m_optCaocap})
        switches->addButton(button);
    // Pages switch on clicked, not toggled, so setChecked alone never switches a page; the
    // exclusive group unchecks the other two buttons.
    connect(m_optTime, &QToolButton::clicked, this, [this] { showPage(m_fraTime); });
    connect(m_optSetup, &QToolButton::clicked, this, [this] { showPage(m_fraConfig); });
    connect(m_optCaocap, &QToolButton::clicked, this, [this] {
        showPage(m_caocap);
        // The tools page's progress caption is reset each time that page is shown.
        m_caocap->progress()->setCaption(kToolsCaption);
    });
}

void TimedActionView::createTimePage()
{
    m_fraTime = new UniFrame(QStringLiteral("D9a85t gio72"), this);
    m_fraTime->setGeometry(56, 2, 253, 78);
    (new UniLabel(QStringLiteral("Va2o tho72i d9ie63m:"), m_fraTime))->move(8, 16);

    const QFont big = tahomaFont(12, true);
    m_t1 = new QLineEdit(m_fraTime);
    m_t1->setFont(big);
    m_t1->setGeometry(8, 36, 40, 30);
    m_t1->setAccessibleName(QStringLiteral("Giờ"));
    auto* colon = new QLabel(QStringLiteral(":"), m_fraTime);
    colon->setFont(tahomaFont(18, true));
    colon->setGeometry(50, 34, 12, 30);
    m_t2 = new QLineEdit(m_fraTime);
    m_t2->setFont(big);
    m_t2->setGeometry(64, 36, 40, 30);
    m_t2->setAccessibleName(QStringLiteral("Phút"));
    for (QLineEdit* box : {m_t1, m_t2})
        connect(box, &QLineEdit::textChanged, this, [this] {
            // Both texts go to the scheduler on any edit, and the Start button's state may change
            // with them.
            m_scheduler.setTimeTexts(m_t1->text().toStdString(), m_t2->text().toStdString());
            syncControls();
        });

    m_cmdStart = new UniButton(QStringLiteral("Cha5&y"), m_fraTime);
    m_cmdStart->setToolTip(QStringLiteral("Bat dau chay"));
    m_cmdStart->setGeometry(116, 36, 62, 30);
    m_cmdDisable = new UniButton(QStringLiteral("Du72n&g"), m_fraTime);
    m_cmdDisable->setToolTip(QStringLiteral("Dung lai"));
    m_cmdDisable->setGeometry(184, 36, 62, 30);
    connect(m_cmdStart, &QPushButton::clicked, this, &TimedActionView::startClick);
    connect(m_cmdDisable, &QPushButton::clicked, this, [this] {
        // Stop disarms the scheduler; syncControls then stops the timers it no longer asks for.
        m_scheduler.stop();
        syncControls();
    });
}

void TimedActionView::createActionFrame()
{
    m_fraAction = new UniFrame(QStringLiteral("Ta1c d9o65ng"), this);
    m_fraAction->setGeometry(56, 82, 253, 121);
    m_optShut = option(QStringLiteral("Ta81t ma1y (Shut Down)"),
                       QStringLiteral("Chon tat may hay khoi dong lai (xem muc tat may)"), 8, 18, m_fraAction);
    m_optAlarm =
        option(QStringLiteral("Ba1o thu71c"), QStringLiteral("Bao thuc bang loa cua he thong"), 8, 40, m_fraAction);
    m_optApp = option(QStringLiteral("Cha5y chu7o7ng tri2nh"),
                      QStringLiteral("Chay mot chuong trinh vao thoi diem da dinh o tren"), 8, 62, m_fraAction);
    connect(m_optShut, &QRadioButton::toggled, this, [this](bool on) {
        // toggled also fires for the option being turned off, so each handler acts only on the one
        // turned on.
        if (on)
            chooseAction(TimedAction::Shut);
    });
    connect(m_optAlarm, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseAction(TimedAction::Alarm);
    });
    connect(m_optApp, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseAction(TimedAction::App);
    });

    m_chkBeep = new QCheckBox(vniText(QStringLiteral("A6m thanh")), m_fraAction);
    m_chkBeep->setGeometry(170, 18, 78, 20);
    m_chkBeep->setChecked(true);
    // The sound box starts disabled; chooseAction enables it only for the alarm.
    m_chkBeep->setEnabled(false);

    m_cmdApp = new UniButton(QStringLiteral("Cho5&n CT"), m_fraAction);
    m_cmdApp->setToolTip(QStringLiteral("Chon chuong trinh de chay"));
    m_cmdApp->setGeometry(170, 58, 76, 24);
    // Enabled only while running a program is the chosen action.
    m_cmdApp->setEnabled(false);
    connect(m_cmdApp, &QPushButton::clicked, this, &TimedActionView::chooseProgram);

    m_txtApp = new QLineEdit(m_fraAction);
    m_txtApp->setToolTip(QStringLiteral("Duong dan cua chuong trinh hien thoi"));
    m_txtApp->setAccessibleName(QStringLiteral("Chương trình"));
    m_txtApp->setGeometry(8, 88, 238, 22);
    QPalette pal = m_txtApp->palette();
    pal.setColor(QPalette::Base, winColour(kBoardGreen));
    pal.setColor(QPalette::Text, winColour(kAppBoxText));
    m_txtApp->setPalette(pal);

    m_optAlarm->setValue(true);
}

void TimedActionView::createShutdownPage()
{
    m_fraConfig = new UniFrame(QStringLiteral("Ta1c d9o65ng:"), this);
    m_fraConfig->setGeometry(56, 2, 253, 201);
    (new UniLabel(QStringLiteral("Ha4y cho5n ta1c d9o65ng:"), m_fraConfig))->move(8, 20);
    struct Row {
        const char* number;
        const char* caption;
        ShutdownMode mode;
    };
    const Row rows[] = {{"1.", "Ta81t ma1y (Shutdown)", ShutdownMode::Shutdown},
                        {"2.", "Kho73i d9o65ng la5i", ShutdownMode::Restart},
                        {"3.", "Log Off", ShutdownMode::LogOff}};
    // The rows fill these in order: row 1 to m_optForce, row 2 to m_option1, row 3 to m_option2.
    UniOption** targets[] = {&m_optForce, &m_option1, &m_option2};
    int y = 44;
    // Rows sit at y 44, 68 and 92, each number label 2 pixels lower than its option.
    for (int i = 0; i < 3; ++i, y += 24) {
        (new QLabel(QString::fromLatin1(rows[i].number), m_fraConfig))->move(8, y + 2);
        UniOption* opt = option(QString::fromLatin1(rows[i].caption), QString(), 26, y, m_fraConfig);
        const ShutdownMode mode = rows[i].mode;
        // Each row's mode is captured by value and goes to the scheduler when that option turns
        // on.
        connect(opt, &QRadioButton::toggled, this, [this, mode](bool on) {
            if (on)
                m_scheduler.setShutdownMode(mode);
        });
        *targets[i] = opt;
    }
    m_optForce->setValue(true);
}

void TimedActionView::createMessageBox()
{
    m_txtMain = new QPlainTextEdit(this);
    m_txtMain->setGeometry(312, 6, 97, 195);
    m_txtMain->setFont(tahomaFont(8.25, true));
    m_txtMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtMain->setToolTip(QStringLiteral("Go noi dung tin nhan o day"));
    m_txtMain->setAccessibleName(QStringLiteral("Tin nhắn"));
    // Tab leaves the message: it never needs a tab character.
    m_txtMain->setTabChangesFocus(true);
    m_txtMain->setPlainText(QStringLiteral("Tin....\n"));
}

void TimedActionView::setReadingOrder()
{
    // The message box is made first, under the pages, but is read last.
    QWidget* const order[] = {m_optTime,
                              m_optSetup,
                              m_optCaocap,
                              m_t1,
                              m_t2,
                              m_cmdStart,
                              m_cmdDisable,
                              m_optShut,
                              m_optAlarm,
                              m_optApp,
                              m_chkBeep,
                              m_cmdApp,
                              m_txtApp,
                              m_optForce,
                              m_option1,
                              m_option2,
                              m_caocap->monitorButton(),
                              m_caocap->shutdownButton(),
                              m_caocap->restartButton(),
                              m_caocap->releaseButton(),
                              m_txtMain};
    // Chains each neighbouring pair, so 21 controls give 20 setTabOrder calls; Tab passes over
    // hidden and disabled controls, so only the shown page is visited.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TimedActionView::applyStartupDefaults(const QTime& startupTime)
{
    // The options and the scheduler are both set directly rather than left to the options' toggled
    // handlers.
    m_optForce->setValue(true);
    m_scheduler.setShutdownMode(ShutdownMode::Shutdown);
    m_optAlarm->setValue(true);
    chooseAction(TimedAction::Alarm);
    m_txtMain->setEnabled(true);
    // The numbers are not padded: 7:05 writes "7" and "5". Each setText fires textChanged, which
    // hands the boxes to the scheduler.
    m_t1->setText(QString::number(startupTime.hour()));
    m_t2->setText(QString::number(startupTime.minute()));
}

void TimedActionView::releaseMemoryFromMenu()
{
    // Only the tools page stays visible, whichever page was shown before.
    for (QWidget* page :
         {static_cast<QWidget*>(m_fraTime), static_cast<QWidget*>(m_fraAction), static_cast<QWidget*>(m_fraConfig)})
        page->hide();
    m_caocap->show();
    m_caocap->progress()->setCaption(kToolsCaption);
    m_caocap->releaseMemory();
}

void TimedActionView::showPage(QWidget* page)
{
    m_fraTime->setVisible(page == m_fraTime);
    // The action frame belongs to the time page, below the time frame; the shut-down frame and the
    // tools page fill the same space.
    m_fraAction->setVisible(page == m_fraTime);
    m_fraConfig->setVisible(page == m_fraConfig);
    m_caocap->setVisible(page == m_caocap);
}

void TimedActionView::chooseAction(TimedAction action)
{
    m_scheduler.setAction(action);
    // The message box and the sound box matter only for the alarm, and the program button only for
    // a program; the program button also takes focus so the user can pick a program at once.
    m_txtMain->setEnabled(action == TimedAction::Alarm);
    m_chkBeep->setEnabled(action == TimedAction::Alarm);
    m_cmdApp->setEnabled(action == TimedAction::App);
    if (action == TimedAction::App)
        m_cmdApp->setFocus();
}

void TimedActionView::chooseProgram()
{
    QFileDialog dialog(window(), kDialogTitle, QDir::homePath());
    // setProxyModel takes effect only with Qt's own dialog, not the platform's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({kProgramsFilter, kScriptsFilter});
    // The proxy is parented to the dialog, so it is destroyed with it. It starts with programs
    // only, which matches the first filter.
    auto* programs = new ProgramFolderModel(&dialog);
    dialog.setProxyModel(programs);
    connect(&dialog, &QFileDialog::filterSelected, programs,
            [programs](const QString& filter) { programs->setProgramsOnly(filter == kProgramsFilter); });

    // A cancelled dialog, or a path of nothing but spaces, ends as an empty path.
    const QString path = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                             ? dialog.selectedFiles().first().trimmed()
                             : QString();
    if (path.isEmpty()) {
        UniMsgBox(window(), kNoFileText, kNoticeTitle, MsgBox::Notice);
        return;
    }
    // The launcher turns the path into the command line that is kept in the box and used by
    // startProgram.
    m_txtApp->setText(m_services.launcher.commandLineFor(path));
    m_cmdStart->setFocus();
}

void TimedActionView::startClick()
{
    // The scheduler weighs the hour, the minute and the program text before anything is armed.
    const StartRefusal refusal = m_scheduler.startRefusal(m_txtApp->text().toStdString());
    if (refusal == StartRefusal::None) {
        m_scheduler.start();
        syncControls();
        return;
    }
    UniMsgBox(window(), QString::fromUtf8(startRefusalText(refusal)), kNoticeTitle, MsgBox::Notice);
    // Hour points at m_t1, Minute at m_t2 and any other refusal at the program box; the text is
    // then selected for retyping.
    QLineEdit* wrong = refusal == StartRefusal::Hour ? m_t1 : refusal == StartRefusal::Minute ? m_t2 : m_txtApp;
    wrong->setFocus();
    wrong->selectAll();
}

void TimedActionView::showProgramFailure(const QString& commandLine, LaunchOutcome outcome)
{
    // A hidden or minimized window gets no modal box.
    if (!window()->isVisible() || window()->isMinimized())
        return;
    UniMsgBox(window(), QString::fromStdString(launchFailureText(commandLine.toStdString(), outcome)), kNoticeTitle,
              MsgBox::Notice);
}

void TimedActionView::timerTick()
{
    // Only the hour and minute of the clock service's time reach the scheduler, which decides
    // whether the set time is due and acts through this view.
    const QTime now = m_services.clock.now().time();
    m_scheduler.tick(now.hour(), now.minute(), *this);
    // A tick may disarm the scheduler or start the alarm, so the controls follow at once.
    syncControls();
}

void TimedActionView::hilightTick()
{
    // syncControls follows each signal step, so the message box takes the scheduler's current
    // colours every 500 ms.
    m_scheduler.signal(*this);
    syncControls();
}

void TimedActionView::syncControls()
{
    const SchedulerControls& c = m_scheduler.controls();
    if (c.timer != m_timer.isActive())
        c.timer ? m_timer.start() : m_timer.stop();
    // The alarm signals fire only when the state changes: one alarmStarted for each start and one
    // alarmStopped for each stop.
    if (c.hilight && !m_tmrHilight.isActive()) {
        m_tmrHilight.start();
        emit alarmStarted();
    } else if (!c.hilight && m_tmrHilight.isActive()) {
        m_tmrHilight.stop();
        emit alarmStopped();
    }
    m_cmdStart->setEnabled(c.startEnabled);
    m_cmdDisable->setEnabled(c.disableEnabled);

    const BoxColours& colours = m_scheduler.messageColours();
    QPalette pal = m_txtMain->palette();
    // Each colour goes through boxColour, so kSystemButtonFace follows the theme.
    pal.setColor(QPalette::Base, boxColour(colours.background));
    pal.setColor(QPalette::Text, boxColour(colours.text));
    m_txtMain->setPalette(pal);
}

LaunchOutcome TimedActionView::startProgram()
{
    // The program box's text is the command line that is started.
    return m_services.launcher.start(m_txtApp->text());
}

void TimedActionView::programFailed(LaunchOutcome outcome)
{
    syncControls(); // disarmed before the message waits for the user
    emit programNotStarted(m_txtApp->text(), outcome);
}

void TimedActionView::powerAction(ShutdownMode mode)
{
    // The failure box is tied to this view and shows nothing once the view is gone.
    runShutdownMode(mode, m_services.power, powerFailureBox(*this));
}

void TimedActionView::beep()
{
    m_services.tone.beep(kAlarmToneHz, kAlarmToneMs);
}

} // namespace lumo
