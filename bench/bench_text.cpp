/*
 * Times the conversion of VNI-typed text to UTF-8, both directly and by way of UTF-16, over ten
 * short lines of almanac text. It also times the Telex conversion over a million UTF-16 code
 * units. Each timed loop passes its result to DoNotOptimize so the call cannot be dropped, and
 * reports items or bytes per second from its counts.
 */
#include "shell/utf.h"
#include "shell/vietnamese_text.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

// VNI-typed texts of the kind an almanac dump writes for every day.
constexpr std::string_view kTexts[] = {
    "Tha1ng 3nga2y",
    "Nga2y Ha81c d9a5o",
    "Gia1pTy1",
    "Hu7o71ng to61t: D9o6ng Nam",
    "Ty1 23h-1h, Su73u 1h-3h, Ma4o 5h-7h",
    "Nga2y Hoa2ng d9a5o - Tie61t Xua6n Pha6n",
    "Ne6n la2m: Cu1ng te61, ca62u phu1c, xua61t ha2nh, ca17i ta1ng",
    "Kie6ng: D9o65ng tho63, an ta1ng",
    "Tru75c Kie61n, ha2nh Thu3y",
    "A6m Li5ch",
};

void BM_VniToUtf8(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (std::string_view text : kTexts) {
            std::string utf8 = lumo::vniToUtf8(text);
            benchmark::DoNotOptimize(utf8.data());
            // Sums the VNI input read over every iteration, so the reported rate covers all
            // passes.
            bytes += text.size();
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * std::size(kTexts)));
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_VniToUtf8);

// The same texts through UTF-16 first, for comparison.
void BM_VniToUnicodeThenUtf8(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::string_view text : kTexts) {
            std::string utf8 = lumo::toUtf8(lumo::vniToUnicode(text));
            benchmark::DoNotOptimize(utf8.data());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * std::size(kTexts)));
}
BENCHMARK(BM_VniToUnicodeThenUtf8);

// One line of 1,000,000 characters for the Telex conversion: "aw" over and
// over (every pair merges), and message-like words.
std::u16string megabyteOf(std::u16string_view piece)
{
    std::u16string text;
    // Leaves room for one extra piece, so the last append, which may run past the limit, never
    // reallocates.
    text.reserve(1'000'000 + piece.size());
    while (text.size() < 1'000'000)
        text += piece;
    // Trims the overshoot. A piece of two code units divides a million exactly, so the aw text
    // keeps whole pairs.
    text.resize(1'000'000);
    return text;
}

void BM_TelexMegabyte(benchmark::State& state)
{
    const std::u16string input =
        megabyteOf(state.range(0) ? u"aw" : u"Chuwowng trifnh ddax dduwowjc kisch hoajt roofi! Tifm ngafy ");
    for (auto _ : state) {
        // The copy sits inside the timed loop, so its cost is part of each measurement.
        std::u16string text = input;
        benchmark::DoNotOptimize(lumo::TelexToUnicode(text).data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}
// Arg 1 picks the aw text and Arg 0 the word text; ArgName labels the runs aw:1 and aw:0.
BENCHMARK(BM_TelexMegabyte)->ArgName("aw")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
