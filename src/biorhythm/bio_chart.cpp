/*
 * Computes the biorhythm chart's geometry. Each cycle is drawn as alternating parabolic half-waves
 * (BioArc): maxima have their vertex at y 0, minima at the scale height, and neighbouring arcs
 * meet at a rounded middle level. bioArcs places the arcs for a day count, and bioChartPixels
 * samples each arc dot by dot and maps the dots to pixels. bioLevelPercent evaluates the same
 * parabolic shape on the report day.
 */
#include "biorhythm/bio_chart.h"

#include <algorithm>
#include <cmath>

namespace lumo {

double bioMeetingLevel(float scaleHeight)
{
    return std::nearbyint(double(scaleHeight) / 2);
}

std::vector<BioArc> bioArcs(int dayCount, float scaleWidth, float scaleHeight)
{
    std::vector<BioArc> arcs;
    const float half = scaleWidth / 2;
    for (const BioCycle& cycle : kBioCycles) {
        const int period = cycle.period;
        const double h = period / 4.0;
        const int r = dayCount % period; // truncating: the sign of dayCount

        // A maximum: day dayCount + (x - half) is congruent to P/4 mod P.
        double x = double(half) + h - r;
        // Stepping by whole periods keeps x on a maximum; the loop stops once that maximum is at
        // or left of 0.
        while (x > 0)
            x -= period;
        x -= period / 2.0; // a minimum left of the surface

        // Each round adds a maximum arc, then a minimum arc half a period later, and skips any arc
        // whose right end lies left of 0. Example, period 23 and dayCount 0: x starts at 127.04
        // and ends at -10.96. Minus 11.5 gives -22.46. The first maximum, with end -5.21, is
        // skipped. The minimum at 0.54, ending at 6.29, is the first arc kept.
        while (float(x) < scaleWidth) {
            x += period / 2.0;
            if (x + h >= 0)
                arcs.push_back({x, 0, x + h, cycle.colour});
            x += period / 2.0;
            if (x + h >= 0)
                arcs.push_back({x, double(scaleHeight), x + h, cycle.colour});
        }
    }
    return arcs;
}

int bioLevelPercent(int dayCount, int period)
{
    const double quarter = period / 4.0;
    // Days after the last maximum, in [0, period).
    const double sinceTop = std::fmod(std::fmod(dayCount - quarter, period) + period, period);
    const double fromTop = std::min(sinceTop, period - sinceTop); // [0, period / 2]
    const bool upper = fromTop <= quarter;
    const double t = (upper ? fromTop : period / 2.0 - fromTop) / quarter; // [0, 1]
    const double level = (1 - t * t) * (upper ? 100 : -100);
    return static_cast<int>(std::lround(level));
}

double bioArcY(const BioArc& arc, double x, double meetingLevel)
{
    // t is 0 at the vertex and ±1 at either end, where y equals the meeting level.
    const double t = (x - arc.vertexX) / (arc.endX - arc.vertexX);
    return arc.vertexY + (meetingLevel - arc.vertexY) * t * t;
}

std::vector<BioPixel> bioChartPixels(int dayCount, int widthPx, int heightPx)
{
    const double sx = widthPx / double(kBioScaleWidth);
    const double sy = heightPx / double(kBioScaleHeight);
    const double level = bioMeetingLevel();

    std::vector<BioPixel> pixels;
    pixels.reserve(8192);
    for (const BioArc& arc : bioArcs(dayCount)) {
        forEachBioDot(arc, level, [&](double x, double y) {
            // floor(v + 0.5) rounds halves upward, so -0.5 maps to pixel 0 rather than -1.
            const BioPixel p{int(std::floor(x * sx + 0.5)), int(std::floor(y * sy + 0.5)), arc.colour};
            if (p.x < 0 || p.x > widthPx || p.y < 0 || p.y > heightPx)
                return;
            // Only back-to-back repeats are dropped. A pixel reached again later, by another arc
            // or a later dot, is kept.
            if (pixels.empty() || pixels.back() != p)
                pixels.push_back(p);
        });
    }
    return pixels;
}

} // namespace lumo
