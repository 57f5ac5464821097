#include "calendar/date_span.h"

#include "calendar/calendar_error.h"

namespace lumo {

std::string DateSpanText(DateValue first, DateValue second)
{
    try {
        DateValue a = first;
        DateValue b = second;
        if (a > b)
            std::swap(a, b);
        const CivilDate ca = a.civil();
        const CivilDate cb = b.civil();
        // Whether a falls later in its year than b does, by (month, day): then
        // the last year of the span is not whole.
        const bool aLaterInYear = ca.month != cb.month ? ca.month > cb.month : ca.day > cb.day;
        int years = 0;
        if (ca.year != cb.year)
            years = cb.year - ca.year - (aLaterInYear ? 1 : 0);
        DateValue t = a.addYears(years);
        const CivilDate ct = t.civil();
        const int months = (12 * cb.year + cb.month) - (12 * ct.year + ct.month) - (cb.day < ca.day ? 1 : 0);
        t = t.addMonths(months);
        const int days = b.dayNumber() - t.dayNumber();
        return std::to_string(years) + " Na8m " + std::to_string(months) + " Tha1ng " + std::to_string(days) + " Nga2y";
    } catch (const CalendarError&) {
        return {};
    }
}

} // namespace lumo
