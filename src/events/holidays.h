#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/date_value.h"
#include "events/event.h"

namespace lumo {

// How a holiday is placed in a year: on a lunar or a solar date, or on the
// solar day a solar term begins (Thanh Minh), which moves by a day or two
// from year to year.
enum class HolidayCalendar { Lunar, Solar, SolarTerm };

// One built-in holiday that can be turned off as a whole. Tết counts its
// first three days; mùng một and rằm come every lunar month, leap months
// included, and are off unless turned on.
struct Holiday {
    std::string_view key;  // stable: switches and calendar UIDs use it
    std::string_view name; // UTF-8, as shown
    HolidayCalendar calendar;
    int day;   // the first day; 0 for the last day of the month (Giao thừa); a solar term's number, 0..23
    int month; // 0 for every month (mùng một, rằm); a solar term's month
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

// The solar day on which solar term `term` (0..23, as STerm numbers them) of
// solar `year` begins: the day the almanac names it (TIETKHI), the day
// before its STerm day. None outside 1900..2199.
std::optional<DateValue> solarTermDay(int term, int year);

// "Giêng", "Hai", ... "Chạp": the lunar month's name after "tháng".
std::string_view lunarMonthName(int month);

} // namespace lumo
