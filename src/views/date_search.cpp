#include "views/date_search.h"

#include <algorithm>
#include <string>

#include "calendar/calendar_error.h"
#include "calendar/date_span.h"
#include "calendar/lunar.h"
#include "calendar/lunar_table.h"
#include "calendar/month_names.h"
#include "shell/typed_lunar_date.h"
#include "shell/typed_number.h"

namespace lumo {
namespace {

// A leap year: the longest each month can be, for a year box that holds no
// year (whose own failure is reported after the month and the day).
constexpr int kAnyLeapYear = 2000;
constexpr int kLongestLunarMonth = 30;

struct Refusal {
    SearchMessage message = SearchMessage::None;
    DateField field = DateField::None;
};

// The month box read for validation: outside 1..12 is the month message.
std::optional<int> checkedMonth(const DateBoxes& boxes)
{
    const double month = leadingValue(boxes.month);
    if (month > 12 || month < 1)
        return std::nullopt;
    return static_cast<int>(roundHalfEven(month));
}

bool dayOutside(const DateBoxes& boxes, int length)
{
    const double day = leadingValue(boxes.day);
    return day > length || day < 1;
}

// The month, then the day against that solar month in the typed year.
Refusal checkSolar(const DateBoxes& boxes)
{
    const std::optional<int> month = checkedMonth(boxes);
    if (!month)
        return {SearchMessage::Month, DateField::Month};
    const int length = DaysOfMonth(*month, toInteger16(boxes.year).value_or(kAnyLeapYear));
    if (dayOutside(boxes, length))
        return {SearchMessage::Day, DateField::Day};
    return {};
}

// Days of the longer lunar month numbered `month` in `year`: the regular
// one or, in its year, the leap month that repeats it.
int longestLunarMonth(int year, int month)
{
    const int leap = LeapMonth(year) == month ? LeapDay(year) : 0;
    return std::max(MonthDays(year, month), leap);
}

// The month, then the day against the lunar month of that number in the
// typed lunar year; a year outside the table is left to the search.
Refusal checkLunar(const DateBoxes& boxes)
{
    if (!checkedMonth(boxes))
        return {SearchMessage::Month, DateField::Month};
    if (dayOutside(boxes, kLongestLunarMonth))
        return {SearchMessage::Day, DateField::Day};
    const auto year = wholeNumber(boxes.year);
    const auto month = wholeNumber(boxes.month);
    const auto day = wholeNumber(boxes.day);
    if (year && month && day && *year >= kFirstLunarYear && *year <= kLastLunarYear &&
        *day > longestLunarMonth(*year, *month))
        return {SearchMessage::Day, DateField::Day};
    return {};
}

// The first of the three boxes that `read` cannot take as a number; the
// year when it takes all three (the date itself is refused).
DateField firstUnreadable(const DateBoxes& boxes, std::optional<int> (*read)(std::string_view) = toInteger16)
{
    if (!read(boxes.day))
        return DateField::Day;
    if (!read(boxes.month))
        return DateField::Month;
    return DateField::Year;
}

// The typed date through the date type; throws InputError or RangeError.
DateValue typedDate(const DateBoxes& boxes)
{
    const auto year = toInteger16(boxes.year);
    const auto month = toInteger16(boxes.month);
    const auto day = toInteger16(boxes.day);
    if (!year || !month || !day)
        throw InputError("not a number");
    return DateValue::fromYmd(*year, *month, *day);
}

JumpDecision refused(Refusal refusal)
{
    return {refusal.message, refusal.field, std::nullopt};
}

} // namespace

std::string_view searchMessageText(SearchMessage message)
{
    switch (message) {
    case SearchMessage::None: return {};
    case SearchMessage::Month: return "Casc haj nhaajp sai thasng thif lafm sao taji haj cos theer tifm dduwowjc!";
    case SearchMessage::Day: return "Casc haj nhaajp sai ngafy thif lafm sao taji haj cos theer tifm dduwowjc!";
    case SearchMessage::Failure:
        return "Do trifnh ddooj taji haj cofn non kesm neen ddax xary ra suwj coos ddasng tieesc\n"
               "Mong casc haj xem laji ngafy thasng ddax nhaajp vafo cos chisnh xasc chuwa?";
    }
    return {};
}

std::string_view searchMessageTitle(SearchMessage message)
{
    switch (message) {
    case SearchMessage::None: return {};
    case SearchMessage::Month:
    case SearchMessage::Day: return "Khong hieu??\?!";
    case SearchMessage::Failure: return "Khong hieu ?\?!??";
    }
    return {};
}

JumpDecision solarJump(const DateBoxes& boxes)
{
    if (const Refusal r = checkSolar(boxes); r.message != SearchMessage::None)
        return refused(r);
    const Refusal failure{SearchMessage::Failure, firstUnreadable(boxes)};
    const auto year = toInteger16(boxes.year);
    const auto month = toInteger16(boxes.month);
    const auto day = toInteger16(boxes.day);
    if (!year || !month || !day)
        return refused(failure);
    const CivilDate date{*year, *month, *day};
    try {
        lunar(DateValue::fromYmd(date.year, date.month, date.day)); // the card needs the lunar table
    } catch (const CalendarError&) {
        return refused(failure);
    }
    const int highlightDay = std::to_string(date.day) == boxes.day ? date.day : 0;
    return {SearchMessage::None, DateField::None, JumpTarget{date, highlightDay}};
}

JumpDecision lunarJump(const DateBoxes& boxes)
{
    if (const Refusal r = checkLunar(boxes); r.message != SearchMessage::None)
        return refused(r);
    DateValue solar;
    try {
        solar = TransSolar(boxes.day, boxes.month, boxes.year);
    } catch (const NotFoundError&) {
        return refused({SearchMessage::Failure, DateField::None});
    } catch (const CalendarError&) {
        return refused({SearchMessage::Failure, firstUnreadable(boxes, wholeNumber)});
    }
    const CivilDate c = solar.civil();
    return {SearchMessage::None, DateField::None, JumpTarget{c, c.day}};
}

SpanDecision spanCount(const DateBoxes& from, const DateBoxes& to)
{
    for (const DateBoxes* boxes : {&from, &to})
        if (const Refusal r = checkSolar(*boxes); r.message != SearchMessage::None)
            return {r.message, boxes == &to, r.field, {}};
    DateValue first;
    DateValue second;
    try {
        first = typedDate(from);
    } catch (const CalendarError&) {
        return {SearchMessage::Failure, false, firstUnreadable(from), {}};
    }
    try {
        second = typedDate(to);
    } catch (const CalendarError&) {
        return {SearchMessage::Failure, true, firstUnreadable(to), {}};
    }
    return {SearchMessage::None, false, DateField::None, DateSpanText(first, second)};
}

} // namespace lumo
