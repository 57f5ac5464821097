#include "views/date_search.h"

#include "calendar/calendar_error.h"
#include "calendar/date_span.h"
#include "calendar/lunar.h"
#include "calendar/month_names.h"
#include "shell/typed_number.h"

namespace lumo {
namespace {

// The month, then the day, against the month's length in the shown year.
SearchMessage checkMonthAndDay(const DateBoxes& boxes, int shownYear)
{
    const double month = leadingValue(boxes.month);
    if (month > 12 || month < 1)
        return SearchMessage::Month;
    const int length = DaysOfMonth(static_cast<int>(roundHalfEven(month)), shownYear);
    const double day = leadingValue(boxes.day);
    if (day > length || day < 1)
        return SearchMessage::Day;
    return SearchMessage::None;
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

JumpDecision failure()
{
    return {SearchMessage::Failure, std::nullopt};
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

JumpDecision solarJump(const DateBoxes& boxes, int shownYear)
{
    if (const SearchMessage m = checkMonthAndDay(boxes, shownYear); m != SearchMessage::None)
        return {m, std::nullopt};
    const auto year = toInteger16(boxes.year);
    const auto month = toInteger16(boxes.month);
    const auto day = toInteger16(boxes.day);
    if (!year || !month || !day)
        return failure();
    JumpTarget target{*year,
                      *month,
                      *day,
                      DateValue(),
                      std::string(boxes.year),
                      std::string(MonthNamePlain(*month)),
                      std::string(boxes.day),
                      std::string(boxes.day)};
    try {
        target.cardDate = DateValue::fromYmd(*year, *month, *day);
        lunar(target.cardDate); // the card needs the lunar table
    } catch (const CalendarError&) {
        return failure();
    }
    return {SearchMessage::None, std::move(target)};
}

JumpDecision lunarJump(const DateBoxes& boxes, int shownYear)
{
    if (const SearchMessage m = checkMonthAndDay(boxes, shownYear); m != SearchMessage::None)
        return {m, std::nullopt};
    DateValue solar;
    try {
        solar = TransSolar(boxes.day, boxes.month, boxes.year);
    } catch (const CalendarError&) {
        return failure();
    }
    const CivilDate c = solar.civil();
    const std::string day = std::to_string(c.day);
    return {SearchMessage::None, JumpTarget{c.year, c.month, c.day, solar, std::to_string(c.year),
                                            std::string(MonthNamePlain(c.month)), day, day}};
}

SpanDecision spanCount(const DateBoxes& from, const DateBoxes& to, int shownYear)
{
    for (const DateBoxes* boxes : {&from, &to})
        if (const SearchMessage m = checkMonthAndDay(*boxes, shownYear); m != SearchMessage::None)
            return {m, std::nullopt};
    DateValue first;
    DateValue second;
    try {
        first = typedDate(from);
        second = typedDate(to);
    } catch (const CalendarError&) {
        return {SearchMessage::Failure, std::nullopt};
    }
    if (second.dayNumber() <= first.dayNumber())
        return {};
    return {SearchMessage::None, DateSpanText(first, second)};
}

} // namespace lumo
