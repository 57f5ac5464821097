/*
 * Checks one day's reminders for the tray program. It reads the events file with peek and turns a
 * failed or partial reading into a message that is told once. It then merges the record of shown
 * keys into this run's set, prunes that set to today onward, asks dueReminders for the notices and
 * records their keys. The run's set is filled before the record is written, so neither a failed
 * load nor a failed save repeats a reminder within one run.
 */
#include "events/reminder_keeper.h"

#include "platform/file_error.h"

namespace lumo {

ReminderKeeper::ReminderKeeper(FileSystem& files, const std::string& eventsFolder, const std::string& recordFolder)
    : m_events(files, eventsFolder), m_record(files, recordFolder)
{}

ReminderCheck ReminderKeeper::check(DateValue today)
{
    ReminderCheck result;
    const DateValue day(today.dayNumber());

    EventsFileReading reading;
    try {
        reading = m_events.peek();
    } catch (const FileError& error) {
        result.problem = readProblem(fileErrorMessage(error));
        return result;
    }
    const std::string opening = "Tệp sự kiện " + m_events.filePath();
    const std::string see = "; mở \"Ngày giỗ & Sự kiện\" để xem.";
    if (!reading.file) {
        result.problem = readProblem(opening + " không phải danh sách sự kiện (" + reading.problem +
                                     "). Chưa nhắc được các ngày trong đó" + see);
        return result;
    }
    // Only a reading with no unread entries clears the flag. So a bad entry is told on its first
    // check, kept quiet while it stays, and told again only after the file was once read whole.
    if (reading.file->unread.empty())
        m_toldProblem = false;
    else
        result.problem = readProblem(opening + " có mục không đọc được (" + reading.file->unread.front().problem +
                                     "). Các ngày khác vẫn được nhắc" + see);

    try {
        const std::set<std::string> recorded = m_record.load();
        m_shown.insert(recorded.begin(), recorded.end());
    } catch (const FileError&) {
        // This run's own record still keeps it from repeating itself.
    }
    m_shown = pruneShownReminders(m_shown, day);
    result.notices = dueReminders(reading.file->events, reading.file->switches, day, m_shown);
    if (result.notices.empty())
        return result;

    std::set<std::string> keys;
    for (const ReminderNotice& notice : result.notices)
        keys.insert(notice.keys.begin(), notice.keys.end());
    m_shown.insert(keys.begin(), keys.end());
    try {
        m_record.add(keys, day);
    } catch (const FileError&) {
        // Shown all the same; a later run may show them once more.
    }
    return result;
}

std::string ReminderKeeper::readProblem(const std::string& message)
{
    if (m_toldProblem)
        return {};
    m_toldProblem = true;
    return message;
}

} // namespace lumo
