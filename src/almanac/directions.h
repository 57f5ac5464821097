#pragma once

#include <string_view>

#include "calendar/date_value.h"

namespace lumo {

// The direction to avoid when setting out on the day, or empty.
std::string_view Huongxau(DateValue date);

// Directions of the gods of joy and of wealth for the day's stem, less the
// one that is also the day's bad direction.
std::string_view Huongtot(DateValue date);

} // namespace lumo
