// Every place typed numbers become dates: the number readers, the almanac
// tab's three lists, the lunar search (TransSolar), the biorhythm's date
// boxes, the command line's YYYY-MM-DD, the date search's jump and span
// decisions, and the timed action's hour and minute. Nothing may crash or
// throw what its caller does not catch, and each answer keeps its promise.
#include <charconv>
#include <climits>
#include <optional>
#include <utility>

#include "biorhythm/bio_date.h"
#include "calendar/calendar_error.h"
#include "calendar/lunar.h"
#include "calendar/month_names.h"
#include "fuzz/fuzz_check.h"
#include "shell/typed_lunar_date.h"
#include "shell/typed_number.h"
#include "tools/due_time.h"
#include "views/almanac_view_model.h"
#include "views/date_search.h"

using namespace lumo;

namespace {

// wholeNumber's promise, read independently: optional blanks, an optional
// sign, one to nine digits, optional blanks.
std::optional<int> plainWholeNumber(std::string_view text)
{
    // Space, tab, CR and LF count as blanks; an empty or all-blank text reads as no number.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return std::nullopt;
    // Trims both ends; find_last_not_of cannot be npos here since a non-blank exists.
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // The sign is recorded before it is dropped, so the digits parse as a non-negative value.
    const bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-')
        text.remove_prefix(1);
    // At most nine digits keep 999999999 inside int, so negating never overflows.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading '-', so a second sign is refused here: "--5" would otherwise
    // read as 5; the end test refuses "12a" and "1 2".
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    // " -42 " trims to "-42", is negative, parses 42 and gives -42.
    return negative ? -value : value;
}

void checkNumberReaders(std::string_view text)
{
    fuzz::check(wholeNumber(text) == plainWholeNumber(text), "wholeNumber reads sign and up to nine digits", text);
    if (const auto n = toInteger16(text))
        fuzz::check(*n >= INT16_MIN && *n <= INT16_MAX, "toInteger16 fits 16 bits", text);
    if (const auto x = leadingNumber(text))
        fuzz::check(*x == *x, "leadingNumber is a number", text);
    (void)leadingValue(text);
}

void checkTransSolar(std::string_view day, std::string_view month, std::string_view year)
{
    try {
        const DateValue solar = TransSolar(day, month, year);
        const LunarDate l = lunar(solar);
        // Each text must equal its part written in plain decimal, so a found date for "05" or " 5"
        // would break the property.
        fuzz::check(std::to_string(l.day) == day && std::to_string(l.month) == month && std::to_string(l.year) == year,
                    "TransSolar lands on the lunar date it was asked for");
    } catch (const InputError&) {
        // An InputError is right only when at least one of the three texts is not a whole number;
        // not found and out of range pass unchecked.
        fuzz::check(!wholeNumber(day) || !wholeNumber(month) || !wholeNumber(year),
                    "TransSolar refuses as input only what is not a whole number");
    } catch (const NotFoundError&) {
    } catch (const RangeError&) {
    }
}

// The almanac tab's lists, from a shown date of the table's years: an
// accepted text names the list's part of a real date of those years, and a
// refusal keeps the shown date.
void checkAlmanacLists(int shownYear, std::string_view day, std::string_view month, std::string_view year)
{
    // Bits from 8 up pick the year 1900..2199, the value mod 12 the month, bits from 4 up the day
    // within that month: 0x1234 gives 1918-05-13.
    const int y = 1900 + static_cast<int>((static_cast<unsigned>(shownYear) >> 8) % 300);
    const int m = 1 + static_cast<int>(static_cast<unsigned>(shownYear) % 12);
    const CivilDate shown{y, m, 1 + static_cast<int>((static_cast<unsigned>(shownYear) >> 4) % DaysOfMonth(m, y))};
    for (const auto& [list, text] :
         {std::pair{AlmanacList::Year, year}, std::pair{AlmanacList::Month, month}, std::pair{AlmanacList::Day, day}}) {
        const AlmanacChoice choice = almanacChoice(shown, list, text);
        if (!choice.refusal.empty()) {
            fuzz::check(choice.date == shown && fuzz::wellFormedUtf8(choice.refusal),
                        "a refused list keeps the shown date and says why");
            continue;
        }
        const CivilDate& d = choice.date;
        fuzz::check(d.year >= 1900 && d.year <= 2199 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
                        d.day <= DaysOfMonth(d.month, d.year),
                    "the almanac lists name a real date of the table's years");
        // A nullopt from wholeNumber compares unequal to any int, so an accepted text that is no
        // number fails.
        const bool named = list == AlmanacList::Year    ? d.year == wholeNumber(text)
                           : list == AlmanacList::Month ? d.month == MonthNumberOfName(text)
                                                        : d.day == wholeNumber(text);
        fuzz::check(named, "an accepted list text is the date's part of that list", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Input layout: four bytes as a big-endian int, three newline-ended texts, then all the rest.
    fuzz::FuzzInput input(data, size);
    const int shownYear = input.int32();
    const std::string_view day = input.text();
    const std::string_view month = input.text();
    const std::string_view year = input.text();
    const std::string_view other = input.rest();

    for (const std::string_view text : {day, month, year, other})
        checkNumberReaders(text);

    checkAlmanacLists(shownYear, day, month, year);
    checkTransSolar(day, month, year);
    // An accepted biorhythm date must be real and within years 100..9999.
    if (const auto bio = readBioDate(day, month, year)) {
        fuzz::check(bio->year >= 100 && bio->year <= 9999 && bio->month >= 1 && bio->month <= 12 && bio->day >= 1 &&
                        bio->day <= DaysOfMonth(bio->month, bio->year),
                    "a biorhythm date is a real date of the date type");
    }
    try {
        // Only a text that writes back byte for byte may parse, so any looser spelling the parser
        // accepts breaks the property.
        const DateValue iso = parseIsoDate(std::string(other));
        fuzz::check(iso.isoDate() == other, "a parsed YYYY-MM-DD writes back the same", other);
    } catch (const CalendarError&) {
    }

    const DateBoxes boxes{day, month, year};
    for (const JumpDecision& jump : {solarJump(boxes), lunarJump(boxes)})
        fuzz::check(jump.target.has_value() == (jump.message == SearchMessage::None),
                    "a jump lands exactly when it shows no message");
    // The span takes the fourth text as its day box and reuses the month and year texts.
    const SpanDecision span = spanCount(boxes, {other, month, year});
    fuzz::check(span.text.empty() == (span.message != SearchMessage::None),
                "a span shows its text exactly when it shows no message");
    (void)isDueTime(day, month, shownYear, shownYear);
    return 0;
}
