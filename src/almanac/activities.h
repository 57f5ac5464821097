#pragma once

#include <string_view>

#include "calendar/date_value.h"

namespace lumo {

// VNI-typed lists of what the day favours and what it forbids.
struct Activities {
    std::string_view advice;
    std::string_view avoid;
};

// The activities of the day's officer (Trucdate).
Activities viec(DateValue date);

} // namespace lumo
