#pragma once

#include <optional>
#include <string_view>

namespace lumo {

// The number at the start of a typed text: leading blanks skipped, reading
// stops at the first character that cannot continue a number ("12abc" 12,
// " -3.5" -3.5, "7h30" 7); nothing when no number comes first ("x", "-", "").
std::optional<double> leadingNumber(std::string_view text);

// The same, with 0 for a text that holds no number at its start.
double leadingValue(std::string_view text);

// Round to the nearest whole number, halves to the even one (2.5 -> 2).
long long roundHalfEven(double x);

// A text that as a whole is a number (blanks around it allowed), rounded
// halves to even and fitting a 16-bit integer; empty otherwise ("05" 5,
// "2.5" 2, "5x" none, "" none, "40000" none).
std::optional<int> toInteger16(std::string_view text);

// Digits only, with an optional sign and blanks around them ("2007",
// " 31 "); empty for anything else, fractions included.
std::optional<int> wholeNumber(std::string_view text);

} // namespace lumo
