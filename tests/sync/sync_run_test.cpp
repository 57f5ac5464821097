#include "sync/sync_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <set>

#include "platform/fakes/faulty_file_system.h"
#include "platform/posix_file_system.h"
#include "support/temp_folder.h"
#include "sync/fake_collection.h"
#include "sync/sync_resource.h"
#include "sync/sync_state.h"

namespace lumo {
namespace {

using test::FakeCollection;

const DateValue kToday = DateValue::fromYmd(2026, 12, 13);
constexpr std::int64_t kNoon = 1797163200; // 2026-12-13 12:00 UTC

Event gio(std::string id = "aaaa0001", std::string name = "Giỗ ông nội")
{
    return {std::move(id), std::move(name), EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, 1990}, 3,
            "Về quê"};
}

Event birthday(std::string id = "bbbb0002")
{
    return {std::move(id), "Sinh nhật mẹ", EventKind::Birthday, {CalendarKind::Solar, 29, 2, false, 1960}, 0, ""};
}

DavError transportError()
{
    return DavError(DavErrorKind::Transport, 0, HttpFailure::Unreachable, "Connection refused");
}

// The real file system without the flushes to the disk, which would make
// the hundreds of syncs below take minutes; what they check is the order of
// the calls, not the disk.
class UnflushedFileSystem : public PosixFileSystem {
public:
    void writeSynced(const std::string& path, std::string_view bytes) override
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            throw FileError("open", path, errno);
        const bool whole = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ::close(fd);
        if (!whole)
            throw FileError("write", path, EIO);
    }
    void syncFolder(const std::string&) override {}
};

// One computer: its own events folder, synced with a shared collection.
class Home {
public:
    explicit Home(FakeCollection& calendar) : m_calendar(calendar) {}

    std::vector<Event> events()
    {
        std::vector<Event> list = m_store.load().file.events;
        std::ranges::sort(list, {}, &Event::id);
        return list;
    }
    void add(const Event& e)
    {
        m_store.update([&](EventsFile& f) {
            f.events.push_back(e);
            return true;
        });
    }
    void edit(const Event& e)
    {
        m_store.update([&](EventsFile& f) { return replaceEvent(f, e); });
    }
    void remove(const std::string& id)
    {
        m_store.update([&](EventsFile& f) { return removeEvent(f, id); });
    }
    SyncReport sync(std::int64_t now, DateValue today = kToday)
    {
        return runSync(m_files, m_store, m_calendar, today, now);
    }
    SyncReport syncThrough(FileSystem& files, std::int64_t now)
    {
        EventStore store(files, m_folder.path());
        return runSync(files, store, m_calendar, kToday, now);
    }
    const std::string& folder() const { return m_folder.path(); }
    FileSystem& files() { return m_files; }
    EventStore& store() { return m_store; }

private:
    FakeCollection& m_calendar;
    test::TempFolder m_folder;
    UnflushedFileSystem m_files;
    EventStore m_store{m_files, m_folder.path()};
};

std::set<std::string> ourNames(const FakeCollection& calendar)
{
    std::set<std::string> names;
    for (const auto& [name, stored] : calendar.resources())
        if (!syncIdOfName(name).empty())
            names.insert(name);
    return names;
}

// The calendar holds exactly one resource per occurrence of the list in the
// window, each with that event's definition.
void expectCalendarHolds(const FakeCollection& calendar, const std::vector<Event>& events, DateValue today = kToday)
{
    std::set<std::string> expected;
    for (const Event& e : events)
        for (const SyncResource& r : syncResources({e, 0, 0}, syncWindow(today)))
            expected.insert(r.name);
    EXPECT_EQ(ourNames(calendar), expected);
    for (const auto& [name, stored] : calendar.resources()) {
        if (!expected.contains(name))
            continue;
        const std::optional<SyncDefinition> d = syncDefinitionOf(stored.data);
        ASSERT_TRUE(d) << name;
        EXPECT_TRUE(std::ranges::find(events, d->event) != events.end()) << name << " holds " << d->event.name;
    }
}

class SyncRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The notices' times in Vietnam's time, whatever the machine's zone.
        const char* tz = std::getenv("TZ");
        m_tz = tz ? std::optional<std::string>(tz) : std::nullopt;
        ::setenv("TZ", "ICT-7", 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (m_tz)
            ::setenv("TZ", m_tz->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    FakeCollection calendar;
    Home a{calendar};
    Home b{calendar};

private:
    std::optional<std::string> m_tz;
};

TEST_F(SyncRunTest, AddEditRemoveOnEitherComputerReachTheOther)
{
    a.add(gio());
    a.add(birthday());
    std::vector<std::pair<std::size_t, std::size_t>> steps;
    SyncReport report = runSync(a.files(), a.store(), calendar, kToday, kNoon,
                                [&](std::size_t done, std::size_t total) { steps.emplace_back(done, total); });
    EXPECT_TRUE(report.inStep);
    EXPECT_EQ(report.sent, 2);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), std::make_pair(ourNames(calendar).size(), ourNames(calendar).size()))
        << "one step a resource written";
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    expectCalendarHolds(calendar, a.events());

    report = b.sync(kNoon + 60);
    EXPECT_TRUE(report.inStep);
    EXPECT_EQ(report.received, 2);
    EXPECT_EQ(b.events(), a.events());

    Event renamed = gio();
    renamed.name = "Giỗ cụ";
    renamed.date.day = 11;
    b.edit(renamed);
    b.remove("bbbb0002");
    b.add(birthday("cccc0003"));
    report = b.sync(kNoon + 120);
    EXPECT_EQ(report.sent, 2);
    EXPECT_EQ(report.removedThere, 1);
    report = a.sync(kNoon + 180);
    EXPECT_EQ(report.received, 2);
    EXPECT_EQ(report.removedHere, 1);
    EXPECT_TRUE(report.notices.empty());
    EXPECT_EQ(a.events(), b.events());
    expectCalendarHolds(calendar, a.events());

    a.remove("aaaa0001");
    EXPECT_EQ(a.sync(kNoon + 240).removedThere, 1);
    EXPECT_EQ(b.sync(kNoon + 300).removedHere, 1);
    EXPECT_EQ(b.events(), std::vector<Event>{birthday("cccc0003")});
    EXPECT_EQ(a.events(), b.events());
    expectCalendarHolds(calendar, a.events());
}

// Both changed the same event: the change made later wins on both, and the
// user is told which; a removal against an edit loses.
TEST_F(SyncRunTest, ConcurrentChanges)
{
    a.add(gio());
    a.sync(kNoon);
    b.sync(kNoon);
    Event onA = gio(), onB = gio();
    onA.note = "sửa trên A";
    onB.note = "sửa trên B";

    // A's edit is stamped first, offline; B's later one reaches the calendar.
    a.edit(onA);
    calendar.failAt(1, transportError());
    SyncReport report = a.sync(kNoon + 3600);
    EXPECT_EQ(report.error, DavErrorKind::Transport);
    EXPECT_EQ(report.problem, "Không kết nối được máy chủ: Connection refused");
    calendar.noFaults();
    b.edit(onB);
    b.sync(kNoon + 7200);
    report = a.sync(kNoon + 10800);
    EXPECT_EQ(a.events(), std::vector<Event>{onB});
    EXPECT_EQ(report.notices,
              std::vector<std::string>{"«Giỗ ông nội» đã sửa ở cả hai nơi; giữ bản sửa lúc 21:00 ngày 13/12/2026 "
                                       "trên máy khác"});

    // Now A's edit is the later one.
    onA.note = "sửa lại trên A";
    onB.note = "sửa lại trên B";
    b.edit(onB);
    b.sync(kNoon + 14400);
    a.edit(onA);
    report = a.sync(kNoon + 18000);
    EXPECT_EQ(report.notices,
              std::vector<std::string>{"«Giỗ ông nội» đã sửa ở cả hai nơi; giữ bản sửa lúc 00:00 ngày 14/12/2026 "
                                       "trên máy này"});
    b.sync(kNoon + 18060);
    EXPECT_EQ(b.events(), std::vector<Event>{onA});
    expectCalendarHolds(calendar, a.events());

    // Removed on A, edited on B (either order): the edit stays everywhere.
    a.remove("aaaa0001");
    a.sync(kNoon + 20000);
    onB.note = "B vẫn giữ";
    b.edit(onB);
    b.sync(kNoon + 20100);
    a.sync(kNoon + 20200);
    EXPECT_EQ(a.events(), std::vector<Event>{onB});
    b.remove("aaaa0001");
    onA.note = "A vẫn giữ";
    a.edit(onA);
    b.sync(kNoon + 21000);
    a.sync(kNoon + 21100);
    b.sync(kNoon + 21200);
    EXPECT_EQ(b.events(), std::vector<Event>{onA});
    EXPECT_EQ(a.events(), b.events());
    expectCalendarHolds(calendar, a.events());
}

