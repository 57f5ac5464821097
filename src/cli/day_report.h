#pragma once

#include <string>

#include "calendar/date_value.h"
#include "events/events_file.h"

namespace lumo::cli {

// The almanac of one day as aligned Unicode lines (UTF-8), ending with a
// newline. Throws RangeError outside the lunar table.
std::string dayReport(DateValue date);

// The holidays the file switches on (mùng một and rằm included when on) and
// the family's events that fall on `date`, one a line as `events` and
// `events holidays` write them: "tet-nguyen-dan  Tết Nguyên Đán  (1/1 âm
// lịch, 3 ngày)", "0000000a  Giỗ ông nội  (Ngày giỗ, 1/1 âm lịch)"; after an
// empty line, or "" when there are none.
std::string dayEntriesReport(const EventsFile& file, DateValue date);

} // namespace lumo::cli
