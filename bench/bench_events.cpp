#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/good_days_command.h"
#include "events/calendar_entries.h"
#include "events/icalendar.h"
#include "events/yearly_rule.h"

using namespace lumo;

namespace {

// 100 events of every kind: lunar ones with and without a year, some in a
// leap month or on day 30, solar ones with 29 February, reminders and notes.
std::vector<Event> hundredEvents()
{
    std::vector<Event> events;
    for (int i = 0; i < 100; ++i) {
        Event e;
        e.id = std::to_string(10000000 + i);
        e.name = "Giỗ cụ " + std::to_string(i) + " (ông bà nội, họ Nguyễn Văn)";
        e.kind = i % 3 == 0 ? EventKind::DeathAnniversary : (i % 3 == 1 ? EventKind::Birthday : EventKind::Other);
        if (i % 4 == 3)
            e.date = {CalendarKind::Solar, i % 5 == 0 ? 29 : 1 + i % 28, i % 5 == 0 ? 2 : 1 + i % 12, false, {}};
        else
            e.date = {CalendarKind::Lunar, i % 7 == 0 ? 30 : 1 + i % 29, 1 + i % 12, false,
                      i % 2 ? std::optional<int>(1900 + i) : std::nullopt};
        if (i == 2)
            e.date = {CalendarKind::Lunar, 1, 2, true, 2004};
        if (dateProblem(e.date) != DateProblem::None) // day 30 of a 29-day month that year
            e.date.year.reset();
        e.kind =
            e.date.calendar == CalendarKind::Solar && e.kind == EventKind::DeathAnniversary ? EventKind::Other : e.kind;
        e.remindDays = i % 4 == 0 ? 3 : 0;
        e.note = i % 2 ? "Làm mâm cơm ở nhà bác cả; nhớ mua hoa, hương và mời cô chú" : "";
        events.push_back(e);
    }
    return events;
}

} // namespace

// lichlumo-cli ics 1900 2199 with the holidays and 100 events, without the
// writing: every entry of 300 years and its iCalendar text. Arg 1 adds
// mùng một and rằm.
static void BM_IcsAllYears(benchmark::State& state)
{
    const std::vector<Event> events = hundredEvents();
    const EntrySelection selection{true, state.range(0) != 0, true};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string ics = icsCalendar(
            calendarEntries(events, {}, selection, DateValue::fromYmd(1900, 1, 1), DateValue::fromYmd(2199, 12, 31)),
            1735689600);
        bytes = ics.size();
        benchmark::DoNotOptimize(ics.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_IcsAllYears)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// lichlumo-cli good-days over the whole table, text and JSON lines.
static void BM_GoodDaysWholeTable(benchmark::State& state)
{
    const GoodDayFinder finder("cuoi hoi");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string report = cli::goodDaysReport(
            finder.find(DateValue::fromYmd(1900, 1, 31), DateValue::fromYmd(2200, 2, 14)), state.range(0) != 0);
        bytes = report.size();
        benchmark::DoNotOptimize(report.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_GoodDaysWholeTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