// An occurrence changed or deleted in another calendar program is written
// back from the list; the list takes nothing from it.
TEST_F(SyncRunTest, OccurrencesChangedElsewhereAreRestored)
{
    a.add(gio());
    a.sync(kNoon);
    const std::string edited = syncResourceName("aaaa0001", 2026), deleted = syncResourceName("aaaa0001", 2027);
    const std::string original = calendar.resources().at(edited).data;
    std::string changed = original;
    changed.replace(changed.find("DTSTART;VALUE=DATE:2026"), 27, "DTSTART;VALUE=DATE:20260101");
    calendar.putForeign(edited, changed);
    calendar.removeForeign(deleted);

    const SyncReport report = a.sync(kNoon + 60);
    EXPECT_TRUE(report.inStep);
    EXPECT_EQ(report.restored, 2);
    EXPECT_EQ(report.received, 0);
    EXPECT_EQ(report.notices, std::vector<std::string>{"Đã khôi phục «Giỗ ông nội» ngày 26/4/2026: lịch âm là gốc, "
                                                       "không lấy sửa đổi từ chương trình khác"});
    EXPECT_EQ(calendar.resources().at(edited).data, original);
    EXPECT_EQ(a.events(), std::vector<Event>{gio()});
    expectCalendarHolds(calendar, a.events());
    EXPECT_EQ(a.sync(kNoon + 120).restored, 0);
}

