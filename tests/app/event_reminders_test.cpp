#include "app/event_queue.h"
#include "app/event_reminders.h"
#include "app/today_watch.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

#include "events/event_store.h"
#include "platform/fakes/fake_notifier.h"
#include "platform/fakes/fake_time_jumps.h"
#include "platform/posix_file_system.h"
#include "platform/qt/fakes/fake_clock.h"
#include "support/modal.h"
#include "support/temp_folder.h"

using namespace lumo;

namespace {

using Summaries = std::vector<std::string>;

QDateTime at(int y, int m, int d, int hour = 10, int minute = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hour, minute).addMSecs(ms));
}

// Both giỗ fall on 7 April 2025 (10/3 lunar), Giỗ ông reminded three days
// ahead; the holidays are off.
struct Reminders : ::testing::Test {
    lumo::test::TempFolder temp;
    PosixFileSystem files;
    std::string eventsFolder = temp.path() + "/data/lichlumo";
    std::string recordFolder = temp.path() + "/state/lichlumo";
    EventStore store{files, eventsFolder};
    FakeNotifier notifier;
    FakeClock clock{at(2025, 4, 4)};
    FakeTimeJumps jumps;
    TodayWatch today{clock};

    Reminders()
    {
        store.update([](EventsFile& file) {
            file.events = {
                {"00000001",
                 "Giỗ ông",
                 EventKind::DeathAnniversary,
                 {CalendarKind::Lunar, 10, 3, false, {}},
                 3,
                 "Nhà bác cả"},
                {"00000002", "Giỗ bà", EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, {}}, 0, ""},
            };
            for (const Holiday& holiday : builtInHolidays())
                file.switches.set(holiday.key, false);
            return true;
        });
    }

    // The watch of today first, as the program does, then the reminders.
    void start(EventReminders& reminders)
    {
        today.start(jumps);
        reminders.start(today);
    }
    // A run of the program.
    std::unique_ptr<EventReminders> run()
    {
        return std::make_unique<EventReminders>(notifier, clock, files, eventsFolder, recordFolder);
    }
    void add(const Event& event)
    {
        store.update([&](EventsFile& file) {
            file.events.push_back(event);
            return true;
        });
    }
    Summaries summaries() const
    {
        Summaries out;
        for (const FakeNotifier::Shown& shown : notifier.shown)
            out.push_back(shown.notice.summary);
        return out;
    }
    bool shownCount(std::size_t count)
    {
        return waitUntil([&] { return notifier.shown.size() >= count; });
    }
};

TEST_F(Reminders, DueAtStartOnceAcrossRestartsAndAClickOpensTheEventsWindow)
{
    const std::unique_ptr<EventReminders> first = run();
    QSignalSpy windowAsked(first.get(), &EventReminders::eventsWindowRequested);
    start(*first);
    ASSERT_EQ(summaries(), Summaries{"Còn 3 ngày nữa: Giỗ ông"});
    const Notice& notice = notifier.shown[0].notice;
    EXPECT_EQ(notice.body, "07/04/2025, Ngày 10 tháng 3 âm lịch\nGiỗ ông: Nhà bác cả");
    EXPECT_EQ(notice.iconName, "") << "the program's own icon";
    EXPECT_EQ(notice.urgency, NoticeUrgency::Normal);
    notifier.click(1);
    EXPECT_EQ(windowAsked.count(), 1);

    start(*run());
    ASSERT_TRUE(drainEvents());
    EXPECT_EQ(notifier.shown.size(), 1u) << "a restart repeats nothing";
}

TEST_F(Reminders, SeveralEventsOfADayMakeOneNotice)
{
    clock.current = at(2025, 4, 7);
    start(*run());
    EXPECT_EQ(summaries(), Summaries{"Hôm nay: Giỗ ông, Giỗ bà"});
}

// Off from the 3rd to the 5th: the ahead reminder missed on the 4th still
// comes on the 6th; off until the 8th, the day has passed.
TEST_F(Reminders, AMissedOneComesUntilItsDayHasPassed)
{
    clock.current = at(2025, 4, 8);
    start(*run());
    EXPECT_EQ(summaries(), Summaries{});
    clock.current = at(2025, 4, 6);
    start(*run());
    EXPECT_EQ(summaries(), Summaries{"Ngày mai: Giỗ ông"});
}

