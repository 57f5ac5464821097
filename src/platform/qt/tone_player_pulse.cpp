#include "platform/qt/tone_player_pulse.h"

#include <pulse/simple.h>

#include "platform/tone.h"

namespace lumo {
namespace {

void play(int frequencyHz, int durationMs)
{
    const pa_sample_spec format{PA_SAMPLE_S16NE, kToneSampleRate, 1};
    pa_simple* stream =
        pa_simple_new(nullptr, "Lich Lumo", PA_STREAM_PLAYBACK, nullptr, "alarm", &format, nullptr, nullptr, nullptr);
    if (!stream)
        return;
    const auto samples = toneSamples(frequencyHz, durationMs);
    if (pa_simple_write(stream, samples.data(), samples.size() * sizeof(samples[0]), nullptr) == 0)
        pa_simple_drain(stream, nullptr);
    pa_simple_free(stream);
}

} // namespace

PulseTonePlayer::PulseTonePlayer() : m_worker([this] { run(); })
{}

PulseTonePlayer::~PulseTonePlayer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_next.reset();
    }
    m_wake.notify_one();
    m_worker.join();
}

void PulseTonePlayer::beep(int frequencyHz, int durationMs)
{
    {
        std::lock_guard lock(m_mutex);
        m_next = Tone{frequencyHz, durationMs};
    }
    m_wake.notify_one();
}

void PulseTonePlayer::run()
{
    for (;;) {
        Tone tone{};
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || m_next; });
            if (m_stopping)
                return;
            tone = *m_next;
            m_next.reset();
        }
        play(tone.frequencyHz, tone.durationMs);
    }
}

} // namespace lumo
