#include <benchmark/benchmark.h>

#include <QImage>

#include "biorhythm/qt/bio_curves.h"
#include "tools/memory_release.h"

using namespace lumo;

namespace {

// A whole chart as the OK button draws it: every dot of the four curves
// computed and painted on a cleared surface of the chart's size.
void BM_BioChart(benchmark::State& state)
{
    QImage layer(405, 173, QImage::Format_ARGB32_Premultiplied);
    int dayCount = 13'500;
    for (auto _ : state) {
        layer.fill(Qt::transparent);
        renderBioCurves(layer, dayCount++);
        benchmark::DoNotOptimize(layer.constBits());
    }
}
BENCHMARK(BM_BioChart)->Unit(benchmark::kMillisecond);

class NoProgress : public ReleaseProgress {
public:
    void setMax(int) override {}
    void setValue(int) override {}
    void setCaption(const std::string& caption) override { benchmark::DoNotOptimize(caption.data()); }
    void processPendingInput() override {}
};

// A whole release: 101 texts of 2,000,000 bytes taken, then given back.
void BM_MemoryRelease(benchmark::State& state)
{
    HeapMemorySource heap;
    MemoryRelease release(heap);
    NoProgress progress;
    for (auto _ : state)
        release.run(progress);
}
BENCHMARK(BM_MemoryRelease)->Unit(benchmark::kMillisecond);

} // namespace
