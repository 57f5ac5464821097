/*
 * Builds the tools page: a wrapped explanatory label, four buttons in a two-by-two grid, and a
 * release progress bar, with each button's click wired to one slot. Monitor off asks the monitor
 * service whether the session allows it and shows a notice when it does not. Shutdown and restart
 * first ask a question and act only on Ok, handing failures to powerFailureBox. Memory release
 * wraps the page's bar in a PageProgress adapter for one run of the MemoryRelease built from the
 * memory service.
 */
#include "tools/qt/tools_page.h"

#include <QCoreApplication>

#include "platform/monitor_power.h"
#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/uni_msg_box.h"
#include "tools/power_functions.h"
#include "tools/qt/power_failure_box.h"
#include "tools/qt/release_progress_bar.h"

namespace lumo {
namespace {

const QString kAskTitle = QStringLiteral("H\u1ECFi");
// Enter answers "Không": only a deliberate "Có" powers off.
constexpr int kAskFlags = MsgBox::Question | MsgBox::DefaultButton2;
const QString kNoticeTitle = QStringLiteral("Thông báo");
const QString kNoMonitorOff = QStringLiteral("Không tắt được màn hình.\n"
                                             "Môi trường làm việc này không cho chương trình tắt màn hình.");
// Both questions are kept in typed form and passed through telexText at each use.
const QString kAskShutdown = QStringLiteral("Bajn cos muoosn tawst masy tisnh raast nhanh khoong?\n"
                                            "Neesu bajn tawst masy thif casc chuwowng trifnh sex maast");
const QString kAskRestart = QStringLiteral("Bajn cos muoosn khowri ddoojng laji masy tisnh nhanh khoong?\n"
                                           "Neesu bajn khowri ddoojng laji masy thif casc chuwowng trifnh sex maast");
const QString kAbout = QStringLiteral(
    "Ba5n muo61n nghe nha5c ma2 kho6ng ca62n du2ng d9e61n ma2n hi2nh hay ghe1t pha3i d9o75i Windows XP "
    "hay 2000 ta81t,d9a85c bie65t la2 gia3i pho1ng bo65 nho71 RAM giu1p ma1y cha5y nhanh ho7n.Ha4y du2ng "
    "ti1nh na8ngcao ca61p na2y.Ra61t hay d9a61y!!");

// The release's view of the page: the progress control, and the window
// kept alive between steps.
class PageProgress : public ReleaseProgress {
public:
    // Holds a reference to the page's bar, so an instance must not outlive the bar.
    explicit PageProgress(ReleaseProgressBar& bar) : m_bar(bar) {}
    void setMax(int max) override { m_bar.setMax(max); }
    void setValue(int value) override { m_bar.setValue(value); }
    void setCaption(const std::string& caption) override { m_bar.setCaption(QString::fromStdString(caption)); }
    // Runs Qt's pending events between release steps, so the bar repaints and clicks can reach the
    // page's slots while a release is under way.
    void processPendingInput() override { QCoreApplication::processEvents(); }

private:
    ReleaseProgressBar& m_bar;
};

} // namespace

// m_services is a copy, but its members are references, so the backends must outlive the page;
// m_release is built from the same memory service.
ToolsPage::ToolsPage(ToolServices services, QWidget* parent)
    : UniFrame(QStringLiteral("Ti1nh na8ng cao ca61p"), parent), m_services(services), m_release(services.memory)
{
    // Parented to the page, so Qt deletes the label with it.
    auto* about = new UniLabel(kAbout, this);
    about->setWordWrap(true);
    about->setGeometry(6, 16, 241, 84);

    m_command1 = new UniButton(QStringLiteral("Ta81t ma2&n hi2nh"), this);
    m_command2 = new UniButton(QStringLiteral("Ta81t Ma1&y"), this);
    m_command3 = new UniButton(QStringLiteral("Reset nhanh"), this);
    m_cmdoptimize = new UniButton(QStringLiteral("RAM...."), this);
    // Left to right, in two rows: the captions do not fit four abreast.
    int i = 0;
    for (UniButton* button : {m_command1, m_command2, m_command3, m_cmdoptimize}) {
        // Column from i % 2 and row from i / 2: i=0 gives (6,104), i=1 (128,104), i=2 (6,132), i=3
        // (128,132), leaving a 4-pixel gap between 118-wide buttons.
        button->setGeometry(6 + (i % 2) * 122, 104 + (i / 2) * 28, 118, 25);
        ++i;
    }
    connect(m_command1, &QPushButton::clicked, this, &ToolsPage::turnMonitorOff);
    connect(m_command2, &QPushButton::clicked, this, &ToolsPage::shutdownNow);
    connect(m_command3, &QPushButton::clicked, this, &ToolsPage::restartNow);
    connect(m_cmdoptimize, &QPushButton::clicked, this, &ToolsPage::releaseMemory);

    m_optmA = new ReleaseProgressBar(this);
    // Below the second row, which ends at 132 + 25 = 157.
    m_optmA->setGeometry(6, 166, 143, 17);
}

void ToolsPage::turnMonitorOff()
{
    // Checked first, so a session that refuses gets a notice instead of a silent no-op.
    if (!m_services.monitor.canTurnOff()) {
        UniMsgBox(window(), kNoMonitorOff, kNoticeTitle, MsgBox::Notice);
        return;
    }
    m_services.monitor.turnOff();
}

void ToolsPage::shutdownNow()
{
    // Any answer other than Ok, including Enter on the default button, leaves the machine running.
    if (UniMsgBox(window(), telexText(kAskShutdown), kAskTitle, kAskFlags) == MsgResult::Ok)
        immediateShutdown(m_services.power, powerFailureBox(*this));
}

void ToolsPage::restartNow()
{
    if (UniMsgBox(window(), telexText(kAskRestart), kAskTitle, kAskFlags) == MsgResult::Ok)
        immediateRestart(m_services.power, powerFailureBox(*this));
}

void ToolsPage::releaseMemory()
{
    // A local, so it exists only while run executes; the bar itself belongs to the page.
    PageProgress progress(*m_optmA);
    m_release.run(progress);
}

} // namespace lumo
