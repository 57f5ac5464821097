#pragma once

#include <cstdint>
#include <vector>

namespace lumo {

inline constexpr int kToneSampleRate = 44100; // Hz

// A sine tone as signed 16-bit mono samples: durationMs * sampleRate / 1000
// of them, starting at phase 0, at half of full scale. The first and last
// 2 ms are ramped so the speaker does not click.
// Preconditions: frequencyHz > 0, durationMs >= 0, sampleRate > 0.
std::vector<std::int16_t> toneSamples(double frequencyHz, int durationMs, int sampleRate = kToneSampleRate);

} // namespace lumo
