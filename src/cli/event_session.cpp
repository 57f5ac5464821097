#include "cli/event_session.h"

#include <cstdlib>
#include <ostream>

#include "cli/command_args.h"

namespace lumo::cli {
namespace {

std::string folderOrFail()
{
    std::string folder = eventsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty())
        throw UsageError{"không biết lưu sự kiện ở đâu: hãy đặt biến môi trường HOME hoặc XDG_DATA_HOME"};
    return folder;
}

void tell(std::ostream& notes, const StoreReading& reading, const std::string& filePath)
{
    if (reading.outcome == LoadOutcome::SetAside)
        notes << "lichlumo-cli: " << setAsideMessage(reading, filePath) << '\n';
}

} // namespace

EventSession::EventSession(std::ostream& notes) : m_notes(notes), m_store(m_files, folderOrFail())
{}

EventsFile EventSession::load()
{
    StoreReading reading = m_store.load();
    tell(m_notes, reading, m_store.filePath());
    return std::move(reading.file);
}

EventsFile EventSession::update(const std::function<bool(EventsFile&)>& change)
{
    StoreReading reading = m_store.update(change);
    tell(m_notes, reading, m_store.filePath());
    return std::move(reading.file);
}

} // namespace lumo::cli
