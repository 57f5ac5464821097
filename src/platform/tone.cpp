/*
 * Builds a sine tone sample by sample and scales each sample by a linear fade-in and fade-out
 * envelope.
 */
#include "platform/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumo {

std::vector<std::int16_t> toneSamples(double frequencyHz, int durationMs, int sampleRate)
{
    constexpr double kAmplitude = 0.5 * 32767;
    constexpr int kRampMs = 2;
    // The duration is widened before multiplying so a long duration cannot overflow int; 100 ms at
    // 44100 Hz gives 4410 samples.
    const auto count = static_cast<int>(static_cast<long long>(durationMs) * sampleRate / 1000);
    // The ramp is 88 samples at 44100 Hz, at most half the tone, and at least 1 so the divisions
    // below never divide by zero.
    const int ramp = std::max(1, std::min(kRampMs * sampleRate / 1000, count / 2));
    const double step = 2 * std::numbers::pi * frequencyHz / sampleRate;

    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double edge = std::min({1.0, double(i) / ramp, double(count - 1 - i) / ramp});
        samples[std::size_t(i)] = static_cast<std::int16_t>(std::lround(kAmplitude * edge * std::sin(step * i)));
    }
    return samples;
}

} // namespace lumo
