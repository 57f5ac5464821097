/*
 * Keeps the timed action's state: the typed hour and minute, the chosen action and power mode, the
 * control states and the alarm colours. Start is checked by startRefusal, then start and stop set
 * the controls and reset the colours. Each tick compares the clock with the typed time and, when
 * due, raises the alarm, launches the program once, or asks for the power action. signal beeps and
 * steps the colours while the alarm is on.
 */
#include "tools/scheduler.h"

#include <utility>

#include "shell/typed_number.h"
#include "tools/due_time.h"

namespace lumo {

void Scheduler::setTimeTexts(std::string hourText, std::string minuteText)
{
    m_hourText = std::move(hourText);
    m_minuteText = std::move(minuteText);
    // Any edit re-enables Start, even while armed or sounding; the timer flag is left as it is.
    m_controls.startEnabled = true;
}

namespace {

bool wholeNumberIn(std::string_view text, int last)
{
    const auto value = wholeNumber(text);
    // An empty optional fails; "07" reads as 7 and passes for the hour, "24" fails it.
    return value && *value >= 0 && *value <= last;
}

bool isBlank(std::string_view text)
{
    // An empty text also counts as blank, since no character is found.
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

StartRefusal Scheduler::startRefusal(std::string_view programLine) const
{
    // Hour, then minute, then program: only the first failure is reported.
    if (!wholeNumberIn(m_hourText, 23))
        return StartRefusal::Hour;
    if (!wholeNumberIn(m_minuteText, 59))
        return StartRefusal::Minute;
    if (m_action == TimedAction::App && isBlank(programLine))
        return StartRefusal::Program;
    return StartRefusal::None;
}

void Scheduler::start()
{
    m_controls = {.timer = true, .hilight = false, .startEnabled = false, .disableEnabled = true};
    m_colours = {};
}

void Scheduler::stop()
{
    m_controls = {.timer = false, .hilight = false, .startEnabled = true, .disableEnabled = false};
    m_colours = {};
}

void Scheduler::tick(int hour, int minute, SchedulerEffects& effects)
{
    if (!m_controls.timer || !isDueTime(m_hourText, m_minuteText, hour, minute))
        return;
    switch (m_action) {
    case TimedAction::Alarm:
        // The timer stays on: the alarm is due again tomorrow.
        m_controls.hilight = true;
        m_controls.startEnabled = false;
        break;
    case TimedAction::App: {
        // Tried once: a failure is told once, not on every tick of the minute.
        const LaunchOutcome outcome = effects.startProgram();
        m_controls.timer = false;
        m_controls.disableEnabled = false;
        m_controls.startEnabled = true;
        if (outcome != LaunchOutcome::Started)
            effects.programFailed(outcome);
        break;
    }
    case TimedAction::Shut:
        // Asked again every tick of the minute until it takes effect.
        effects.powerAction(m_mode);
        break;
    }
}

void Scheduler::signal(SchedulerEffects& effects)
{
    if (!m_controls.hilight)
        return;
    effects.beep();
    // Each half-second signal moves the message box to the next colour pair.
    m_colours = nextAlarmColours(m_colours);
}

} // namespace lumo
