/*
 * Checks the biorhythm chart's geometry. For a day count, bioArcs gives each cycle's wave as a run
 * of arcs split at maxima and minima. Their x is measured in days, with the report day at the
 * chart's middle. Tests tie each vertex to the phase rule, check that the arcs join and span the
 * surface, dot an arc with forEachBioDot, rasterise with bioChartPixels, and compare
 * bioLevelPercent with the drawn arc's height at the middle. A vertex with y 0 is a maximum, since
 * y grows downwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

#include "biorhythm/bio_chart.h"

using namespace lumo;

namespace {

// The report day's x. A vertex at vertexX lies vertexX - kHalf days after it. The width is halved
// as an integer before the conversion, so an odd width rounds down.
constexpr double kHalf = double(kBioScaleWidth / 2);

// Keeps one cycle's arcs in the order bioArcs returns them.
std::vector<BioArc> arcsOf(int dayCount, std::uint32_t colour)
{
    std::vector<BioArc> out;
    for (const BioArc& a : bioArcs(dayCount))
        if (a.colour == colour)
            out.push_back(a);
    return out;
}

// Floor remainder, for checking phases of negative days too.
double phase(double day, int period)
{
    // For example, phase(-1, 23) is -1 - (-1) * 23 = 22, where std::fmod would give -1.
    return day - std::floor(day / period) * period;
}

TEST(BioChart, MeetingLevelIsRoundedHalfHeight)
{
    EXPECT_EQ(bioMeetingLevel(), 6.0);
}

TEST(BioChart, OnTheBirthDateEveryCurveRisesThroughTheMeetingLevelAtTheMiddle)
{
    // Distance from the middle to each cycle's first maximum after the birth date, a quarter of
    // its period: 5.75 is 23 / 4 and 8.25 is 33 / 4.
    const std::map<std::uint32_t, double> nextMaximum{{0, 5.75}, {65280, 8.25}, {16711680, 7.0}, {16776960, 9.5}};
    for (const BioCycle& cycle : kBioCycles) {
        const auto arcs = arcsOf(0, cycle.colour);
        bool sawMiddle = false;
        for (const BioArc& a : arcs) {
            const double w = a.endX - a.vertexX;
            // Picks the maximum arc whose vertex lies at that distance. Here w is its half-width,
            // so vertexX - w is where the arc starts.
            if (a.vertexY == 0 && std::abs(a.vertexX - kHalf - nextMaximum.at(cycle.colour)) < 1e-9) {
                // The maximum arc starts at the middle, at the meeting level.
                EXPECT_NEAR(a.vertexX - w, kHalf, 1e-9);
                EXPECT_NEAR(bioArcY(a, kHalf, 6), 6, 1e-9);
                EXPECT_LT(bioArcY(a, kHalf + 0.5, 6), 6); // rising (y grows downwards)
                sawMiddle = true;
            }
        }
        EXPECT_TRUE(sawMiddle) << cycle.legend;
    }
}

class BioChartPhase : public ::testing::TestWithParam<int> {};

// Maxima fall on days congruent to P/4, minima on 3P/4, for any day count.
TEST_P(BioChartPhase, VerticesFollowThePhaseRule)
{
    const int dayCount = GetParam();
    for (const BioCycle& cycle : kBioCycles) {
        for (const BioArc& a : arcsOf(dayCount, cycle.colour)) {
            const double day = dayCount + (a.vertexX - kHalf);
            const double expected = a.vertexY == 0 ? cycle.period / 4.0 : 3 * cycle.period / 4.0;
            // The min on the next line measures distance around the cycle, so phases on either
            // side of the wrap point compare correctly.
            const double off = std::abs(phase(day, cycle.period) - expected);
            EXPECT_LT(std::min(off, cycle.period - off), 1e-6) << cycle.legend << " x=" << a.vertexX;
        }
    }
}

// The arcs of a cycle join into one wave that covers the whole surface.
TEST_P(BioChartPhase, ArcsJoinAndCoverTheSurface)
{
    const int dayCount = GetParam();
    for (const BioCycle& cycle : kBioCycles) {
        const auto arcs = arcsOf(dayCount, cycle.colour);
        ASSERT_FALSE(arcs.empty());
        const double quarter = cycle.period / 4.0;
        // The first arc starts at or before x 0 and the last ends at or past the width, so every
        // column has a curve.
        EXPECT_LE(arcs.front().vertexX - quarter, 0.0);
        EXPECT_GE(arcs.back().endX, double(kBioScaleWidth));
        for (std::size_t i = 0; i < arcs.size(); ++i) {
            EXPECT_NEAR(arcs[i].endX - arcs[i].vertexX, quarter, 1e-12);
            EXPECT_GE(arcs[i].endX, 0.0); // no arc wholly left of the surface
            if (i > 0) {
                // Vertices lie half a period apart and each arc reaches a quarter period either
                // side of its vertex, so each arc's end meets the next arc's start.
                EXPECT_NEAR(arcs[i].vertexX - arcs[i - 1].vertexX, cycle.period / 2.0, 1e-9);
                EXPECT_NE(arcs[i].vertexY, arcs[i - 1].vertexY); // maxima and minima alternate
            }
        }
    }
}

// Day counts around 23 days, large counts, and negative counts for report days before the birth
// date.
INSTANTIATE_TEST_SUITE_P(DayCounts, BioChartPhase,
                         ::testing::Values(0, 1, 22, 23, 24, 100, 12345, 40000, -1, -23, -24, -10000));

TEST(BioChart, ADayCountOneMorePeriodOnLooksTheSameForThatCycle)
{
    // Colour 0 repeats after 23 days and colour 65280 after 33, here counted 33 days back. Since
    // 23 is no multiple of 33, colour 65280 differs after 23 days.
    EXPECT_EQ(arcsOf(23, 0), arcsOf(0, 0));
    EXPECT_EQ(arcsOf(-33, 65280), arcsOf(0, 65280));
    EXPECT_NE(arcsOf(23, 65280), arcsOf(0, 65280));
}

TEST(BioChart, CyclesAreDrawnInTableOrder)
{
    // Collapses runs of one colour, so a cycle whose arcs were interleaved with another's would
    // appear twice in order.
    const auto arcs = bioArcs(5000);
    std::vector<std::uint32_t> order;
    for (const BioArc& a : arcs)
        if (order.empty() || order.back() != a.colour)
            order.push_back(a.colour);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 65280, 16711680, 16776960}));
}

TEST(BioChart, AnArcIsDottedEveryHundredthFromStartToEndInclusive)
{
    // A maximum with its vertex at x 50, y 0 and its end at 55.75, so it starts at 44.25. Dot 575
    // lies 5.75 units in, at the vertex.
    const BioArc maximum{50.0, 0.0, 55.75, 0};
    std::vector<std::pair<double, double>> dots;
    forEachBioDot(maximum, 6, [&](double x, double y) { dots.emplace_back(x, y); });
    ASSERT_EQ(dots.size(), 1151u); // 11.5 units / 0.01, both ends
    EXPECT_DOUBLE_EQ(dots.front().first, 44.25);
    EXPECT_NEAR(dots.back().first, 55.75, 1e-9);
    EXPECT_NEAR(dots.front().second, 6, 1e-9);
    EXPECT_NEAR(dots[575].second, 0, 1e-9); // the vertex
    EXPECT_NEAR(dots.back().second, 6, 1e-9);

    const BioArc minimum{50.0, double(kBioScaleHeight), 55.75, 0};
    double lowest = 0;
    // Since y grows downwards, the largest y is the lowest dot, which must reach the minimum's
    // vertex.
    forEachBioDot(minimum, 6, [&](double, double y) { lowest = std::max(lowest, y); });
    EXPECT_NEAR(lowest, double(kBioScaleHeight), 1e-6); // 6.97498 below the level
}

TEST(BioChart, PixelsStayOnTheSurfaceAndEachCurveIsUnbroken)
{
    // Pixel coordinates may equal the width and the height, so the bounds are checked inclusively.
    constexpr int kWidth = 405, kHeight = 173;
    const auto pixels = bioChartPixels(0, kWidth, kHeight);
    std::map<std::uint32_t, std::vector<int>> columns;
    for (const BioPixel& p : pixels) {
        ASSERT_GE(p.x, 0);
        ASSERT_LE(p.x, kWidth);
        ASSERT_GE(p.y, 0);
        ASSERT_LE(p.y, kHeight);
        columns[p.colour].push_back(p.x);
    }
    ASSERT_EQ(columns.size(), 4u);
    for (auto& [colour, xs] : columns) {
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        EXPECT_EQ(xs.size(), std::size_t(kWidth + 1)) << colour; // every column 0..405
    }
}

} // namespace

// The level on the report day is the height of the drawn arc at the chart's
// middle, for every cycle over eleven years of day counts either side.
TEST(BioChart, LevelIsTheDrawnArcsHeightOnTheReportDay)
{
    const double level = bioMeetingLevel();
    for (int dayCount = -4000; dayCount <= 4000; ++dayCount) {
        for (const BioCycle& cycle : kBioCycles) {
            std::optional<double> drawn;
            for (const BioArc& arc : arcsOf(dayCount, cycle.colour)) {
                const double w = arc.endX - arc.vertexX;
                // Skips arcs whose span, from vertexX - w to endX, misses the middle by more than
                // 1e-9. An arc that starts or ends exactly there still counts.
                if (kHalf < arc.vertexX - w - 1e-9 || kHalf > arc.endX + 1e-9)
                    continue;
                const double y = bioArcY(arc, kHalf, level);
                // A maximum is measured against the level's distance up to y 0 and a minimum
                // against its distance down to kBioScaleHeight, so a vertex gives 100 or -100.
                const double span = arc.vertexY == 0 ? level : double(kBioScaleHeight) - level;
                drawn = 100 * (level - y) / span;
                break;
            }
            ASSERT_TRUE(drawn) << dayCount << " " << cycle.period;
            // The 0.5 margin allows for bioLevelPercent returning a whole percent.
            ASSERT_NEAR(bioLevelPercent(dayCount, cycle.period), *drawn, 0.5 + 1e-6)
                << "day count " << dayCount << ", period " << cycle.period;
        }
    }
}

TEST(BioChart, LevelAtTheTopsBottomsAndMeetings)
{
    // With a period of 28 the quarter points are whole days: maxima at 7 and -21, minima at 21 and
    // -7, and the meeting level at multiples of 14. The count 2300 is 100 periods of 23.
    const struct {
        int dayCount;
        int period;
        int percent;
    } rows[] = {
        {0, 28, 0},     {7, 28, 100},   {14, 28, 0},   {21, 28, -100}, {28, 28, 0},
        {-7, 28, -100}, {-21, 28, 100}, {7, 23, 95},   {7, 33, 98},    {7, 38, 93},
        {1, 28, 27},    {-1, 28, -27},  {2300, 23, 0}, {-3, 33, -60},  {100000, 28, 49},
    };
    for (const auto& row : rows)
        EXPECT_EQ(bioLevelPercent(row.dayCount, row.period), row.percent) << row.dayCount << " " << row.period;
}
