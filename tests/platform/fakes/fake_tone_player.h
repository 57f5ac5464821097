/*
 * Records each beep's frequency and duration, in call order, instead of playing a sound.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/tone_player.h"

namespace lumo {

class FakeTonePlayer : public TonePlayer {
public:
    void beep(int frequencyHz, int durationMs) override { beeps.emplace_back(frequencyHz, durationMs); }

    std::vector<std::pair<int, int>> beeps; // (Hz, ms)
};

} // namespace lumo
