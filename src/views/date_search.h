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

// Where a jump lands and what it writes.
struct JumpTarget {
    int year = 0; // selYear, selMonth, selDay
    int month = 0;
    int day = 0;
    DateValue cardDate;       // the day the card shows
    std::string yearListText; // the year, month and hidden day selectors
    std::string monthListText;
    std::string dayListText;
    std::string highlightText; // the cell text to highlight
};

struct JumpDecision {
    SearchMessage message = SearchMessage::None;
    DateField wrongField = DateField::None;
    std::optional<JumpTarget> target; // set exactly when there is no message
};

// The month is checked first (1..12), then the day against that month in the
// typed year, whatever year the grid shows. A jump either lands whole or
// changes nothing.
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
