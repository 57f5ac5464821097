#pragma once

#include <string_view>

#include "calendar/date_value.h"

namespace lumo {

// Solar date of a lunar day, month and year given as the typed texts: the
// calendar's firstSolarOfLunar of the three numbers, where only texts in
// plain decimal can match, so the regular month wins over its leap month and
// texts with a sign, blank or leading zero never match (the walk then ends as
// not found, or past the table).
// Throws InputError for a text that is not a whole number of at most nine
// digits, RangeError for a year outside 1900..2199 or when that walk starts
// or runs past the table's end, NotFoundError when it reaches the next lunar
// year without a match.
DateValue TransSolar(std::string_view day, std::string_view month, std::string_view year);

} // namespace lumo
