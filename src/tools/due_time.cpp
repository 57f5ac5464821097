/*
 * Compares the leading numbers of the hour and minute texts with the clock's hour and minute.
 */
#include "tools/due_time.h"

#include "shell/typed_number.h"

namespace lumo {

bool isDueTime(std::string_view hourText, std::string_view minuteText, int hour, int minute)
{
    const auto h = leadingNumber(hourText);
    const auto m = leadingNumber(minuteText);
    return h && m && *h == hour && *m == minute;
}

} // namespace lumo
