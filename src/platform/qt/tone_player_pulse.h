#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/tone_player.h"

namespace lumo {

// Plays tones with libpulse-simple (PulseAudio, or PipeWire's Pulse service)
// on a worker thread of its own. One tone plays at a time; a tone asked for
// while another plays follows it, and newer requests replace a waiting one.
// Without a sound server each tone fails quickly and silently.
class PulseTonePlayer : public TonePlayer {
public:
    PulseTonePlayer();
    ~PulseTonePlayer() override;
    PulseTonePlayer(const PulseTonePlayer&) = delete;
    PulseTonePlayer& operator=(const PulseTonePlayer&) = delete;

    void beep(int frequencyHz, int durationMs) override;

private:
    struct Tone {
        int frequencyHz;
        int durationMs;
    };

    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Tone> m_next;
    bool m_stopping = false;
    std::thread m_worker;
};

} // namespace lumo
