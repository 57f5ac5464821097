#pragma once

namespace lumo {

// Short tones through the desktop's sound output.
class TonePlayer {
public:
    virtual ~TonePlayer() = default;

    // Starts a tone and returns at once; silent where there is no sound output.
    virtual void beep(int frequencyHz, int durationMs) = 0;
};

} // namespace lumo
