/*
 * Checks toneSamples by analysing its output. A Goertzel filter measures power at single
 * frequencies, and sign changes count half-periods; the tests cover length, peak level, quiet ends
 * and whether 400 Hz dominates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/tone.h"

using namespace lumo;

namespace {

// Power of one frequency in the samples (Goertzel).
double goertzelPower(const std::vector<std::int16_t>& samples, double hz, int rate)
{
    // The Goertzel coefficient 2·cos(2πf/rate). The return expression is the squared magnitude at
    // f.
    const double coeff = 2 * std::cos(2 * std::numbers::pi * hz / rate);
    double s1 = 0, s2 = 0;
    for (const std::int16_t x : samples) {
        const double s0 = x + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

int signChanges(const std::vector<std::int16_t>& samples)
{
    int changes = 0;
    int last = 0;
    for (const std::int16_t x : samples) {
        // sign is -1, 0 or 1. Zero samples leave last unchanged, so a crossing that passes through
        // zero counts once.
        const int sign = (x > 0) - (x < 0);
        if (sign != 0 && last != 0 && sign != last)
            ++changes;
        if (sign != 0)
            last = sign;
    }
    return changes;
}

} // namespace

TEST(Tone, AlarmToneIs100MsOf400Hz)
{
    const auto samples = toneSamples(400, 100);
    // 100 ms at 44100 samples per second gives 4410.
    ASSERT_EQ(samples.size(), 4410u);

    // 40 periods: 80 sign changes, less the one a period's end never reaches.
    EXPECT_NEAR(signChanges(samples), 79, 1);

    const double at400 = goertzelPower(samples, 400, kToneSampleRate);
    for (const double other : {200.0, 300.0, 350.0, 450.0, 500.0, 800.0})
        EXPECT_GT(at400, 100 * goertzelPower(samples, other, kToneSampleRate)) << other << " Hz";
}

TEST(Tone, StaysWithinHalfScaleAndStartsAndEndsQuiet)
{
    const auto samples = toneSamples(400, 100);
    int peak = 0;
    for (const std::int16_t x : samples)
        peak = std::max(peak, std::abs(int(x)));
    EXPECT_GT(peak, 16000);
    // 16384 is half of the int16 range of 32768.
    EXPECT_LE(peak, 16384);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LT(std::abs(int(samples.back())), 100);
}

TEST(Tone, LengthFollowsDurationAndRate)
{
    struct Case {
        int ms, rate;
        std::size_t count;
    };
    // The count is ms × rate / 1000: 1 ms at 8000 gives 8, and 250 ms at 48000 gives 12000.
    for (const Case c : {Case{0, 44100, 0}, Case{1, 8000, 8}, Case{250, 48000, 12000}})
        EXPECT_EQ(toneSamples(400, c.ms, c.rate).size(), c.count) << c.ms << " ms at " << c.rate;
}
