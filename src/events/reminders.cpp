/*
 * Picks the reminders due on a day and words them. Each switched-on entry within kMaxRemindDays of
 * today is keyed by source, day and kind. It is skipped when its key was shown or when it lies
 * further ahead than its remindDays, and otherwise gathered by day into one notice with a
 * Vietnamese title and body. pruneShownReminders drops the keys whose day has passed.
 */
#include "events/reminders.h"

#include <map>

namespace lumo {
namespace {

// "<source>/<YYYY-MM-DD>/day" or ".../ahead"; the date leads the check in
// pruneShownReminders.
std::string keyOf(const CalendarEntry& entry, bool ahead)
{
    // The key names the occurrence's day, not the day it is shown, so an ahead reminder shown 3
    // days before also counts as shown 2 and 1 days before.
    return entry.source + "/" + entry.day.isoDate() + (ahead ? "/ahead" : "/day");
}

std::string twoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

void describe(ReminderNotice& notice)
{
    std::string names;
    for (const CalendarEntry& entry : notice.entries) {
        if (!names.empty())
            names += ", ";
        names += entry.name;
    }
    const CivilDate c = notice.day.civil();
    const std::string date = twoDigits(c.day) + "/" + twoDigits(c.month) + "/" + std::to_string(c.year);
    if (notice.daysLeft == 0)
        notice.title = "Hôm nay: " + names;
    else if (notice.daysLeft == 1)
        notice.title = "Ngày mai: " + names;
    else
        notice.title = "Còn " + std::to_string(notice.daysLeft) + " ngày nữa: " + names;
    notice.body = date + ", " + lunarDayText(notice.entries.front().lunarDay);
    for (const CalendarEntry& entry : notice.entries)
        if (!entry.note.empty())
            notice.body += "\n" + entry.name + ": " + entry.note;
}

} // namespace

std::vector<ReminderNotice> dueReminders(const std::vector<Event>& events, const HolidaySwitches& switches,
                                         DateValue today, const std::set<std::string>& shown)
{
    const DateValue first(today.dayNumber());
    const DateValue last = first.addDays(kMaxRemindDays);
    std::map<int, ReminderNotice> byDay;
    for (CalendarEntry& entry : switchedOnEntries(events, switches, first, last)) {
        const int daysLeft = entry.day.dayNumber() - first.dayNumber();
        const bool ahead = daysLeft > 0;
        // With remindDays 3, an entry 5 days away is skipped and one 3 days away gets its ahead
        // reminder; on the day itself (daysLeft 0) remindDays no longer matters.
        if ((ahead && daysLeft > entry.remindDays) || shown.contains(keyOf(entry, ahead)))
            continue;
        ReminderNotice& notice = byDay[entry.day.dayNumber()];
        notice.day = entry.day;
        notice.daysLeft = daysLeft;
        notice.keys.push_back(keyOf(entry, ahead));
        // On the day, the ahead key is recorded as well, so the ahead reminder counts as shown
        // too.
        if (!ahead && entry.remindDays > 0)
            notice.keys.push_back(keyOf(entry, true));
        notice.entries.push_back(std::move(entry));
    }
    std::vector<ReminderNotice> notices;
    // The map is ordered by day number, so the notices come soonest first.
    for (auto& [day, notice] : byDay) {
        describe(notice);
        notices.push_back(std::move(notice));
    }
    return notices;
}

std::set<std::string> pruneShownReminders(const std::set<std::string>& shown, DateValue today)
{
    const std::string firstKept = DateValue(today.dayNumber()).isoDate();
    std::set<std::string> kept;
    for (const std::string& key : shown) {
        const std::size_t end = key.rfind('/');
        // The date is the text between the last two slashes. ISO dates compare as text in date
        // order, so only keys dated today or later stay.
        const std::size_t start = end == std::string::npos ? end : key.rfind('/', end - 1);
        if (start != std::string::npos && key.substr(start + 1, end - start - 1) >= firstKept)
            kept.insert(key);
    }
    return kept;
}

} // namespace lumo
