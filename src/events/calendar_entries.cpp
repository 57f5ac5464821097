/*
 * Turns the built-in holidays and the user's events into dated calendar entries within a range of
 * solar days. calendarEntries walks each holiday and event over every calendar year that may reach
 * the range and asks the yearly rules for that year's solar day. It hands the day to a Collector,
 * which drops days outside first..last and records the lunar date of those it keeps. take then
 * sorts by day with a stable sort, so entries on one day stay in the order they were added:
 * holidays first, then events in list order. switchedOnEntries narrows that result by the holiday
 * switches.
 */
#include "events/calendar_entries.h"

#include <algorithm>

#include "calendar/lunar_table.h"
#include "events/customs.h"
#include "events/yearly_rule.h"

namespace lumo {
namespace {

// The years of a calendar that may have days in first..last: a lunar year
// ends up to about 50 days into the next solar year.
struct YearSpan {
    int first;
    int last;
};

YearSpan yearsOf(bool lunarYears, DateValue first, DateValue last)
{
    // Only a lunar calendar reaches back one year, and both ends are clamped to the event years.
    // Example: for 1/1/2025..31/3/2025, a lunar date is tried in years 2024 and 2025 and a solar
    // one in 2025 only.
    const int from = std::max(kFirstEventYear, first.year() - (lunarYears ? 1 : 0));
    return {from, std::min(kLastEventYear, last.year())};
}

class Collector {
public:
    Collector(DateValue first, DateValue last, std::size_t perYear)
        : m_first(first.dayNumber()), m_last(last.dayNumber())
    {
        // Reserves perYear entries for each solar year the range touches plus one more year for a
        // lunar year that starts earlier; a reversed range reserves nothing. Example: 2025..2026
        // with perYear 41 reserves 41 × 3 = 123.
        m_entries.reserve(perYear * static_cast<std::size_t>(std::max(0, last.year() - first.year() + 2)));
    }

    // Adds the day if it lies in range; returns the entry to fill in, or null.
    CalendarEntry* add(DateValue day)
    {
        // Both ends are inclusive, and the comparison is by day number, so a day on first or on
        // last is kept.
        if (day.dayNumber() < m_first || day.dayNumber() > m_last)
            return nullptr;
        CalendarEntry& entry = m_entries.emplace_back();
        entry.day = day;
        // The lunar date is worked out only for days that pass the range check.
        entry.lunarDay = lunar(day);
        return &entry;
    }

    std::vector<CalendarEntry> take()
    {
        // Stable, so entries of one day keep their insertion order; a plain sort would mix
        // holidays and events of the same day.
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const CalendarEntry& a, const CalendarEntry& b) { return a.day < b.day; });
        return std::move(m_entries);
    }

private:
    int m_first;
    int m_last;
    std::vector<CalendarEntry> m_entries;
};

// The key, year and suffix make the uid the same every time for one occurrence. Example: kind
// "holiday", key "k", year 2025, suffix "-2" give "holiday-k-2025-2@lichlumo".
std::string uidOf(std::string_view kind, std::string_view key, int year, std::string_view suffix = {})
{
    std::string uid(kind);
    uid += '-';
    uid += key;
    uid += '-';
    uid += std::to_string(year);
    uid += suffix;
    uid += "@lichlumo";
    return uid;
}

