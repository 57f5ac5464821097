/*
 * Keeps the events list in one folder. load and peek read and parse the file without locking,
 * while update takes the folder's lock, reads again, lets the caller's change edit the list and
 * writes the formatted result back through replaceFile. A file that does not parse as an events
 * list is reported by load as NotAList and left alone. Under update it is renamed aside to the
 * first free events-unreadable-N.txt name, and the change then starts from an empty list.
 * readingNotices and unsyncedMessage turn a StoreReading into the Vietnamese lines shown to the
 * user.
 */
#include "events/event_store.h"

#include <utility>

#include "platform/file_error.h"
#include "platform/xdg_folder.h"

namespace lumo {
namespace {

constexpr const char* kFileName = "/events.txt";
constexpr const char* kLockName = "/events.lock";

} // namespace

EventStore::EventStore(FileSystem& files, std::string folder) : m_files(files), m_folder(std::move(folder))
{}

std::string EventStore::filePath() const
{
    return m_folder + kFileName;
}

StoreReading EventStore::load()
{
    const std::optional<std::string> bytes = m_files.readFile(filePath());
    // No bytes gives the default StoreReading: outcome NoFile with an empty list.
    if (!bytes)
        return {};
    EventsFileReading reading = parseEventsFile(*bytes);
    if (reading.file)
        return {std::move(*reading.file), LoadOutcome::Read, {}, 0, {}, {}};
    // The list stays empty; badLine and problem carry the parser's line and reason.
    return {{}, LoadOutcome::NotAList, {}, reading.badLine, std::move(reading.problem), {}};
}

EventsFileReading EventStore::peek()
{
    const std::optional<std::string> bytes = m_files.readFile(filePath());
    return bytes ? parseEventsFile(*bytes) : EventsFileReading{EventsFile{}, 0, {}};
}

StoreReading EventStore::update(const std::function<bool(EventsFile&)>& change)
{
    // The folder is made before locking because the lock file lives inside it.
    m_files.makeFolders(m_folder);
    // The lock lives until return, so the read, the change and the save all happen while it is
    // held.
    const FileLock lock = lockFolder();
    StoreReading reading = readLocked();
    // replaceFile's result goes into unsynced; when change returns false nothing is written and
    // unsynced stays empty.
    if (change(reading.file))
        reading.unsynced = replaceFile(m_files, filePath(), formatEventsFile(reading.file));
    return reading;
}

FileLock EventStore::lockFolder()
{
    try {
        // Only FileError is rewrapped, keeping its error code; any other exception passes through
        // unchanged.
        return FileLock(m_files, m_folder + kLockName);
    } catch (const FileError& error) {
        // The lock file is ours, not the user's: name the folder.
        throw FileError("lock", m_folder, error.error());
    }
}

// Reads again under the lock: another program may have replaced the file.
StoreReading EventStore::readLocked()
{
    StoreReading reading = load();
    if (reading.outcome != LoadOutcome::NotAList)
        return reading;
    // Tries n = 1, 2, … until a name is free: with events-unreadable-1.txt and -2.txt present, the
    // file goes to -3.txt.
    for (int n = 1;; ++n) {
        reading.setAsidePath = m_folder + "/events-unreadable-" + std::to_string(n) + ".txt";
        if (!m_files.exists(reading.setAsidePath))
            break;
    }
    // The folder is synced so the rename is on disk; reading.file stays empty, and badLine and
    // problem from load are kept.
    m_files.rename(filePath(), reading.setAsidePath);
    m_files.syncFolder(m_folder);
    reading.outcome = LoadOutcome::SetAside;
    return reading;
}

std::vector<std::string> readingNotices(const StoreReading& reading, const std::string& filePath)
{
    // The shared opening names the file and the parser's reason; NotAList and SetAside each return
    // just this one line.
    const std::string notList =
        "Tệp sự kiện " + filePath + " không phải danh sách sự kiện của Lịch Lumo (" + reading.problem + ")";
    if (reading.outcome == LoadOutcome::NotAList)
        return {notList + "; tệp vẫn để nguyên."};
    if (reading.outcome == LoadOutcome::SetAside)
        return {notList + ", đã được cất nguyên vẹn sang " + reading.setAsidePath +
                ". Danh sách bắt đầu lại từ trống."};
    // Otherwise a failed folder flush comes first, then one line per unread entry.
    std::vector<std::string> notices;
    if (reading.unsynced)
        notices.push_back(unsyncedMessage(*reading.unsynced, filePath));
    for (const UnreadEntry& entry : reading.file.unread)
        notices.push_back("Tệp sự kiện " + filePath + ", " + entry.problem +
                          ". Mục này được giữ nguyên trong tệp, chưa dùng được; hãy sửa dòng ấy.");
    return notices;
}

std::string unsyncedMessage(const FileError& error, const std::string& filePath)
{
    return "Đã lưu " + filePath + ", nhưng chưa đẩy được thư mục " + error.path() + " xuống đĩa (" +
           fileErrorReason(error.error()) + "): nếu máy tắt đột ngột lúc này, thay đổi có thể mất.";
}

std::string eventsFolder(const char* xdgDataHome, const char* home)
{
    return xdgFolder(xdgDataHome, home, ".local/share");
}

} // namespace lumo
