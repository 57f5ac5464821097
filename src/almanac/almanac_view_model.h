#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_value.h"
#include "calendar/lunar.h"

namespace lumo {

// The nine values of the almanac view, VNI-typed, named after their labels.
struct AlmanacTexts {
    std::string mn;                     // element of the day
    std::string tcngay;                 // auspicious or inauspicious day, or empty
    std::string gt;                     // good hours
    std::string gx;                     // bad hour
    std::string ht;                     // good directions
    std::string hx;                     // bad direction
    std::string nenlam1;                // advised activities
    std::string kylam1;                 // forbidden activities
    std::string tk;                     // solar term
    std::optional<LunarDate> lunarDate; // empty outside the lunar table
};

// The almanac of `date`. Outside the lunar table (1 .. 30 January 1900) the
// three values that need the lunar date (tcngay, gt, gx) stay empty.
AlmanacTexts hienthi(DateValue date);

// The date the three lists name: the year and day texts as whole numbers,
// the month as one of the twelve month words; a day past the month's end
// runs into the next month. Empty when a text names nothing or the date
// falls outside the date type.
std::optional<DateValue> almanacDate(std::string_view yearText, std::string_view monthText, std::string_view dayText);

} // namespace lumo