// The watch's timer runs to just past midnight; woken early (the clock
// still in the day before), it changes nothing; past midnight, the new day
// is checked.
TEST_F(Reminders, TheNewDayIsCheckedJustAfterMidnight)
{
    clock.current = at(2025, 4, 6, 23, 59, 59'700);
    const std::unique_ptr<EventReminders> reminders = run();
    start(*reminders);
    EXPECT_EQ(summaries(), Summaries{"Ngày mai: Giỗ ông"});
    const QTimer& timer = today.midnightTimer();
    QSignalSpy fired(&timer, &QTimer::timeout);
    ASSERT_TRUE(waitUntil([&] { return fired.count() == 1; }));
    ASSERT_TRUE(drainEvents());
    EXPECT_EQ(notifier.shown.size(), 1u);

    clock.current = at(2025, 4, 7, 0, 0, 1'000);
    ASSERT_TRUE(shownCount(2));
    EXPECT_EQ(summaries().back(), "Hôm nay: Giỗ ông, Giỗ bà");
}

TEST_F(Reminders, AfterATimeJumpTheDayIsCheckedAgain)
{
    clock.current = at(2025, 4, 5, 22);
    const std::unique_ptr<EventReminders> reminders = run();
    start(*reminders);
    EXPECT_EQ(summaries(), Summaries{"Còn 2 ngày nữa: Giỗ ông"});
    // Suspended overnight: the timer stood still.
    clock.current = at(2025, 4, 7, 8);
    jumps.jump();
    jumps.jump();
    ASSERT_TRUE(shownCount(2));
    ASSERT_TRUE(drainEvents());
    EXPECT_EQ(summaries(), (Summaries{"Còn 2 ngày nữa: Giỗ ông", "Hôm nay: Giỗ ông, Giỗ bà"}));
}

// Another program (the command line) adds an event for today: the file is
// replaced by a rename. The events window asks for a check itself (checkSoon).
TEST_F(Reminders, ChangedEventsAreCheckedAtOnce)
{
    const std::unique_ptr<EventReminders> reminders = run();
    start(*reminders);
    ASSERT_EQ(notifier.shown.size(), 1u);
    add({"00000003", "Sinh nhật Lan", EventKind::Birthday, {CalendarKind::Solar, 4, 4, false, {}}, 0, ""});
    ASSERT_TRUE(shownCount(2));
    EXPECT_EQ(summaries().back(), "Hôm nay: Sinh nhật Lan");

    add({"00000004", "Ngày cưới", EventKind::Other, {CalendarKind::Solar, 5, 4, false, {}}, 1, ""});
    reminders->checkSoon();
    ASSERT_TRUE(shownCount(3));
    ASSERT_TRUE(drainEvents());
    EXPECT_EQ(summaries().back(), "Ngày mai: Ngày cưới");
    EXPECT_EQ(notifier.shown.size(), 3u);
}

// An editor appends to the file in place, which the folder does not see;
// then the command line replaces it, and the file is watched again after.
TEST_F(Reminders, AFileWrittenInPlaceIsCheckedAtOnce)
{
    const std::unique_ptr<EventReminders> reminders = run();
    start(*reminders);
    ASSERT_EQ(notifier.shown.size(), 1u);
    std::ofstream(eventsFolder + "/events.txt", std::ios::app)
        << "\n[event 00000003]\nname = Sinh nhật Lan\nkind = sinh-nhat\nsolar = 4/4\n";
    ASSERT_TRUE(shownCount(2));
    EXPECT_EQ(summaries().back(), "Hôm nay: Sinh nhật Lan");

    add({"00000004", "Ngày cưới", EventKind::Other, {CalendarKind::Solar, 5, 4, false, {}}, 1, ""});
    ASSERT_TRUE(shownCount(3));
    EXPECT_EQ(summaries().back(), "Ngày mai: Ngày cưới");
    std::ofstream(eventsFolder + "/events.txt", std::ios::app)
        << "\n[event 00000005]\nname = Giỗ chú\nkind = gio\nlunar = 7/3\n";
    ASSERT_TRUE(shownCount(4));
    EXPECT_EQ(summaries().back(), "Hôm nay: Giỗ chú");
}

TEST_F(Reminders, AnUnreadableEventsFileIsToldOnce)
{
    std::ofstream(eventsFolder + "/events.txt", std::ios::trunc) << "lichlumo-events 9\n";
    const std::unique_ptr<EventReminders> reminders = run();
    QSignalSpy windowAsked(reminders.get(), &EventReminders::eventsWindowRequested);
    start(*reminders);
    ASSERT_EQ(summaries(), Summaries{"Không đọc được tệp sự kiện"});
    EXPECT_EQ(notifier.shown[0].notice.iconName, "dialog-warning");
    notifier.click(1);
    EXPECT_EQ(windowAsked.count(), 1) << "the events window sets the file aside and says so";
    reminders->checkSoon();
    ASSERT_TRUE(drainEvents());
    EXPECT_EQ(notifier.shown.size(), 1u);
}

// Without a notification server the program's message box tells them, all
// in one; a check asked for while it is open waits for the answer.
TEST_F(Reminders, WithoutAServerTheMessageBoxTellsThem)
{
    notifier.serverPresent = false;
    add({"00000003", "Sinh nhật Lan", EventKind::Birthday, {CalendarKind::Solar, 4, 4, false, {}}, 0, ""});
    const std::unique_ptr<EventReminders> reminders = run();
    QWidget mainWindow;
    reminders->setBoxOwner(&mainWindow);
    std::vector<QWidget*> owners;
    std::vector<QString> titles;
    std::vector<QString> texts;
    QPointer<QMessageBox> open; // the box shown, until answered
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == open)
            return;
        EXPECT_TRUE(open.isNull()) << "one box at a time";
        open = box;
        owners.push_back(box->parentWidget());
        titles.push_back(box->windowTitle());
        texts.push_back(box->text());
        if (texts.size() == 1) {
            // The night passes while the box waits.
            clock.current = at(2025, 4, 7);
            jumps.jump();
        }
        QTimer::singleShot(50, box, [box] { box->buttons().front()->click(); });
    });
    poll.start(10);
    start(*reminders);
    ASSERT_TRUE(waitUntil([&] { return texts.size() == 2; }));
    EXPECT_EQ(titles, (std::vector<QString>{QStringLiteral("Nhắc ngày"), QStringLiteral("Nhắc ngày")}));
    EXPECT_EQ(owners, (std::vector<QWidget*>{&mainWindow, &mainWindow}));
    EXPECT_EQ(texts[0], QStringLiteral("Hôm nay: Sinh nhật Lan\n04/04/2025, Ngày 7 tháng 3 âm lịch\n\n"
                                       "Còn 3 ngày nữa: Giỗ ông\n07/04/2025, Ngày 10 tháng 3 âm lịch\n"
                                       "Giỗ ông: Nhà bác cả"));
    EXPECT_EQ(texts[1],
              QStringLiteral("Hôm nay: Giỗ ông, Giỗ bà\n07/04/2025, Ngày 10 tháng 3 âm lịch\nGiỗ ông: Nhà bác cả"));
}

} // namespace
