#pragma once

// The days-left words as every list of events shows them (the window's and
// the command line's): the rule's test and the command line's run every row.
namespace lumo::days_left_cases {

struct DaysLeftCase {
    int days;
    const char* text;
};

inline constexpr DaysLeftCase kCases[] = {
    {0, "hôm nay"}, {1, "ngày mai"}, {2, "còn 2 ngày"}, {30, "còn 30 ngày"}, {364, "còn 364 ngày"},
};

} // namespace lumo::days_left_cases
