/*
 * Builds two plain-text reports for one day. dayReport collects almanac values as label and value
 * pairs typed in VNI, converts every pair to UTF-8, and pads the labels so the values line up in
 * one column. dayEntriesReport lists the calendar entries switched on for that day, with holidays
 * and the family's own events worded differently. The rows for the solar term, the day label and
 * the two directions are added only when their value is not empty, so the number of rows varies
 * from day to day.
 */
#include "cli/day_report.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "almanac/activities.h"
#include "almanac/auspicious.h"
#include "almanac/day_officer.h"
#include "almanac/directions.h"
#include "calendar/lunar.h"
#include "calendar/month_names.h"
#include "calendar/solar_terms.h"
#include "calendar/stem_branch.h"
#include "events/calendar_entries.h"
#include "events/event_texts.h"
#include "shell/vietnamese_text.h"

namespace lumo::cli {
namespace {

// Counts UTF-8 code points by skipping continuation bytes, which have the form 10xxxxxx. For
// example, "Năm" is 4 bytes but 3 code points. A letter written with separate combining marks
// counts once per code point.
std::size_t displayWidth(std::string_view utf8)
{
    std::size_t n = 0;
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Pads single-digit numbers with a zero, so 7 gives "07" and 12 stays "12".
std::string twoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

std::string dayReport(DateValue date)
{
    const CivilDate c = date.civil();
    const LunarDate l = lunar(date);
    // The weekday name is VNI text. A trailing space, when present, is dropped so that the comma
    // follows the word directly.
    std::string_view weekday = weekdayNameVni(WeekdayOf(c.day, c.month, c.year, c.year / 100 + 1));
    if (weekday.ends_with(' '))
        weekday.remove_suffix(1);
    // viec is called once, and both its advice and its avoid strings become rows at the end.
    const Activities activities = viec(date);

    // (VNI-typed label, VNI-typed value)
    std::vector<std::pair<std::string, std::string>> rows = {
        {"Du7o7ng li5ch:",
         std::string(weekday) + ", " + twoDigits(c.day) + "/" + twoDigits(c.month) + "/" + std::to_string(c.year)},
        {"A6m li5ch:", "Nga2y " + std::to_string(l.day) + " tha1ng " + std::to_string(l.month) +
                           std::string(leapMark(l)) + " na8m " + std::to_string(l.year)},
        {"Na8m:", std::string(cannam(date)) + " " + std::string(chinam(date))},
        {"Nga2y:", std::string(canngay(date)) + " " + std::string(chingay(date))},
    };
    // The solar term, day label and direction rows appear only when their value is not empty. The
    // other rows are always present.
    if (const std::string_view term = TIETKHI(date); !term.empty())
        rows.emplace_back("Tie61t khi1:", term);
    rows.emplace_back("Me65nh nga2y:", menhngay(date));
    if (const std::string_view label = ngayhd(date); !label.empty())
        rows.emplace_back("To61t xa61u:", label);
    rows.emplace_back("Tru75c:", Trucdate(date));
    rows.emplace_back("Gio72 to61t:", HDdaily(date));
    rows.emplace_back("Gio72 xa61u:", gioxau(date));
    if (const std::string_view good = Huongtot(date); !good.empty())
        rows.emplace_back("Hu7o71ng d9i to61t:", good);
    if (const std::string_view bad = Huongxau(date); !bad.empty())
        rows.emplace_back("Hu7o71ng d9i xa61u:", bad);
    rows.emplace_back("Ne6n la2m:", activities.advice);
    rows.emplace_back("Ky5 la2m:", activities.avoid);

    // Widths are measured on the converted UTF-8 text and not on the VNI spelling, which uses
    // extra characters for the marks.
    std::size_t width = 0;
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& [label, value] : rows) {
        shown.emplace_back(vniToUtf8(label), vniToUtf8(value));
        width = std::max(width, displayWidth(shown.back().first));
    }
    std::string out;
    for (const auto& [label, value] : shown)
        out += label + std::string(width + 1 - displayWidth(label), ' ') + value + "\n";
    return out;
}

// Asks switchedOnEntries for the single-day range date..date. A holiday entry's source is a
// holiday key, and any other entry's source is an event id.
std::string dayEntriesReport(const EventsFile& file, DateValue date)
{
    std::string out;
    for (const CalendarEntry& entry : switchedOnEntries(file.events, file.switches, date, date)) {
        if (entry.holiday) {
            // The holiday's date text is looked up again through its key.
            out += entry.source + "  " + entry.name + "  (" + holidayDateText(*holidayOfKey(entry.source)) + ")\n";
            continue;
        }
        // The event is found again in file.events by id so that its kind, date and reminder can be
        // shown.
        const auto event = std::ranges::find(file.events, entry.source, &Event::id);
        out += entry.source + "  " + entry.name + "  (" + std::string(kindLabel(event->kind, event->date.calendar)) +
               ", " + yearlyDateText(event->date);
        if (event->remindDays > 0)
            out += ", nhắc trước " + std::to_string(event->remindDays) + " ngày";
        out += ")\n";
    }
    // When there are entries, a leading newline separates them from what comes before. With none,
    // the empty string is returned so nothing is added.
    return out.empty() ? out : "\n" + out;
}

} // namespace lumo::cli
