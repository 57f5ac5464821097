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

// The name or note as the user typed it, blanks at either end dropped.
std::string trimmed(std::string_view text);

} // namespace lumo
