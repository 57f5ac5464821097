#pragma once

#include <string>

#include "calendar/date_value.h"
#include "cli/shown_text.h"

namespace lumo::cli {

// Appends one JSON object and a newline for `date` to `out`. Fields that need
// the lunar date are null outside the lunar table.
void appendDumpLine(std::string& out, DateValue date, TextForm form);

} // namespace lumo::cli