// Only what this program made is ever changed: other programs' resources,
// even one named like ours, stay byte for byte, with or without a state.
TEST_F(SyncRunTest, OtherResourcesAreNeverTouched)
{
    const std::map<std::string, std::string> foreign = {
        {"meeting.ics", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:m@example.org\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"},
        {syncResourceName("aaaa0001", 2030), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:x@example.org\r\nEND:VEVENT\r\n"},
        {syncResourceName("dddd0004", 2026), "not a calendar"},
    };
    for (const auto& [name, data] : foreign)
        calendar.putForeign(name, data);
    a.add(gio());
    EXPECT_TRUE(a.sync(kNoon).inStep);
    a.remove("aaaa0001");
    EXPECT_TRUE(a.sync(kNoon + 60).inStep);
    removeSyncState(a.files(), a.folder());
    a.add(gio());
    EXPECT_TRUE(a.sync(kNoon + 120).inStep);
    EXPECT_TRUE(b.sync(kNoon + 180).inStep);
    for (const auto& [name, data] : foreign)
        EXPECT_EQ(calendar.resources().at(name).data, data) << name;
    EXPECT_EQ(b.events(), std::vector<Event>{gio()});
}

TEST_F(SyncRunTest, TheWindowMovesWithTheYears)
{
    a.add(gio());
    a.sync(kNoon);
    EXPECT_TRUE(calendar.resources().contains(syncResourceName("aaaa0001", 2025)));
    const DateValue nextYear = DateValue::fromYmd(2027, 12, 13);
    const SyncReport report = a.sync(kNoon + 365 * 86400, nextYear);
    EXPECT_TRUE(report.inStep);
    EXPECT_EQ(report.restored, 0);
    EXPECT_FALSE(calendar.resources().contains(syncResourceName("aaaa0001", 2025)));
    EXPECT_TRUE(calendar.resources().contains(syncResourceName("aaaa0001", 2037)));
    expectCalendarHolds(calendar, a.events(), nextYear);
}

// A sync with nothing to do asks for the changes once and reads nothing
// more, with a sync-token or without.
TEST_F(SyncRunTest, ANoOpSyncIsOneCall)
{
    for (const bool tokens : {true, false}) {
        FakeCollection server(tokens);
        Home home(server);
        home.add(gio());
        home.sync(kNoon);
        home.sync(kNoon + 60); // our own writes come back as changes, known by their ETags
        server.clearCalls();
        EXPECT_TRUE(home.sync(kNoon + 120).inStep);
        ASSERT_EQ(server.calls().size(), 1u) << tokens;
        EXPECT_EQ(server.calls()[0].operation, "changesSince");
    }
    a.add(gio());
    a.sync(kNoon);
    calendar.clearCalls();
    a.sync(kNoon + 60);
    EXPECT_EQ(calendar.calls().size(), 1u) << "right after a sync that wrote";
}

TEST_F(SyncRunTest, AServerErrorStopsTheSyncWithItsLine)
{
    const struct {
        DavError error;
        const char* problem;
    } cases[] = {
        {DavError(DavErrorKind::Unauthorized, 401, HttpFailure::None, ""), "Máy chủ từ chối tên hoặc mật khẩu"},
        {DavError(DavErrorKind::InsufficientStorage, 507, HttpFailure::None, ""), "Máy chủ đã hết chỗ lưu"},
        {DavError(DavErrorKind::ServerError, 500, HttpFailure::None, ""), "Máy chủ gặp lỗi; sẽ thử lại sau"},
    };
    a.add(gio());
    for (const auto& c : cases) {
        calendar.failWhen([](const test::CollectionCall& call) { return call.operation == "put"; }, c.error);
        const SyncReport report = a.sync(kNoon);
        EXPECT_FALSE(report.inStep);
        EXPECT_EQ(report.error, c.error.kind());
        EXPECT_EQ(report.problem, c.problem);
        EXPECT_EQ(a.events(), std::vector<Event>{gio()});
    }
    calendar.noFaults();
    EXPECT_TRUE(a.sync(kNoon).inStep);
    expectCalendarHolds(calendar, a.events());
}

// Another computer writes the same event between our look and our write:
// the 412 makes us read again and decide again, never overwrite.
TEST_F(SyncRunTest, AWriteBetweenOurReadAndOurPutIsNotOverwritten)
{
    a.add(gio());
    a.sync(kNoon);
    b.sync(kNoon);
    Event onA = gio(), onB = gio();
    onA.note = "A";
    onB.note = "B, later";
    a.edit(onA);
    b.edit(onB);
    bool once = false;
    calendar.failWhen(
        [&](const test::CollectionCall& call) {
            if (call.operation == "put" && !once) {
                once = true;
                b.sync(kNoon + 600);
            }
            return false;
        },
        transportError());
    const SyncReport report = a.sync(kNoon + 300);
    EXPECT_TRUE(report.inStep);
    EXPECT_EQ(a.events(), std::vector<Event>{onB});
    EXPECT_EQ(report.notices.size(), 1u);
    calendar.noFaults();
    b.sync(kNoon + 900);
    EXPECT_EQ(b.events(), std::vector<Event>{onB});
    expectCalendarHolds(calendar, b.events());
}

// The user edits the event while a sync is reading the calendar's version
// of it: the edit is kept, and sent, not overwritten.
TEST_F(SyncRunTest, AnEditMadeDuringTheSyncIsKept)
{
    a.add(gio());
    a.sync(kNoon);
    b.sync(kNoon);
    Event onA = gio(), onB = gio();
    onB.note = "B";
    b.edit(onB);
    b.sync(kNoon + 60);
    onA.note = "A, during the sync";
    calendar.failWhen(
        [&](const test::CollectionCall& call) {
            if (call.operation == "fetch")
                a.edit(onA);
            return false;
        },
        transportError());
    const SyncReport report = a.sync(kNoon + 120);
    calendar.noFaults();
    EXPECT_TRUE(report.inStep);
    EXPECT_EQ(a.events(), std::vector<Event>{onA});
    b.sync(kNoon + 180);
    EXPECT_EQ(b.events(), std::vector<Event>{onA});
    expectCalendarHolds(calendar, b.events());
}

// The changes both computers make around a sync cut short at any call, by
// the server or by the file system, are all there after the next syncs:
// nothing lost, nothing twice, the conflict decided as without the cut.
TEST_F(SyncRunTest, ASyncCutShortAnywhereLosesAndDuplicatesNothing)
{
    const auto scenario = [](FakeCollection& server, Home& one, Home& two, const std::function<void()>& cut) {
        one.add(gio());
        one.add(birthday());
        one.sync(kNoon);
        two.sync(kNoon + 10);
        Event renamed = gio();
        renamed.name = "Giỗ cụ";
        one.edit(renamed);
        one.remove("bbbb0002");
        one.add(birthday("cccc0003"));
        two.add(gio("dddd0004", "Giỗ bà"));
        Event noted = gio();
        noted.note = "sửa trước, thua";
        two.edit(noted);
        two.sync(kNoon + 20);
        cut();
        server.noFaults();
        one.sync(kNoon + 40);
        two.sync(kNoon + 50);
        one.sync(kNoon + 60);
        const std::vector<Event> expected = {renamed, birthday("cccc0003"), gio("dddd0004", "Giỗ bà")};
        EXPECT_EQ(one.events(), expected);
        EXPECT_EQ(two.events(), expected);
        expectCalendarHolds(server, expected);
    };

    std::size_t calls = 0;
    {
        FakeCollection server;
        Home one(server), two(server);
        scenario(server, one, two, [&] {
            server.clearCalls();
            one.sync(kNoon + 30);
            calls = server.calls().size();
        });
    }
    ASSERT_GT(calls, 5u);
    // And the same cuts with a server without sync-tokens, which lists
    // everything each time.
    for (int n = 1; n <= static_cast<int>(calls); ++n)
        for (const auto& [after, tokens] : {std::pair{false, true}, {true, true}, {false, false}, {true, false}}) {
            SCOPED_TRACE(testing::Message()
                         << "call " << n << (after ? ", its answer lost" : "") << (tokens ? "" : ", no sync-token"));
            FakeCollection server(tokens);
            Home one(server), two(server);
            scenario(server, one, two, [&] {
                server.failAt(n, DavError(DavErrorKind::ServerError, 500, HttpFailure::None, ""), after);
                EXPECT_EQ(one.sync(kNoon + 30).error, DavErrorKind::ServerError);
            });
        }
    for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "file call " << n);
        FakeCollection server;
        Home one(server), two(server);
        bool failed = false;
        scenario(server, one, two, [&] {
            FaultyFileSystem faulty(n);
            try {
                one.syncThrough(faulty, kNoon + 30);
            } catch (const FileError&) {
                failed = true;
            }
        });
        if (!failed)
            break;
    }
}

