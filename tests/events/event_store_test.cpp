#include "events/event_store.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/fakes/faulty_file_system.h"
#include "platform/file_error.h"
#include "platform/posix_file_system.h"
#include "support/temp_folder.h"

using namespace lumo;

using lumo::test::slurp;
using lumo::test::TempFolder;

namespace {

Event eventNamed(std::string id, std::string name)
{
    return {std::move(id), std::move(name), EventKind::Other, {CalendarKind::Lunar, 1, 1, false, {}}, 0, ""};
}

void add(EventStore& store, const Event& event)
{
    store.update([&](EventsFile& file) {
        file.events.push_back(event);
        return true;
    });
}

std::vector<std::string> names(const EventsFile& file)
{
    std::vector<std::string> out;
    for (const Event& e : file.events)
        out.push_back(e.name);
    return out;
}

int waitFor(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

} // namespace

TEST(EventStore, SavesAndLoads)
{
    TempFolder temp;
    PosixFileSystem files;
    EventStore store(files, temp.path() + "/a/b/lichlumo");
    EXPECT_EQ(store.load().outcome, LoadOutcome::NoFile);
    EXPECT_FALSE(std::filesystem::exists(temp.path() + "/a")); // reading creates nothing

    add(store, eventNamed("00000001", "Giỗ bà"));
    add(store, eventNamed("00000002", "Giỗ ông"));
    const StoreReading reading = store.load();
    EXPECT_EQ(reading.outcome, LoadOutcome::Read);
    EXPECT_EQ(names(reading.file), (std::vector<std::string>{"Giỗ bà", "Giỗ ông"}));
    EXPECT_EQ(slurp(store.filePath()), formatEventsFile(reading.file));
    EXPECT_EQ(std::filesystem::status(store.folder()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    // A change that declines saves nothing.
    const StoreReading declined = store.update([](EventsFile& file) {
        file.events.clear();
        return false;
    });
    EXPECT_TRUE(declined.file.events.empty());
    EXPECT_EQ(store.load().file.events.size(), 2u);
}

// A wrong entry never hides the others, reading never moves nor writes the
// file, and a change writes the wrong entry back byte for byte in its place.
TEST(EventStore, KeepsAWrongEntryInItsPlace)
{
    TempFolder temp;
    PosixFileSystem files;
    EventStore store(files, temp.path());
    const std::string wrong = "[event b2]\r\nName = B\r\nkind = ???\r\n";
    const std::string text = "\xEF\xBB\xBFlichlumo-events 1\n[event a1]\nname = A\nkind = khac\nlunar = 1/1\n\n" +
                             wrong + "\n[event c3]\nname = C\nkind = khac\nlunar = 3/3\n";
    std::ofstream(store.filePath(), std::ios::binary) << text;

    const StoreReading reading = store.load();
    EXPECT_EQ(reading.outcome, LoadOutcome::Read);
    EXPECT_FALSE(reading.whole());
    EXPECT_EQ(names(reading.file), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(slurp(store.filePath()), text);
    const std::vector<std::string> notices = readingNotices(reading, store.filePath());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("dòng 8: Name = B: không có khóa Name"), std::string::npos) << notices[0];

    store.update([](EventsFile& file) { return removeEvent(file, "a1"); });
    const std::string saved = slurp(store.filePath());
    EXPECT_NE(saved.find("\n" + wrong + "\n[event c3]\n"), std::string::npos) << saved;
    const StoreReading after = store.load();
    EXPECT_EQ(names(after.file), std::vector<std::string>{"C"});
    ASSERT_EQ(after.file.unread.size(), 1u);
    EXPECT_EQ(after.file.unread[0].text, wrong);
}

// A file that is no events list is left alone by reading; a change moves it
// aside untouched, under a name not yet taken, and starts an empty list.
TEST(EventStore, SetsAFileThatIsNoListAside)
{
    TempFolder temp;
    PosixFileSystem files;
    EventStore store(files, temp.path());
    const std::string garbage = std::string("[event a1]\nname = A\n\xff") + '\0' + " the rest";
    std::ofstream(store.filePath(), std::ios::binary) << garbage;

    const StoreReading first = store.load();
    EXPECT_EQ(first.outcome, LoadOutcome::NotAList);
    EXPECT_FALSE(first.whole());
    EXPECT_EQ(first.badLine, 0);
    EXPECT_TRUE(first.file.events.empty());
    EXPECT_EQ(slurp(store.filePath()), garbage);
    EXPECT_EQ(store.peek().file, std::nullopt);

    const auto addNew = [](EventsFile& file) {
        file.events.push_back(eventNamed("00000001", "Mới"));
        return true;
    };
    const StoreReading second = store.update(addNew);
    EXPECT_EQ(second.outcome, LoadOutcome::SetAside);
    EXPECT_EQ(second.setAsidePath, temp.path() + "/events-unreadable-1.txt");
    EXPECT_EQ(slurp(second.setAsidePath), garbage);
    EXPECT_EQ(readingNotices(second, store.filePath()),
              std::vector<std::string>{"Tệp sự kiện " + store.filePath() +
                                       " không phải danh sách sự kiện của Lịch Lumo (có byte 0, không phải tệp chữ), "
                                       "đã được cất nguyên vẹn sang " +
                                       second.setAsidePath + ". Danh sách bắt đầu lại từ trống."});

    std::ofstream(store.filePath(), std::ios::binary) << "not an events file";
    const StoreReading third = store.update(addNew);
    EXPECT_EQ(third.setAsidePath, temp.path() + "/events-unreadable-2.txt");
    EXPECT_EQ(slurp(third.setAsidePath), "not an events file");
    EXPECT_EQ(slurp(second.setAsidePath), garbage);
    EXPECT_EQ(names(store.load().file), std::vector<std::string>{"Mới"});
}

// A save that fails at any one file-system call leaves a list that reads
// whole: the old one, or the new one when only the last flush failed.
TEST(EventStore, FailureAtEveryStepKeepsAWholeList)
{
    TempFolder temp;
    PosixFileSystem real;
    EventStore setUp(real, temp.path());
    add(setUp, eventNamed("00000001", "Cũ"));
    const EventsFile before = setUp.load().file;

    int steps = 0;
    {
        FaultyFileSystem counting(0);
        EventStore store(counting, temp.path());
        add(store, eventNamed("00000002", "Mới"));
        steps = counting.calls();
        EventStore(real, temp.path()).update([&](EventsFile& file) {
            file = before;
            return true;
        });
    }
    ASSERT_GE(steps, 8); // mkdir, lock, read, readlink, write, rename, fsync, unlock

    for (int failAt = 1; failAt <= steps; ++failAt) {
        FaultyFileSystem faulty(failAt);
        EventStore store(faulty, temp.path());
        bool failed = false;
        try {
            add(store, eventNamed("00000002", "Mới"));
        } catch (const FileError& error) {
            failed = true;
            // The user's file or folder, never the lock or a temporary file.
            EXPECT_TRUE(error.path() == temp.path() || error.path() == store.filePath()) << error.path();
        }
        const StoreReading after = EventStore(real, temp.path()).load();
        ASSERT_EQ(after.outcome, LoadOutcome::Read) << failAt;
        const bool isOld = after.file == before;
        const bool isNew = names(after.file) == std::vector<std::string>{"Cũ", "Mới"};
        ASSERT_TRUE(isOld || isNew) << failAt;
        // Once the rename is done the change is done: a failed flush of the
        // folder after it is a warning, not a failure.
        ASSERT_EQ(failed, isOld) << failAt;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            ASSERT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << failAt;
        EventStore(real, temp.path()).update([&](EventsFile& file) {
            file = before;
            return true;
        });
    }
}

// Once the rename is done the change is done: a failed flush of the folder
// after it comes back as a warning for the user.
TEST(EventStore, AFailedFlushAfterTheRenameIsAWarning)
{
    TempFolder temp;
    FaultyFileSystem faulty(7); // mkdir, lock, read, readlink, write, rename, fsync
    EventStore store(faulty, temp.path());
    const StoreReading reading = store.update([](EventsFile& file) {
        file.events.push_back(eventNamed("00000001", "Mới"));
        return true;
    });
    ASSERT_TRUE(reading.unsynced);
    EXPECT_FALSE(reading.whole());
    EXPECT_EQ(readingNotices(reading, store.filePath()),
              std::vector<std::string>{"Đã lưu " + store.filePath() + ", nhưng chưa đẩy được thư mục " + temp.path() +
                                       " xuống đĩa (lỗi đọc ghi trên đĩa): nếu máy tắt đột ngột lúc này, thay đổi có "
                                       "thể mất."});
    PosixFileSystem real;
    EXPECT_EQ(names(EventStore(real, temp.path()).load().file), std::vector<std::string>{"Mới"});
}

// A writer killed at any step, a write cut half way included, leaves a list
// that reads whole, and its lock goes with it.
TEST(EventStore, WriterKilledAtEveryStep)
{
    TempFolder temp;
    PosixFileSystem real;
    EventStore setUp(real, temp.path());
    add(setUp, eventNamed("00000001", "Cũ"));
    const EventsFile before = setUp.load().file;

    int killed = 0;
    for (int killAt = 1; killAt <= 8; ++killAt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FaultyFileSystem faulty(killAt, true);
            EventStore store(faulty, temp.path());
            try {
                add(store, eventNamed("00000002", "Mới"));
            } catch (...) {
            }
            ::_exit(0);
        }
        const int status = waitFor(child);
        killed += WIFSIGNALED(status);
        const StoreReading after = EventStore(real, temp.path()).load();
        ASSERT_EQ(after.outcome, LoadOutcome::Read) << killAt;
        const bool isOld = after.file == before;
        const bool isNew = names(after.file) == std::vector<std::string>{"Cũ", "Mới"};
        ASSERT_TRUE(isOld || isNew) << killAt;
        ASSERT_EQ(isOld, killAt <= 6) << killAt; // up to the rename
        // The lock died with the writer: this does not wait.
        EventStore(real, temp.path()).update([&](EventsFile& file) {
            file = before;
            return true;
        });
    }
    EXPECT_EQ(killed, 7); // every step but the unlock
}

// Two programs adding at once, each through its own read-modify-write,
// lose nothing.
TEST(EventStore, TwoWritersLoseNothing)
{
    TempFolder temp;
    constexpr int kEach = 50;
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PosixFileSystem files;
            EventStore store(files, temp.path());
            for (int i = 0; i < kEach; ++i) {
                const std::string id = std::to_string(writer) + "-" + std::to_string(i);
                add(store, eventNamed(id, "Sự kiện " + id));
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        const int status = waitFor(child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    PosixFileSystem files;
    const StoreReading after = EventStore(files, temp.path()).load();
    ASSERT_EQ(after.outcome, LoadOutcome::Read);
    std::set<std::string> ids;
    for (const Event& e : after.file.events)
        ids.insert(e.id);
    EXPECT_EQ(ids.size(), 2u * kEach);
}

TEST(EventStore, Folder)
{
    EXPECT_EQ(eventsFolder("/x/data", "/home/lan"), "/x/data/lichlumo");
    EXPECT_EQ(eventsFolder(nullptr, "/home/lan"), "/home/lan/.local/share/lichlumo");
    EXPECT_EQ(eventsFolder("", "/home/lan"), "/home/lan/.local/share/lichlumo");
    EXPECT_EQ(eventsFolder("relative/data", "/home/lan"), "/home/lan/.local/share/lichlumo");
    EXPECT_EQ(eventsFolder(nullptr, nullptr), "");
    EXPECT_EQ(eventsFolder(nullptr, "relative"), "");
}
