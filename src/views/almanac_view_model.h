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

// The almanac of `date`. Outside the lunar table the two values that need
// the lunar date (tcngay, gx) stay empty; the good hours come from the day's
// branch alone and are given for every date, as the command line's dump does.
AlmanacTexts hienthi(DateValue date);

// The three lists of the almanac view: year, month word, day.
enum class AlmanacList { Year, Month, Day };

// What a new text in one list leads to. Accepted, `date` is the date the
// three lists and the almanac show from then on; refused, `date` is the
// date shown before and `refusal` the message (UTF-8) naming the list.
struct AlmanacChoice {
    CivilDate date;
    std::string refusal;
};

// `shown` is the date the lists show; `text` the new text of `list`. A year
// is a whole number of the lunar table's years (1900..2199), a month one of
// the twelve month words, a day one of the shown month's days. A new month
// or year keeps the day, clamped to that month's length: 31 January, then
// month Hai of 2026, is 28 February 2026.
AlmanacChoice almanacChoice(CivilDate shown, AlmanacList list, std::string_view text);

} // namespace lumo
