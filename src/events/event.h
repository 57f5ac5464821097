#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace lumo {

// Giỗ, birthday or another yearly day. Keys as the command line spells them.
enum class EventKind { DeathAnniversary, Birthday, Other };

enum class CalendarKind { Lunar, Solar };

// A day that comes back every year: a lunar day and month (with the leap
// flag of the original date) or a solar day and month, and optionally the
// year of the original date, which is then the first occurrence.
struct YearlyDate {
    CalendarKind calendar = CalendarKind::Lunar;
    int day = 1;       // [1, 30] lunar, [1, 31] solar
    int month = 1;     // [1, 12]
    bool leap = false; // lunar only: the original date lay in the leap month
    std::optional<int> year;
    friend auto operator<=>(const YearlyDate&, const YearlyDate&) = default;
};

inline constexpr int kMaxRemindDays = 30;

struct Event {
    std::string id;   // stable for the event's life, unique in its list
    std::string name; // UTF-8, not blank, no control characters
    EventKind kind = EventKind::Other;
    YearlyDate date;
    int remindDays = 0; // [0, kMaxRemindDays]: remind this many days ahead too
    std::string note;   // UTF-8; may hold line breaks
    friend auto operator<=>(const Event&, const Event&) = default;
};

// "gio", "sinh-nhat", "khac".
std::string_view kindKey(EventKind kind);
std::optional<EventKind> kindOfKey(std::string_view key);

// The kind as a Vietnamese label: "Ngày giỗ", "Sinh nhật âm lịch", ...
std::string_view kindLabel(EventKind kind, CalendarKind calendar);

// Why an event cannot be kept, or nothing when it can. The date is checked by
// dateProblem (yearly_rule.h); these are the other fields.
enum class EventProblem {
    None,
    EmptyName,
    BadText, // ill-formed UTF-8, or a control character in the name
    RemindOutOfRange,
    SolarGio, // a giỗ is always kept by the lunar calendar
};
EventProblem eventProblem(const Event& event);

// What the characters of a name may not be, beyond well-formed UTF-8 without
// control characters. Blank: nothing but Unicode spaces (every Zs, U+2028,
// U+2029, tab and line breaks) and invisible characters (U+00AD, U+034F,
// U+115F, U+1160, U+17B4, U+17B5, U+180B..U+180F, U+200B..U+200F,
// U+202A..U+202E, U+2060..U+206F, U+2800, U+3164, U+FE00..U+FE0F, U+FEFF,
// U+FFA0, U+E0000..U+E0FFF). BidiControl: it holds a bidirectional control
// (U+061C, U+200E, U+200F, U+202A..U+202E, U+2066..U+2069), which can show
// the text around it in another order than it is written; told first.
// eventProblem gives EmptyName for Blank and BadText for BidiControl.
// Ill-formed UTF-8 is read as U+FFFD.
enum class NameTextProblem { None, Blank, BidiControl };
NameTextProblem nameTextProblem(std::string_view utf8);

// The name or note as the user typed it, blanks at either end dropped.
std::string trimmed(std::string_view text);

} // namespace lumo
