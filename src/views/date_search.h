#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_value.h"

namespace lumo {

// What a click on the jump button shows besides the jump itself.
enum class SearchMessage { None, Month, Day, Failure };

// Telex-typed text and plain title of each message (None has none).
std::string_view searchMessageText(SearchMessage message);
std::string_view searchMessageTitle(SearchMessage message);

// The three boxes of one date as typed.
struct DateBoxes {
    std::string_view day;
    std::string_view month;
    std::string_view year;
};

// The box of a date that a refusal blames; None when no single box is.
enum class DateField { None, Day, Month, Year };

// Where a jump lands: the one date it writes, and the cell it highlights.
struct JumpTarget {
    CivilDate date;       // selYear, selMonth, selDay, and the day on the card
    int highlightDay = 0; // the day whose cell is highlighted; 0 none
};

struct JumpDecision {
    SearchMessage message = SearchMessage::None;
    DateField wrongField = DateField::None;
    std::optional<JumpTarget> target; // set exactly when there is no message
};

// The month is checked first (1..12), then the day against that month in the
// typed year, whatever year the grid shows. A jump either lands whole or
// changes nothing. The highlight follows the day box as typed: only a text
// that reads as the cell does ("5", not "05" or " 5") finds its cell.
JumpDecision solarJump(const DateBoxes& boxes);
// The day is checked against the lunar month of that number in the typed
// lunar year (the longer of the regular and the leap month); the search
// then takes the first month that has the day, the regular month before its
// leap month, and the day card shows which one it was.
JumpDecision lunarJump(const DateBoxes& boxes);

struct SpanDecision {
    SearchMessage message = SearchMessage::None;
    bool wrongIsSecond = false; // which date a refusal blames
    DateField wrongField = DateField::None;
    std::string text; // the span to show; empty when refused
};

// Both dates checked as the solar jump checks its date. Every accepted pair
// gets its span, in either order and also for the same day twice.
SpanDecision spanCount(const DateBoxes& from, const DateBoxes& to);

} // namespace lumo
