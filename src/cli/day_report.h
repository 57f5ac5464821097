#pragma once

#include <string>

#include "calendar/date_value.h"

namespace lumo::cli {

// The almanac of one day as aligned Unicode lines (UTF-8), ending with a
// newline. Throws RangeError outside the lunar table.
std::string dayReport(DateValue date);

} // namespace lumo::cli
