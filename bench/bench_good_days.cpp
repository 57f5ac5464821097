// The good-day search over the whole lunar table for one activity, without
// the report: every day's officer, and the lunar date and label of the days
// its lists let through.
#include <benchmark/benchmark.h>

#include "almanac/good_days.h"

using namespace lumo;

static void BM_GoodDaySearchWholeTable(benchmark::State& state)
{
    const GoodDayFinder finder("cuoi hoi");
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<GoodDay> days = finder.find(DateValue::fromYmd(1900, 1, 31), DateValue::fromYmd(2200, 2, 14));
        found = days.size();
        benchmark::DoNotOptimize(days.data());
    }
    state.counters["days"] = static_cast<double>(found);
}
BENCHMARK(BM_GoodDaySearchWholeTable)->Unit(benchmark::kMillisecond);
