#include "shell/typed_lunar_date.h"

#include <optional>
#include <string>

#include "calendar/calendar_error.h"
#include "calendar/lunar.h"
#include "shell/typed_number.h"

namespace lumo {
namespace {

// A request text as the search compares it: plain decimal, no sign, blank or
// leading zero.
bool isPlainDecimal(std::string_view text)
{
    if (text.empty() || (text.size() > 1 && text.front() == '0'))
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The numeric value of a request text: a whole number, blanks around it allowed.
int numberOf(std::string_view text, std::string_view what)
{
    const std::optional<int> value = wholeNumber(text);
    if (!value)
        throw InputError("the lunar " + std::string(what) + " '" + std::string(text) + "' is not a whole number");
    return *value;
}

} // namespace

DateValue TransSolar(std::string_view day, std::string_view month, std::string_view year)
{
    const int d = numberOf(day, "day");
    const int m = numberOf(month, "month");
    const int y = numberOf(year, "year");
    const bool plain = isPlainDecimal(day) && isPlainDecimal(month) && isPlainDecimal(year);
    return firstSolarOfLunar(d, m, y, plain ? LunarMatch::Numbers : LunarMatch::Nothing);
}

} // namespace lumo