// A sending cut short, then the list changed again before the next sync:
// what reached the calendar is this computer's own write, not another's
// change, so the list's newer state goes out as it is. Cases: the event new
// or already on both sides; removed, or edited again.
TEST_F(SyncRunTest, AChangeAfterACutShortSendingIsKept)
{
    Event edited = gio();
    edited.note = "sửa lần đầu";
    Event again = gio();
    again.note = "sửa lần hai";
    struct Case {
        const char* what;
        bool settledFirst; // on both sides before the edit that is cut short
        std::optional<Event> then;
    };
    const Case cases[] = {{"new, then removed", false, std::nullopt},
                          {"new, then edited", false, again},
                          {"edited, then removed", true, std::nullopt},
                          {"edited, then edited again", true, again}};
    for (const Case& c : cases)
        for (int n = 1; n <= 6; ++n)
            for (const auto& [after, tokens] : {std::pair{false, true}, {true, true}, {false, false}, {true, false}}) {
                SCOPED_TRACE(testing::Message() << c.what << ", call " << n << (after ? ", its answer lost" : "")
                                                << (tokens ? "" : ", no sync-token"));
                FakeCollection server(tokens);
                Home one(server), two(server);
                one.add(birthday());
                if (c.settledFirst)
                    one.add(gio());
                one.sync(kNoon);
                two.sync(kNoon + 10);
                if (c.settledFirst)
                    one.edit(edited);
                else
                    one.add(edited);
                server.failAt(n, DavError(DavErrorKind::ServerError, 500, HttpFailure::None, ""), after);
                EXPECT_EQ(one.sync(kNoon + 20).error, DavErrorKind::ServerError);
                server.noFaults();
                if (c.then)
                    one.edit(*c.then);
                else
                    one.remove("aaaa0001");
                const SyncReport report = one.sync(kNoon + 30);
                EXPECT_TRUE(report.inStep);
                EXPECT_TRUE(report.notices.empty()) << report.notices.front();
                EXPECT_TRUE(two.sync(kNoon + 40).inStep);
                const std::vector<Event> expected =
                    c.then ? std::vector<Event>{*c.then, birthday()} : std::vector<Event>{birthday()};
                EXPECT_EQ(one.events(), expected);
                EXPECT_EQ(two.events(), expected);
                expectCalendarHolds(server, expected);
            }
}

