/*
 * Keeps numbered steps in an ordered map, so run walks them in ascending number; a plain step is
 * wrapped to answer true.
 */
#include "app/startup_sequence.h"

namespace lumo {

void StartupSequence::setStep(int number, std::function<void()> step)
{
    // A step set under a number already used replaces the earlier one.
    m_steps[number] = [step = std::move(step)] {
        step();
        return true;
    };
}

void StartupSequence::setGuard(int number, std::function<bool()> guard)
{
    m_steps[number] = std::move(guard);
}

StartupSequence::Outcome StartupSequence::run()
{
    for (const auto& [number, step] : m_steps) {
        if (m_trace)
            m_trace(number);
        // Only an exception reaches the failure handler; a guard answering false stops without it.
        try {
            if (!step())
                return Outcome::Stopped;
        } catch (...) {
            if (m_onFailure)
                m_onFailure();
            return Outcome::Failed;
        }
    }
    return Outcome::Completed;
}

} // namespace lumo
