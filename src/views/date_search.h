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
    std::optional<JumpTarget> target; // set exactly when there is no message
};

// `shownYear` is the year in the grid: the day check measures the typed
// month in that year. A jump either lands whole or changes nothing.
JumpDecision solarJump(const DateBoxes& boxes, int shownYear);
JumpDecision lunarJump(const DateBoxes& boxes, int shownYear);

struct SpanDecision {
    SearchMessage message = SearchMessage::None;
    std::optional<std::string> text; // the new span text; none keeps the old one
};

SpanDecision spanCount(const DateBoxes& from, const DateBoxes& to, int shownYear);

} // namespace lumo
