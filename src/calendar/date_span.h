#pragma once

#include <string>

#include "calendar/date_value.h"

namespace lumo {

// Years, months and days between two dates, in either order, as VNI-typed
// text: "6 Na8m 10 Tha1ng 26 Nga2y". Month and year steps clamp to the
// month's end (2008-02-29 to 2009-03-01 is 1 year, 0 months, 1 day).
std::string DateSpanText(DateValue first, DateValue second);

} // namespace lumo
