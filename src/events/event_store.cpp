#include "events/event_store.h"

#include <utility>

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
    // A rename replaces the file in one step, so reading needs no lock;
    // only setting an unreadable file aside does.
    const std::optional<std::string> bytes = m_files.readFile(filePath());
    if (!bytes)
        return {};
    EventsFileReading reading = parseEventsFile(*bytes);
    if (reading.file)
        return {std::move(*reading.file), LoadOutcome::Read, {}, 0};
    const FileLock lock(m_files, m_folder + kLockName);
    return readLocked();
}

EventsFileReading EventStore::peek()
{
    const std::optional<std::string> bytes = m_files.readFile(filePath());
    return bytes ? parseEventsFile(*bytes) : EventsFileReading{EventsFile{}, 0};
}

StoreReading EventStore::update(const std::function<bool(EventsFile&)>& change)
{
    m_files.makeFolders(m_folder);
    const FileLock lock(m_files, m_folder + kLockName);
    StoreReading reading = readLocked();
    if (change(reading.file))
        save(reading.file);
    return reading;
}

// Reads again under the lock: another program may have replaced the file.
StoreReading EventStore::readLocked()
{
    const std::optional<std::string> bytes = m_files.readFile(filePath());
    if (!bytes)
        return {};
    EventsFileReading reading = parseEventsFile(*bytes);
    if (reading.file)
        return {std::move(*reading.file), LoadOutcome::Read, {}, 0};
    std::string aside;
    for (int n = 1;; ++n) {
        aside = m_folder + "/events-unreadable-" + std::to_string(n) + ".txt";
        if (!m_files.exists(aside))
            break;
    }
    m_files.rename(filePath(), aside);
    m_files.syncFolder(m_folder);
    return {EventsFile{}, LoadOutcome::SetAside, aside, reading.badLine};
}

void EventStore::save(const EventsFile& file)
{
    replaceFile(m_files, m_folder, filePath(), formatEventsFile(file));
}

std::string setAsideMessage(const StoreReading& reading, const std::string& filePath)
{
    const std::string where = reading.badLine > 0 ? " (sai ở dòng " + std::to_string(reading.badLine) + ")" : "";
    return "Tệp sự kiện " + filePath + " không đọc được" + where + ", đã được cất nguyên vẹn sang " +
           reading.setAsidePath + ". Danh sách bắt đầu lại từ trống.";
}

std::string eventsFolder(const char* xdgDataHome, const char* home)
{
    return xdgFolder(xdgDataHome, home, ".local/share");
}

} // namespace lumo
