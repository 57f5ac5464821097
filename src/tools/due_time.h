#pragma once

#include <string_view>

namespace lumo {

// Whether the clock's hour (0..23) and minute (0..59) are the time in the
// hour and minute boxes: "07" and "7" both match 7, "7h" matches 7 too, while
// "24", "60" and text that is not a number never match.
bool isDueTime(std::string_view hourText, std::string_view minuteText, int hour, int minute);

} // namespace lumo
