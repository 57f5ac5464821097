#pragma once

#include <string_view>

#include "calendar/date_value.h"

namespace lumo {

// Day officer of a solar date, one of officerNames: the day's branch less
// the branch of its solar month, which turns on the month's first term day.
std::string_view Trucdate(DateValue date);

// Element of the day's stem-branch pair in the sixty-day cycle, one of
// elementNames.
std::string_view menhngay(DateValue date);

} // namespace lumo
