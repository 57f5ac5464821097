#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_value.h"
#include "events/events_file.h"

namespace lumo {

// What the month grid shows in a day's cell beyond its number: a triangle
// for a switched-on holiday, a dot for a family event, so the two differ by
// shape as well as colour; and the names, for the tooltip, the screen
// reader and the day card.
struct DayMarks {
    bool holiday = false;
    bool family = false;
    std::vector<std::string> names; // UTF-8, holidays first, then the events in list order

    bool empty() const { return names.empty(); }
    friend bool operator==(const DayMarks&, const DayMarks&) = default;
};

// The marks of days 1 .. 31 of one month, index day - 1; the days past the
// month's end are empty.
using MonthMarks = std::array<DayMarks, 31>;

// The marks of month [1, 12] of `year`: the file's events and the holidays
// it switches on (mùng một and rằm included when on).
MonthMarks monthMarks(const EventsFile& file, int month, int year);

// The marks of the one day `date`.
DayMarks dayMarks(const EventsFile& file, DateValue date);

// The names one after another, "Tết Nguyên Đán; Giỗ ông nội" (or another
// separator, a line feed for a tooltip); "" for none.
std::string marksText(const DayMarks& marks, std::string_view separator = "; ");

} // namespace lumo