void addHoliday(Collector& out, const Holiday& holiday, int year)
{
    // A null entry is a day outside the range and is passed over, so callers need not check what
    // add returned.
    const auto fill = [&](CalendarEntry* entry, std::string uid, std::string name) {
        if (!entry)
            return;
        entry->uid = std::move(uid);
        entry->source = holiday.key;
        entry->name = std::move(name);
        entry->holiday = true;
    };
    if (holiday.calendar == HolidayCalendar::Solar) {
        if (const auto day = occurrenceIn({CalendarKind::Solar, holiday.day, holiday.month, false, {}}, year))
            fill(out.add(*day), uidOf("holiday", holiday.key, year), std::string(holiday.name));
        return;
    }
    if (holiday.calendar == HolidayCalendar::SolarTerm) {
        if (const std::optional<DateValue> day = solarTermDay(holiday.day, year))
            fill(out.add(*day), uidOf("holiday", holiday.key, year), std::string(holiday.name));
        return;
    }
    // One entry per lunar month, and a second one for the year's leap month. Example: when
    // LeapMonth(year) is 6, month 6 gives two entries, with suffixes "-6" and "-6l".
    if (holiday.month == 0) { // every month, leap month included
        const int leapMonth = LeapMonth(year);
        for (int month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                if (leap && month != leapMonth)
                    continue;
                const std::string suffix = "-" + std::to_string(month) + (leap ? "l" : "");
                fill(out.add(solarDateOf({year, month, holiday.day, leap})),
                     uidOf("holiday", holiday.key, year, suffix), holidayDayName(holiday, month, leap));
            }
        }
        return;
    }
    // A day of 0 stands for the month's last day, 29 or 30 by MonthDays. A holiday of several days
    // runs on consecutive lunar days from there, and each day gets a "-1", "-2", ... suffix so
    // that their uids differ.
    const int firstDay = holiday.day == 0 ? MonthDays(year, holiday.month) : holiday.day;
    for (int i = 0; i < holiday.days; ++i) {
        const std::string suffix = holiday.days > 1 ? "-" + std::to_string(i + 1) : std::string();
        fill(out.add(solarDateOf({year, holiday.month, firstDay + i, false})),
             uidOf("holiday", holiday.key, year, suffix), std::string(holiday.name));
    }
}

} // namespace

std::vector<CalendarEntry> calendarEntries(const std::vector<Event>& events, const HolidaySwitches& switches,
                                           EntrySelection selection, DateValue first, DateValue last)
{
    // About: Tết's three days and thirteen other holidays, 25 monthly days,
    // one day an event.
    Collector out(first, last,
                  (selection.holidays ? 16u : 0u) + (selection.monthly ? 25u : 0u) +
                      (selection.events ? events.size() : 0));
    // Monthly holidays depend only on selection.monthly, whatever their switch says; every other
    // holiday needs both selection.holidays and its own switch.
    for (const Holiday& holiday : builtInHolidays()) {
        const bool monthly = holiday.month == 0;
        if (monthly ? !selection.monthly : !(selection.holidays && switches.isOn(holiday.key)))
            continue;
        const YearSpan years = yearsOf(holiday.calendar == HolidayCalendar::Lunar, first, last);
        for (int year = years.first; year <= years.last; ++year)
            addHoliday(out, holiday, year);
    }
    if (selection.events) {
        for (const Event& event : events) {
            const YearSpan years = yearsOf(event.date.calendar == CalendarKind::Lunar, first, last);
            for (int year = years.first; year <= years.last; ++year) {
                // A giỗ's year of death yields no occurrence, so nothing is added for it.
                const std::optional<DateValue> day =
                    isKeptIn(event, year) ? occurrenceIn(event.date, year) : std::nullopt;
                // A null entry means the day fell outside first..last, or there was no day at all.
                CalendarEntry* entry = day ? out.add(*day) : nullptr;
                if (!entry)
                    continue;
                entry->uid = uidOf("event", event.id, year);
                entry->source = event.id;
                entry->name = occurrenceName(event, year);
                entry->note = event.note;
                entry->remindDays = event.remindDays;
            }
        }
    }
    return out.take();
}

std::vector<CalendarEntry> switchedOnEntries(const std::vector<Event>& events, const HolidaySwitches& switches,
                                             DateValue first, DateValue last)
{
    // The monthly selection gives both monthly days: the switches choose.
    std::vector<CalendarEntry> entries = calendarEntries(events, switches, {true, true, true}, first, last);
    // calendarEntries let the monthly days in regardless of their switches; this drops every
    // holiday whose key is switched off, the monthly ones included.
    std::erase_if(entries, [&](const CalendarEntry& e) { return e.holiday && !switches.isOn(e.source); });
    return entries;
}

std::string lunarDayText(const LunarDate& date)
{
    // Example: day 1 of leap month 2 gives "Ngày 1 tháng 2 nhuận âm lịch".
    std::string text = "Ngày " + std::to_string(date.day) + " tháng " + std::to_string(date.month);
    if (date.leap)
        text += " nhuận";
    return text + " âm lịch";
}

} // namespace lumo
