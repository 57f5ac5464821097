/*
 * Holds the built-in holiday table and answers questions about it: lookup by key, which holidays
 * are on, the shown name of a monthly holiday's day, the start day of a solar term, and lunar
 * month names. HolidaySwitches stores only departures from each holiday's onByDefault, so both
 * isOn and set fall back on holidayOfKey for the default.
 */
#include "events/holidays.h"

#include <array>

#include "calendar/solar_terms.h"
#include "events/yearly_rule.h"

namespace lumo {
namespace {

using enum HolidayCalendar;

// clang-format off
constexpr std::array<Holiday, 16> kHolidays = {{
    {"tet-nguyen-dan",   "Tết Nguyên Đán",            Lunar, 1,  1,  3, true},
    {"ram-thang-gieng",  "Rằm tháng Giêng",           Lunar, 15, 1,  1, true},
    {"gio-to-hung-vuong","Giỗ Tổ Hùng Vương",         Lunar, 10, 3,  1, true},
    {"phat-dan",         "Phật Đản",                  Lunar, 15, 4,  1, true},
    {"doan-ngo",         "Tết Đoan Ngọ",              Lunar, 5,  5,  1, true},
    {"vu-lan",           "Vu Lan",                    Lunar, 15, 7,  1, true},
    {"trung-thu",        "Tết Trung Thu",             Lunar, 15, 8,  1, true},
    {"ong-cong-ong-tao", "Ông Công Ông Táo",          Lunar, 23, 12, 1, true},
    {"giao-thua",        "Giao thừa",                 Lunar, 0,  12, 1, true},
    {"tet-duong-lich",   "Tết Dương lịch",            Solar, 1,  1,  1, true},
    {"giai-phong",       "Ngày Giải phóng miền Nam",  Solar, 30, 4,  1, true},
    {"lao-dong",         "Ngày Quốc tế Lao động",     Solar, 1,  5,  1, true},
    {"quoc-khanh",       "Quốc khánh",                Solar, 2,  9,  1, true},
    {"thanh-minh",       "Tết Thanh Minh",            SolarTerm, 6, 4, 1, true},
    {"mung-mot",         "Mùng một",                  Lunar, 1,  0,  1, false},
    {"ram",              "Rằm",                       Lunar, 15, 0,  1, false},
}};
// clang-format on

constexpr std::array<std::string_view, 12> kMonthNames = {"Giêng", "Hai", "Ba",   "Tư",   "Năm",      "Sáu",
                                                          "Bảy",   "Tám", "Chín", "Mười", "Mười Một", "Chạp"};

} // namespace

std::span<const Holiday> builtInHolidays()
{
    return kHolidays;
}

const Holiday* holidayOfKey(std::string_view key)
{
    // Linear search over the sixteen table entries; an unknown key gives null.
    for (const Holiday& h : kHolidays)
        if (h.key == key)
            return &h;
    return nullptr;
}

bool HolidaySwitches::isOn(std::string_view key) const
{
    // A stored change wins; otherwise the table's default applies, and a key not in the table
    // counts as off.
    if (const auto it = m_changes.find(key); it != m_changes.end())
        return it->second;
    const Holiday* holiday = holidayOfKey(key);
    return holiday && holiday->onByDefault;
}

void HolidaySwitches::set(std::string_view key, bool on)
{
    const Holiday* holiday = holidayOfKey(key);
    // Unknown keys are ignored, so set never stores a key outside the table.
    if (!holiday)
        return;
    // Switching back to the default erases the entry rather than storing it, so changes() holds
    // only real departures.
    if (on == holiday->onByDefault)
        m_changes.erase(std::string(key));
    else
        m_changes.insert_or_assign(std::string(key), on);
}

std::string holidayDayName(const Holiday& holiday, int lunarMonth, bool leap)
{
    std::string name(holiday.name);
    // Month 0 marks the monthly holidays: Rằm with lunarMonth 7 and leap false gives "Rằm tháng
    // Bảy". A month outside 1..12 adds an empty month name after " tháng ".
    if (holiday.month == 0) {
        name += " tháng ";
        name += lunarMonthName(lunarMonth);
        if (leap)
            name += " nhuận";
    }
    return name;
}

std::optional<DateValue> solarTermDay(int term, int year)
{
    if (year < kFirstEventYear || year > kLastEventYear)
        return std::nullopt;
    // term / 2 + 1 is the month passed to fromYmd, so term 6 gives April. The day comes from STerm
    // and is then moved one day earlier.
    return DateValue::fromYmd(year, term / 2 + 1, STerm(year, term)).addDays(-1);
}

std::string_view lunarMonthName(int month)
{
    // Indexes month - 1 into the names; any other month gives an empty view.
    return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : std::string_view{};
}

} // namespace lumo
