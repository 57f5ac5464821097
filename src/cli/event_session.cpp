#include "cli/event_session.h"

#include <cstdlib>
#include <ctime>
#include <iostream>

#include "cli/command_args.h"

namespace lumo::cli {
namespace {

std::string folderOrFail()
{
    std::string folder = eventsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty())
        throw CommandError{"không biết lưu sự kiện ở đâu: hãy đặt biến môi trường HOME hoặc XDG_DATA_HOME"};
    return folder;
}

void tell(const StoreReading& reading, const std::string& filePath)
{
    if (reading.outcome == LoadOutcome::SetAside)
        std::cerr << "lichlumo-cli: " << setAsideMessage(reading, filePath) << '\n';
}

} // namespace

EventSession::EventSession() : m_store(m_files, folderOrFail())
{}

EventsFile EventSession::load()
{
    StoreReading reading = m_store.load();
    tell(reading, m_store.filePath());
    return std::move(reading.file);
}

EventsFile EventSession::update(const std::function<bool(EventsFile&)>& change)
{
    StoreReading reading = m_store.update(change);
    tell(reading, m_store.filePath());
    return std::move(reading.file);
}

DateValue localToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateValue::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace lumo::cli
