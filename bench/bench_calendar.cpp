/*
 * Times the lunar conversions with Google Benchmark in two ways. The first runs solar day numbers
 * through lunar() across the whole table. The second runs TransSolar over typed text requests that
 * are built before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calendar/lunar.h"
#include "shell/typed_lunar_date.h"

using namespace lumo;

// Solar to lunar, every day of the table's range in turn.
static void BM_LunarWholeRange(benchmark::State& state)
{
    const int first = DateValue::fromYmd(1900, 1, 31).dayNumber();
    const int last = DateValue::fromYmd(2200, 2, 14).dayNumber();
    for (auto _ : state) {
        // Covers every day number with both ends included. DoNotOptimize keeps each result from
        // being discarded.
        for (int s = first; s <= last; ++s)
            benchmark::DoNotOptimize(lunar(DateValue(s)));
    }
    state.SetItemsProcessed(state.iterations() * (last - first + 1));
}
BENCHMARK(BM_LunarWholeRange)->Unit(benchmark::kMillisecond);

// Lunar to solar for every lunar date of 2000..2030, from the typed texts.
static void BM_TransSolar2000To2030(benchmark::State& state)
{
    struct Request {
        std::string d, m, y;
    };
    std::vector<Request> requests;
    for (int s = DateValue::fromYmd(2000, 2, 5).dayNumber(); s < DateValue::fromYmd(2031, 1, 23).dayNumber(); ++s) {
        const LunarDate l = lunar(DateValue(s));
        // Leap-month days are left out, so each request is just the day, month and year as text.
        if (!l.leap)
            requests.push_back({std::to_string(l.day), std::to_string(l.month), std::to_string(l.year)});
    }
    for (auto _ : state)
        for (const Request& r : requests)
            benchmark::DoNotOptimize(TransSolar(r.d, r.m, r.y));
    // Items are conversions, so the rate reads as requests per second.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(requests.size()));
}
BENCHMARK(BM_TransSolar2000To2030)->Unit(benchmark::kMillisecond);
