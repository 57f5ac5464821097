#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "almanac/activities.h"
#include "calendar/date_value.h"

namespace lumo {

// A day whose advised activities hold the text searched for and whose
// forbidden ones do not. The texts are VNI-typed, as the almanac keeps them.
struct GoodDay {
    DateValue day;
    Activities activities;
    std::string_view dayLabel; // ngayhd: "Nga2y Hoa2ng d9a5o", "Nga2y Ha81c d9a5o" or empty
    std::string goodHours;     // HDdaily
};

// Finds the days good for one activity. The text matches part of one
// activity (the lists are split at their commas) with marks, case and runs
// of blanks folded away and đ read as d: "cuoi hoi" finds "Cưới Hỏi".
class GoodDayFinder {
public:
    explicit GoodDayFinder(std::string_view text);

    // True when the text holds nothing to search for once folded.
    bool isEmpty() const { return m_folded.empty(); }

    bool isGood(const Activities& activities) const;

    // The good days of first..last in date order. Throws RangeError when a
    // day lies outside the lunar table (31/1/1900..14/2/2200).
    std::vector<GoodDay> find(DateValue first, DateValue last) const;

private:
    bool anyContains(std::string_view vniList) const;

    std::string m_folded;
};

} // namespace lumo
