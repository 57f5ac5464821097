#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_value.h"

namespace lumo {

// The date typed into a day, a month and a year selector. Each text must be a
// whole decimal number (blanks around it allowed, leading zeros too), and the
// three must form a real date of 0100-01-01 .. 9999-12-31: day 31 of month 2,
// month 13 or an empty box give nothing.
std::optional<CivilDate> readBioDate(std::string_view dayText, std::string_view monthText, std::string_view yearText);

// The texts of one date's three selectors.
struct BioDateTexts {
    std::string_view day;
    std::string_view month;
    std::string_view year;
};

// A selector of a date; None when no single one is to blame.
enum class BioField { None, Day, Month, Year };

// What the OK button leads to: the chart of `dayCount` days from the birth
// date to the report date, or a refusal that says which date is wrong.
struct BioRequest {
    std::optional<int> dayCount;
    std::string refusal; // UTF-8, one line; empty when the chart is drawn
    bool birthWrong = false;
    BioField field = BioField::None;
};

// Both dates must be real dates (month checked first, then year, then day),
// and the birth date no later than the report date.
BioRequest bioRequest(const BioDateTexts& birth, const BioDateTexts& report);

} // namespace lumo
