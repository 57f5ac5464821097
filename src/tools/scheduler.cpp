#include "tools/scheduler.h"

#include <utility>

#include "tools/due_time.h"

namespace lumo {

void Scheduler::setTimeTexts(std::string hourText, std::string minuteText)
{
    m_hourText = std::move(hourText);
    m_minuteText = std::move(minuteText);
    m_controls.startEnabled = true;
}

void Scheduler::start()
{
    m_controls = {.timer = true, .hilight = false, .startEnabled = false, .disableEnabled = true};
}

void Scheduler::stop()
{
    m_controls = {.timer = false, .hilight = false, .startEnabled = true, .disableEnabled = false};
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
    case TimedAction::App:
        // No program named: try again on the next tick of the minute. Any
        // other failure is passed over like a start.
        if (effects.startProgram() == LaunchOutcome::InvalidArgument)
            return;
        m_controls.timer = false;
        m_controls.disableEnabled = false;
        m_controls.startEnabled = true;
        break;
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
    m_colours = nextAlarmColours(m_colours);
}

} // namespace lumo