// Both computers change one event and sync within the same second: the
// other's write carries the very change time this run stamps, and is still
// the other's change, told as a conflict.
TEST_F(SyncRunTest, ChangesSyncedInTheSameSecondAreStillAConflict)
{
    a.add(gio());
    a.sync(kNoon);
    b.sync(kNoon + 10);
    Event fromA = gio();
    fromA.note = "sửa ở máy a";
    Event fromB = gio();
    fromB.note = "sửa ở máy b";
    a.edit(fromA);
    b.edit(fromB);
    a.sync(kNoon + 20);
    const SyncReport report = b.sync(kNoon + 20);
    EXPECT_EQ(report.notices.size(), 1u);
    a.sync(kNoon + 30);
    EXPECT_EQ(a.events(), b.events());
    expectCalendarHolds(calendar, a.events());
}

// A list whose entry cannot be read keeps it: the sync neither removes that
// event from the calendar nor writes over it.
TEST_F(SyncRunTest, AnEntryUnreadHereIsLeftAlone)
{
    a.add(gio());
    a.add(birthday());
    a.sync(kNoon);
    std::string text = test::slurp(a.folder() + "/events.txt");
    text.replace(text.find("remind = 3"), 10, "remind = 99");
    replaceFile(a.files(), a.folder() + "/events.txt", text);
    const SyncReport report = a.sync(kNoon + 60);
    EXPECT_EQ(report.removedThere, 0);
    expectCalendarHolds(calendar, {gio(), birthday()});
    b.sync(kNoon + 120);
    EXPECT_EQ(b.events(), (std::vector<Event>{gio(), birthday()}));

    // A file that is no events list at all is not read as an empty one.
    replaceFile(a.files(), a.folder() + "/events.txt", "not a list\n");
    calendar.clearCalls();
    const SyncReport none = a.sync(kNoon + 180);
    EXPECT_FALSE(none.inStep);
    EXPECT_FALSE(none.problem.empty());
    EXPECT_TRUE(calendar.calls().empty());
    EXPECT_EQ(test::slurp(a.folder() + "/events.txt"), "not a list\n");
}

} // namespace
} // namespace lumo
