#pragma once

#include <string>

#include "almanac/activities.h"
#include "events/events_file.h"
#include "views/day_card_model.h"

namespace lumo {

// The lines of the start-up reminder: four VNI-typed, named after their
// labels, and the family's days in UTF-8 (names are never VNI-converted).
struct ReminderTexts {
    std::string thongbao1a; // "Thu71 Ba3y  nga2y 17 Tha1ng Hai- 2007"
    std::string thongbao1b; // lunar date line, a space, lunar year line
    std::string nelam;      // "Ne6n: " and the advised activities
    std::string kylam;      // "Ky5: " and the forbidden activities
    std::string today;      // "Hôm nay: Giỗ ông nội, Sinh nhật mẹ"; "" for none
    std::string tomorrow;   // "Ngày mai: Sinh nhật mẹ"; "" for none
};

// Built from today's day card and today's activities.
ReminderTexts reminderTexts(const DayCardTexts& card, const Activities& today);

// Fills in the family's events of `today` and of the day after, in list
// order, as the calendar names them; the holidays are not among them.
void addFamilyDays(ReminderTexts& texts, const EventsFile& file, DateValue today);

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Where the popup of `width` x `height` goes on the `available` part of the
// screen: its right edge on the screen's right edge, its bottom a quarter
// of its height (rounded, halves to even) above the screen's bottom.
ScreenRect popupGeometry(const ScreenRect& available, int width, int height);

} // namespace lumo
