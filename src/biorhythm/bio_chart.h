#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lumo {

struct BioCycle {
    std::string_view legend; // VNI-typed
    int period;              // days
    std::uint32_t colour;    // Windows RGB, red in the low byte
};

// In drawing order.
inline constexpr std::array<BioCycle, 4> kBioCycles{{
    {"Su71c kho3e", 23, 0},         // physical, black
    {"Tri1 tue65", 33, 65280},      // intellectual, green
    {"Ti2nh ca3m", 28, 16711680},   // emotional, blue
    {"Tru75c gia1c", 38, 16776960}, // intuitive, cyan
}};

// The chart's user coordinates: one unit a day across, y growing downwards
// from a cycle's maximum (0) to its minimum (the height).
inline constexpr float kBioScaleWidth = 242.5892f;
inline constexpr float kBioScaleHeight = 12.97498f;
inline constexpr double kBioDotStep = 0.01; // units between two dots of an arc

// Half a wave: a parabola with its vertex at (vertexX, vertexY) that meets
// the meeting level at vertexX -/+ (endX - vertexX).
struct BioArc {
    double vertexX;
    double vertexY;
    double endX;
    std::uint32_t colour;
    friend bool operator==(const BioArc&, const BioArc&) = default;
};

// The level where consecutive arcs meet: half the height rounded to a whole
// number (6 for the chart's height, not 6.4875).
double bioMeetingLevel(float scaleHeight = kBioScaleHeight);

// The arcs of every cycle, cycle by cycle in drawing order, left to right.
// dayCount: report date minus birth date in days, negative when the report
// date comes first. The last arcs of a cycle may reach past the right edge.
std::vector<BioArc> bioArcs(int dayCount, float scaleWidth = kBioScaleWidth, float scaleHeight = kBioScaleHeight);

// How high a cycle's curve stands on the report day (the chart's middle),
// in percent of its half-wave: 100 at a maximum, -100 at a minimum, 0 where
// its arcs meet. The curve is the chart's parabolic arcs, not a sine.
// period: > 0 days; dayCount: any, as for bioArcs.
int bioLevelPercent(int dayCount, int period);

// y of the arc's parabola at x.
double bioArcY(const BioArc& arc, double x, double meetingLevel);

// Calls plot(x, y) for the dots of one arc, one every kBioDotStep from
// vertexX - w up to endX inclusive, w = endX - vertexX.
template <typename Plot>
void forEachBioDot(const BioArc& arc, double meetingLevel, Plot&& plot)
{
    const double w = arc.endX - arc.vertexX;
    const double start = arc.vertexX - w;
    // The tolerance keeps the dot at endX that repeated 0.01 steps reach.
    const auto steps = static_cast<long>((arc.endX - start) / kBioDotStep + 1e-6);
    for (long k = 0; k <= steps; ++k) {
        const double x = start + double(k) * kBioDotStep;
        plot(x, bioArcY(arc, x, meetingLevel));
    }
}

struct BioPixel {
    int x;
    int y;
    std::uint32_t colour;
    friend bool operator==(const BioPixel&, const BioPixel&) = default;
};

// Every dot of the chart for a day count, mapped to the pixel nearest to it on
// a surface of widthPx x heightPx pixels. A dot on the same pixel as the dot
// before it is left out, and so is a dot whose centre lies off the surface
// (a centre on the right or bottom edge still marks the pixels beside it).
std::vector<BioPixel> bioChartPixels(int dayCount, int widthPx, int heightPx);

} // namespace lumo
