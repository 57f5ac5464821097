#pragma once

#include <functional>
#include <map>

namespace lumo {

// The numbered steps of the program's start-up, run in number order. A step
// that throws stops the rest and hands the error to the failure handler; a
// guard step that answers false ends the start-up quietly.
class StartupSequence {
public:
    enum class Outcome { Completed, Stopped, Failed };

    void setStep(int number, std::function<void()> step);
    void setGuard(int number, std::function<bool()> guard);
    void setFailureHandler(std::function<void()> onFailure) { m_onFailure = std::move(onFailure); }
    // Told each step number just before the step runs.
    void setTrace(std::function<void(int)> trace) { m_trace = std::move(trace); }

    Outcome run();

private:
    std::map<int, std::function<bool()>> m_steps;
    std::function<void()> m_onFailure;
    std::function<void(int)> m_trace;
};

} // namespace lumo
