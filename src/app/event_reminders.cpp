#include "app/event_reminders.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "platform/notifier.h"
#include "platform/qt/clock.h"
#include "platform/time_jumps.h"
#include "shell/qt/uni_msg_box.h"

namespace lumo {
namespace {

// Past midnight, so a timer rounded to the second never wakes in the day
// before.
constexpr qint64 kAfterMidnightMs = 1000;
constexpr auto kProblemIcon = "dialog-warning";

} // namespace

EventReminders::EventReminders(Notifier& notifier, const Clock& clock, FileSystem& files,
                               const std::string& eventsFolder, const std::string& recordFolder, QObject* parent)
    : QObject(parent), m_notifier(notifier), m_clock(clock), m_keeper(files, eventsFolder, recordFolder),
      m_fileWatch(eventsFolder)
{
    m_nextCheck.setSingleShot(true);
    connect(&m_nextCheck, &QTimer::timeout, this, &EventReminders::check);
    m_soon.setSingleShot(true);
    m_soon.setInterval(0);
    connect(&m_soon, &QTimer::timeout, this, &EventReminders::check);
    // Changes made by another program (the command-line tool) count at once.
    connect(&m_fileWatch, &EventsFileWatch::changed, this, &EventReminders::checkSoon);
}

void EventReminders::start(TimeJumps& timeJumps)
{
    timeJumps.watch([self = QPointer(this)] {
        if (self)
            self->checkSoon();
    });
    check();
}

void EventReminders::checkSoon()
{
    m_soon.start();
}

void EventReminders::check()
{
    m_soon.stop();
    if (m_inMessageBox) {
        m_checkAfterBox = true;
        return;
    }
    m_fileWatch.update();
    // One reading of the clock for the day and the time to the next check.
    const QDateTime now = m_clock.now();
    const QDate today = now.date();
    const ReminderCheck result = m_keeper.check(DateValue::fromYmd(today.year(), today.month(), today.day()));
    const CivilDate next = result.nextCheck.civil();
    const qint64 untilNext = now.msecsTo(QDate(next.year, next.month, next.day).startOfDay()) + kAfterMidnightMs;
    m_nextCheck.start(static_cast<int>(std::clamp<qint64>(untilNext, kAfterMidnightMs, 2 * 24 * 3600 * 1000)));
    tell(result);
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
