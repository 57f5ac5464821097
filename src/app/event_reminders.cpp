/*
 * Runs reminder checks of the events file on a zero-delay single-shot timer, so several requests
 * in one turn of the event loop merge into one check. Each check refreshes the file watch, asks
 * the keeper for today's due notices and sends them to the notifier. Without a notification
 * server, it shows them all in one blocking message box. A check asked for while that box is open
 * waits until the box closes.
 */
#include "app/event_reminders.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

#include <utility>

#include "app/today_watch.h"
#include "platform/notifier.h"
#include "platform/qt/clock.h"
#include "shell/qt/uni_msg_box.h"

namespace lumo {
namespace {

constexpr auto kProblemIcon = "dialog-warning";

} // namespace

EventReminders::EventReminders(Notifier& notifier, const Clock& clock, FileSystem& files,
                               const std::string& eventsFolder, const std::string& recordFolder, QObject* parent)
    : QObject(parent), m_notifier(notifier), m_clock(clock), m_keeper(files, eventsFolder, recordFolder),
      m_fileWatch(eventsFolder)
{
    m_soon.setSingleShot(true);
    m_soon.setInterval(0);
    connect(&m_soon, &QTimer::timeout, this, &EventReminders::check);
    // Changes made by another program (the command-line tool) count at once.
    connect(&m_fileWatch, &EventsFileWatch::changed, this, &EventReminders::checkSoon);
    connect(&m_fileWatch, &EventsFileWatch::changed, this, &EventReminders::eventsFileChanged);
}

void EventReminders::start(TodayWatch& today)
{
    connect(&today, &TodayWatch::changed, this, &EventReminders::checkSoon);
    check();
}

void EventReminders::checkSoon()
{
    m_soon.start();
}

void EventReminders::check()
{
    // Stopping the timer drops any pending checkSoon, which this direct call already covers.
    m_soon.stop();
    // The message box's own event loop can fire the timer; the request is only noted here and run
    // after the answer.
    if (m_inMessageBox) {
        m_checkAfterBox = true;
        return;
    }
    m_fileWatch.update();
    const QDate today = m_clock.now().date();
    tell(m_keeper.check(DateValue::fromYmd(today.year(), today.month(), today.day())));
}

void EventReminders::tell(const ReminderCheck& check)
{
    std::vector<Notice> notices;
    for (const ReminderNotice& notice : check.notices)
        notices.push_back({notice.title, notice.body, "", NoticeUrgency::Normal});
    if (!check.problem.empty())
        notices.push_back({"Không đọc được tệp sự kiện", check.problem, kProblemIcon, NoticeUrgency::Normal});
    if (notices.empty())
        return;

    if (m_notifier.available()) {
        for (const Notice& notice : notices)
            m_notifier.show(notice, [self = QPointer(this)] {
                if (self)
                    emit self->eventsWindowRequested();
            });
        return;
    }
    QStringList texts;
    for (const Notice& notice : notices)
        texts << QString::fromStdString(notice.summary) + QLatin1Char('\n') + QString::fromStdString(notice.body);
    m_inMessageBox = true;
    UniMsgBox(m_boxOwner, texts.join(QStringLiteral("\n\n")), QStringLiteral("Nhắc ngày"), MsgBox::Notice);
    m_inMessageBox = false;
    if (std::exchange(m_checkAfterBox, false))
        checkSoon();
}

} // namespace lumo
