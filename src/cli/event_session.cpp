/*
 * Opens the user's events store for one command. Every load or update passes through told, which
 * prints on the notes stream what could not be read and clears the whole flag once any reading was
 * partial. requireWhole can then fail the command.
 */
#include "cli/event_session.h"

#include <cstdlib>
#include <ostream>

#include "cli/command_args.h"

namespace lumo::cli {
namespace {

std::string folderOrFail()
{
    // An empty result means neither variable gave a folder.
    std::string folder = eventsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty())
        throw UsageError{"không biết lưu sự kiện ở đâu: hãy đặt biến môi trường HOME hoặc XDG_DATA_HOME"};
    return folder;
}

} // namespace

EventSession::EventSession(std::ostream& notes) : m_notes(notes), m_store(m_files, folderOrFail())
{}

EventsFile EventSession::load()
{
    return told(m_store.load()).file;
}

EventsFile EventSession::update(const std::function<bool(EventsFile&)>& change)
{
    return told(m_store.update(change)).file;
}

void EventSession::requireWhole() const
{
    if (!m_whole)
        throw PartialAnswer{};
}

StoreReading EventSession::told(StoreReading reading)
{
    for (const std::string& notice : readingNotices(reading, m_store.filePath()))
        m_notes << "lichlumo-cli: " << notice << '\n';
    // Once false, the flag stays false for the rest of the session.
    m_whole = m_whole && reading.whole();
    return reading;
}

} // namespace lumo::cli
