#pragma once

#include <optional>
#include <string_view>

namespace lumo {

// The number at the start of a text box: leading blanks skipped, an optional
// sign, digits with an optional fraction; reading stops at the first
// character that cannot continue it. Nothing when no digit comes first.
std::optional<double> leadingNumber(std::string_view text);

// Whether the clock's hour (0..23) and minute (0..59) are the time in the
// hour and minute boxes: "07" and "7" both match 7, "7h" matches 7 too, while
// "24", "60" and text that is not a number never match.
bool isDueTime(std::string_view hourText, std::string_view minuteText, int hour, int minute);

} // namespace lumo
