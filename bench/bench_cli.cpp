/*
 * Times building the whole-table dump's lines, in VNI form (arg 1) and Unicode form (arg 0), into
 * a reused in-memory buffer instead of an output file.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "cli/dump_line.h"

using namespace lumo;

// The whole-table dump's work without the writing: every field of every day
// from 1900-01-31 to 2200-02-14.
static void BM_DumpWholeTable(benchmark::State& state)
{
    const auto form = state.range(0) ? cli::TextForm::Vni : cli::TextForm::Unicode;
    const int first = DateValue::fromYmd(1900, 1, 31).dayNumber();
    const int last = DateValue::fromYmd(2200, 2, 14).dayNumber();
    std::string buffer;
    buffer.reserve(1 << 20);
    for (auto _ : state) {
        for (int s = first; s <= last; ++s) {
            cli::appendDumpLine(buffer, DateValue(s), form);
            // The buffer is cleared 4096 bytes short of the 1 MiB reserved, so it stays within
            // that reservation while a line is shorter than that margin.
            if (buffer.size() > (1 << 20) - 4096)
                buffer.clear();
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_DumpWholeTable)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
