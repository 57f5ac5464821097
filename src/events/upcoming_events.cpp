/*
 * Pairs each event with its next kept day and the days left until it, then orders the rows by that
 * day.
 */
#include "events/upcoming_events.h"

#include <algorithm>

#include "events/customs.h"

namespace lumo {

std::vector<UpcomingEvent> upcomingEvents(const std::vector<Event>& events, DateValue today)
{
    std::vector<UpcomingEvent> rows;
    rows.reserve(events.size());
    for (const Event& e : events) {
        UpcomingEvent row{&e, nextKeptOccurrence(e, today), 0, {}};
        if (row.next) {
            row.daysLeft = row.next->day.dayNumber() - today.dayNumber();
            row.nextName = occurrenceName(e, row.next->year);
        }
        rows.push_back(row);
    }
    // The sort is stable, so rows of one day keep list order, and a row without a day sorts after
    // any row with one.
    std::stable_sort(rows.begin(), rows.end(), [](const UpcomingEvent& a, const UpcomingEvent& b) {
        if (!a.next || !b.next)
            return a.next.has_value() && !b.next.has_value();
        return a.next->day < b.next->day;
    });
    return rows;
}

} // namespace lumo
