/*
 * Appends one JSON object per date for a dump. The lunar date is looked up once with lunarInTable,
 * and every almanac string is passed through a ShownText for the requested form before JsonObject
 * writes it to out. When the date lies outside the lunar table, each field that needs the lunar
 * date is written as null instead of being left out, so both branches produce the same keys.
 */
#include "cli/dump_line.h"

#include <optional>
#include <string_view>

#include "almanac/activities.h"
#include "almanac/auspicious.h"
#include "almanac/day_officer.h"
#include "almanac/directions.h"
#include "calendar/lunar.h"
#include "calendar/solar_terms.h"
#include "calendar/stem_branch.h"
#include "cli/json_object.h"
#include "cli/shown_text.h"

namespace lumo::cli {

void appendDumpLine(std::string& out, DateValue date, TextForm form)
{
    // One ShownText per form lives in function statics and is reused by every later call, rather
    // than being built for each line.
    static ShownText unicode(TextForm::Unicode);
    static ShownText vni(TextForm::Vni);
    ShownText& shown = form == TextForm::Unicode ? unicode : vni;

    // An empty optional here marks a date outside the table. The fields below then take the null
    // branch instead of failing.
    const std::optional<LunarDate> l = lunarInTable(date);
    const CivilDate c = date.civil();
    JsonObject json(out);
    json.text("date", date.isoDate());
    json.number("serial", date.dayNumber());
    if (l) {
        json.number("lunarDay", l->day);
        json.number("lunarMonth", l->month);
        json.number("lunarYear", l->year);
        json.boolean("leap", l->leap);
        // Written as day/month, then leapMark, then /year. For example, day 15 of month 4 of 2023
        // gives "15/4" + leapMark + "/2023".
        std::string lunarText = std::to_string(l->day) + "/" + std::to_string(l->month);
        lunarText += leapMark(*l);
        lunarText += "/" + std::to_string(l->year);
        json.text("lunarText", lunarText);
        // The stem and branch indices come from the lunar year and are cast to size_t to index the
        // name arrays.
        json.text("yearStem", shown(stemNames[static_cast<std::size_t>(yearStemIndex(l->year))]));
        json.text("yearBranch", shown(branchNames[static_cast<std::size_t>(yearBranchIndex(l->year))]));
    } else {
        // These are the same seven keys the lunar branch writes, here set to null.
        for (const char* key : {"lunarDay", "lunarMonth", "lunarYear", "leap", "lunarText", "yearStem", "yearBranch"})
            json.null(key);
    }
    json.text("dayStem", shown(canngay(date)));
    json.text("dayBranch", shown(chingay(date)));
    // The same WeekdayOf call as dayReport, with c.year / 100 + 1 as its last argument.
    json.number("weekday", WeekdayOf(c.day, c.month, c.year, c.year / 100 + 1));
    json.text("term", shown(TIETKHI(date)));
    json.text("officer", shown(Trucdate(date)));
    json.text("element", shown(menhngay(date)));
    // dayLabel and badHour are written only when there is a lunar date. The neighbouring fields
    // are computed from date alone.
    if (l)
        json.text("dayLabel", shown(ngayhd(date)));
    else
        json.null("dayLabel");
    json.text("goodHours", shown(HDdaily(date)));
    if (l)
        json.text("badHour", shown(gioxau(date)));
    else
        json.null("badHour");
    json.text("goodDirections", shown(Huongtot(date)));
    json.text("badDirection", shown(Huongxau(date)));
    const Activities activities = viec(date);
    json.text("advice", shown(activities.advice));
    json.text("avoid", shown(activities.avoid));
}

} // namespace lumo::cli
