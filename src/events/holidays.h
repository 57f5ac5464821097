#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "events/event.h"

namespace lumo {

// One built-in holiday that can be turned off as a whole. Tết counts its
// first three days; mùng một and rằm come every lunar month, leap months
// included, and are off unless turned on.
struct Holiday {
    std::string_view key;  // stable: switches and calendar UIDs use it
    std::string_view name; // UTF-8, as shown
    CalendarKind calendar;
    int day;   // the first day; 0 for the last day of the month (Giao thừa)
    int month; // 0 for every month (mùng một, rằm)
    int days;  // how many days in a row
    bool onByDefault;
};

std::span<const Holiday> builtInHolidays();
const Holiday* holidayOfKey(std::string_view key);

// Which holidays are on: the default unless the user changed it.
class HolidaySwitches {
public:
    bool isOn(std::string_view key) const;
    // Keeps only changes from the default, so a new default reaches users
    // who never touched that holiday.
    void set(std::string_view key, bool on);
    // The holidays switched away from their default, by key.
    const std::map<std::string, bool, std::less<>>& changes() const { return m_changes; }

    friend bool operator==(const HolidaySwitches&, const HolidaySwitches&) = default;

private:
    std::map<std::string, bool, std::less<>> m_changes;
};

// A holiday's own name for one of its days: the monthly ones name their
// month ("Rằm tháng Bảy", "Mùng một tháng Tư nhuận").
std::string holidayDayName(const Holiday& holiday, int lunarMonth, bool leap);

// "Giêng", "Hai", ... "Chạp": the lunar month's name after "tháng".
std::string_view lunarMonthName(int month);

} // namespace lumo
