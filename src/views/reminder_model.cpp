/*
 * Assembles the start-up reminder. reminderTexts joins strings from the day card and today's
 * activities, addFamilyDays fills the two family lines afterwards, and popupGeometry places the
 * popup at the lower right of the available area.
 */
#include "views/reminder_model.h"

#include <algorithm>

#include "events/calendar_entries.h"
#include "shell/typed_number.h"

namespace lumo {

ReminderTexts reminderTexts(const DayCardTexts& card, const Activities& today)
{
    return {card.thulich1 + " nga2y " + card.ngaylich + " " + card.thanglich1,
            card.ngaythanglich1 + " " + card.namlich1,
            "Ne6n: " + std::string(today.advice),
            "Ky5: " + std::string(today.avoid),
            {},
            {}};
}

void addFamilyDays(ReminderTexts& texts, const EventsFile& file, DateValue today)
{
    const DateValue first(today.dayNumber());
    // The date type's last day has no day after it.
    const DateValue second(std::min(today.dayNumber() + 1, kLastSerial));
    // Both lines are cleared first, so calling again replaces the lines rather than appending to
    // them.
    texts.today.clear();
    texts.tomorrow.clear();
    for (const CalendarEntry& entry :
         calendarEntries(file.events, file.switches, {false, false, true}, first, second)) {
        // An entry not on `first` goes to tomorrow. When today is kLastSerial, both bounds are the
        // same day, so everything lands in today.
        std::string& line = entry.day == first ? texts.today : texts.tomorrow;
        // The first name of a day gets that day's heading and each later name a comma, giving "Hôm
        // nay: A, B" for two events.
        line += (line.empty() ? (entry.day == first ? "Hôm nay: " : "Ngày mai: ") : ", ") + entry.name;
    }
}

ScreenRect popupGeometry(const ScreenRect& available, int width, int height)
{
    // Examples: a height of 100 lifts by 25; a height of 10 gives 2.5, which rounds to 2; a height
    // of 14 gives 3.5, which rounds to 4.
    const int lift = static_cast<int>(roundHalfEven(height * 0.25));
    // With available {0, 0, 1920, 1040} and a 200 x 100 popup, x is 1720 and y is 1040 - 100 - 25
    // = 915.
    return {available.x + available.width - width, available.y + available.height - height - lift, width, height};
}

} // namespace lumo
