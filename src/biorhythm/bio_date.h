#pragma once

#include <optional>
#include <string_view>

#include "calendar/date_value.h"

namespace lumo {

// The date typed into a day, a month and a year selector. Each text must be a
// whole decimal number (blanks around it allowed, leading zeros too), and the
// three must form a real date of 0100-01-01 .. 9999-12-31: day 31 of month 2,
// month 13 or an empty box give nothing.
std::optional<CivilDate> readBioDate(std::string_view dayText, std::string_view monthText, std::string_view yearText);

} // namespace lumo
