/*
 * Turns the timed-action view's alarm and launch-failure signals into desktop notices, but only
 * while the main window is hidden or minimized. tell() either posts a notice whose click emits
 * showRequested, or, with no notifier available, emits showRequested at once and returns id 0.
 * programNotStarted uses that 0 to fall back to the view's own failure message. The alarm notice's
 * id is kept so that alarmStopped can withdraw it.
 */
#include "app/timed_action_notices.h"

#include <QPlainTextEdit>
#include <QPointer>

#include "platform/qt/clock.h"
#include "tools/qt/timed_action_view.h"
#include "tools/timed_action_messages.h"

namespace lumo {

TimedActionNotices::TimedActionNotices(TimedActionView& view, QWidget& mainWindow, Notifier& notifier,
                                       const Clock& clock)
    : QObject(&view), m_view(view), m_window(mainWindow), m_notifier(notifier), m_clock(clock)
{
    connect(&view, &TimedActionView::alarmStarted, this, &TimedActionNotices::alarmStarted);
    connect(&view, &TimedActionView::alarmStopped, this, &TimedActionNotices::alarmStopped);
    connect(&view, &TimedActionView::programNotStarted, this, &TimedActionNotices::programNotStarted);
}

bool TimedActionNotices::windowInView() const
{
    return m_window.isVisible() && !m_window.isMinimized();
}

Notifier::Id TimedActionNotices::tell(const Notice& notice)
{
    if (!m_notifier.available()) {
        emit showRequested();
        return 0;
    }
    // The object is a child of the view, so a notice can be clicked after it is gone. The QPointer
    // makes such a click do nothing.
    return m_notifier.show(notice, [self = QPointer(this)] {
        if (self)
            emit self->showRequested();
    });
}

void TimedActionNotices::alarmStarted()
{
    if (windowInView())
        return;
    // The alarm starts in its due minute, so the clock's minute is the one
    // the boxes asked for.
    const QTime now = m_clock.now().time();
    // The hour is not padded but the minute is padded to two digits, so 7 h 5 min reads "7:05".
    const QString time = QStringLiteral("%1:%2").arg(now.hour()).arg(now.minute(), 2, 10, QLatin1Char('0'));
    QString body = QStringLiteral("Đã đến giờ hẹn %1.").arg(time);
    const QString message = m_view.txtMain()->toPlainText().trimmed();
    if (!message.isEmpty())
        body += QLatin1Char('\n') + message;
    // When the window is in view, the early return leaves m_alarm as it was. With no notifier
    // available, tell stores 0, and alarmStopped then withdraws that value.
    m_alarm = tell({"Báo thức", body.toStdString(), "appointment-soon", NoticeUrgency::Critical});
}

void TimedActionNotices::alarmStopped()
{
    m_notifier.withdraw(m_alarm);
    m_alarm = 0;
}

void TimedActionNotices::programNotStarted(const QString& commandLine, LaunchOutcome outcome)
{
    if (windowInView())
        return;
    // A return of 0 means no notice was posted and showRequested has already been emitted. The
    // view's own failure message is then shown instead.
    if (tell({"Không chạy được chương trình", launchFailureText(commandLine.toStdString(), outcome), "dialog-error",
              NoticeUrgency::Normal}) == 0)
        m_view.showProgramFailure(commandLine, outcome); // the window has just come forward
}

} // namespace lumo
