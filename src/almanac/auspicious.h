#pragma once

#include <string>
#include <string_view>

#include "calendar/date_value.h"

namespace lumo {

// "Nga2y Hoa2ng d9a5o", "Nga2y Ha81c d9a5o" or empty, from the lunar month
// and the day's branch. Throws RangeError where lunar() does.
std::string_view ngayhd(DateValue date);

// The six good two-hour periods of the day, "23h-1h, 1h-3h, ... 17h-19h.".
std::string HDdaily(DateValue date);

// The one bad period ("Ho75i 21h-23h" ...) on the day whose branch matches
// the lunar month, else "Kho6ng co1". Throws RangeError where lunar() does.
std::string_view gioxau(DateValue date);

} // namespace lumo
