/*
 * Beeps reach a worker thread through one optional slot under a mutex. The worker waits on the
 * condition variable, takes the slot and plays it through libpulse-simple, which is loaded with
 * dlopen at first use.
 */
#include "platform/qt/tone_player_pulse.h"

#include <pulse/simple.h>

#include <dlfcn.h>

#include "platform/tone.h"

namespace lumo {
namespace {

// libpulse-simple and the fifteen libraries behind it (sound files, codecs)
// are loaded by the first tone, not at start: most runs never sound one.
struct PulseSimple {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_free) close = nullptr;

    PulseSimple()
    {
        // If loading fails, every pointer stays null and usable() is false, so each tone is
        // skipped.
        void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        open = reinterpret_cast<decltype(open)>(dlsym(library, "pa_simple_new"));
        write = reinterpret_cast<decltype(write)>(dlsym(library, "pa_simple_write"));
        drain = reinterpret_cast<decltype(drain)>(dlsym(library, "pa_simple_drain"));
        close = reinterpret_cast<decltype(close)>(dlsym(library, "pa_simple_free"));
    }
    bool usable() const { return open && write && drain && close; }
};

void play(int frequencyHz, int durationMs)
{
    // A function-local static: loaded once, on the worker thread, at the first tone.
    static const PulseSimple pulse;
    if (!pulse.usable())
        return;
    // Signed 16-bit native-endian samples, mono, at kToneSampleRate.
    const pa_sample_spec format{PA_SAMPLE_S16NE, kToneSampleRate, 1};
    pa_simple* stream =
        pulse.open(nullptr, "Lich Lumo", PA_STREAM_PLAYBACK, nullptr, "alarm", &format, nullptr, nullptr, nullptr);
    if (!stream)
        return;
    const auto samples = toneSamples(frequencyHz, durationMs);
    // The size is in bytes. Draining waits until the tone has played, and only follows a write
    // that succeeded (0); the stream is freed either way.
    if (pulse.write(stream, samples.data(), samples.size() * sizeof(samples[0]), nullptr) == 0)
        pulse.drain(stream, nullptr);
    pulse.close(stream);
}

} // namespace

// The thread starts in the initializer list; m_worker is declared last, so the mutex, condition
// and state exist before run() touches them.
PulseTonePlayer::PulseTonePlayer() : m_worker([this] { run(); })
{}

PulseTonePlayer::~PulseTonePlayer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // A waiting tone is dropped; one already playing finishes before join() returns.
        m_next.reset();
    }
    m_wake.notify_one();
    m_worker.join();
}

void PulseTonePlayer::beep(int frequencyHz, int durationMs)
{
    {
        std::lock_guard lock(m_mutex);
        // Replaces any tone still waiting, so only the newest follows the one playing.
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
            // The predicate covers spurious wakeups and a notify sent before the wait began.
            m_wake.wait(lock, [this] { return m_stopping || m_next; });
            // Stopping wins even with a tone waiting.
            if (m_stopping)
                return;
            tone = *m_next;
            m_next.reset();
        }
        // Played outside the lock, so beep() never waits for a tone to end.
        play(tone.frequencyHz, tone.durationMs);
    }
}

} // namespace lumo
