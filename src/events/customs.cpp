/*
 * Applies the family's customs to one event: the name an occurrence goes by, whether it is kept,
 * and the next kept occurrence, each found by comparing an occurrence's year with the date's
 * original year.
 */
#include "events/customs.h"

namespace lumo {

std::string occurrenceName(const Event& event, int year)
{
    // No known year, or a year not after it, gives the plain name, so the switch below only sees
    // years of at least 1.
    if (!event.date.year || year <= *event.date.year)
        return event.name;
    const int years = year - *event.date.year; // > 0
    switch (event.kind) {
    case EventKind::DeathAnniversary:
        if (years == 1)
            return event.name + " (giỗ đầu)";
        if (years == 2)
            return event.name + " (giỗ hết)";
        return event.name;
    case EventKind::Birthday: return event.name + " (" + std::to_string(years) + " tuổi)";
    case EventKind::Other: return event.name;
    }
    return event.name;
}

bool isKeptIn(const Event& event, int year)
{
    return !(event.kind == EventKind::DeathAnniversary && event.date.year == year);
}

std::optional<Occurrence> nextKeptOccurrence(const Event& event, DateValue today)
{
    const std::optional<Occurrence> next = nextOccurrence(event.date, today);
    if (!next || isKeptIn(event, next->year))
        return next;
    // The death itself: the giỗ đầu, a year on, is the next one.
    return nextOccurrence(event.date, next->day.addDays(1));
}

} // namespace lumo
