#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/launch_outcome.h"
#include "tools/alarm_colours.h"

namespace lumo {

// The action of the timed action view (`optShut`, `optAlarm`, `optApp`).
enum class TimedAction { Shut, Alarm, App };

// `shutdownMode`: the power action of the shut-down choice.
enum class ShutdownMode : std::uint8_t { Shutdown = 1, Restart = 2, LogOff = 3 };

// Why Start is refused: a box that can never be due, or no program to run.
enum class StartRefusal { None, Hour, Minute, Program };

inline constexpr int kAlarmToneHz = 400;
inline constexpr int kAlarmToneMs = 100;

// What a tick asks the window to do.
class SchedulerEffects {
public:
    virtual ~SchedulerEffects() = default;

    // Starts the program of the command line in `txtApp`.
    virtual LaunchOutcome startProgram() = 0;
    // The program could not be started, for the reason `outcome` gives;
    // told once per due time, after the timer is off.
    virtual void programFailed(LaunchOutcome outcome) = 0;
    // ShutdownWindows, RestartWindows or LogOffWindows.
    virtual void powerAction(ShutdownMode mode) = 0;
    // The alarm tone, kAlarmToneHz for kAlarmToneMs; must not wait for it.
    virtual void beep() = 0;
};

// The enabled states the scheduler decides: the two timers and two buttons.
struct SchedulerControls {
    bool timer = false;         // `Timer`, the 1 s tick
    bool hilight = false;       // `tmrHilight`, the 0.5 s alarm signal
    bool startEnabled = true;   // `cmdStart`
    bool disableEnabled = true; // `cmdDisable`
    friend bool operator==(const SchedulerControls&, const SchedulerControls&) = default;
};

// The timed action's state table: idle, armed, alarm sounding, program
// started. The window owns the timers and buttons and mirrors controls()
// after each call; it calls tick() every second while controls().timer holds
// and signal() every half second while controls().hilight holds.
class Scheduler {
public:
    const SchedulerControls& controls() const { return m_controls; }
    const BoxColours& messageColours() const { return m_colours; }
    TimedAction action() const { return m_action; }
    ShutdownMode shutdownMode() const { return m_mode; }

    void setAction(TimedAction action) { m_action = action; }
    void setShutdownMode(ShutdownMode mode) { m_mode = mode; }
    // A change of the hour or minute box; the next tick reads the new text.
    void setTimeTexts(std::string hourText, std::string minuteText);

    // Start refuses an hour or a minute box that does not hold a whole
    // number of 0..23 or 0..59 ("07" is 7; "7h", "7.5", "24" and blank are
    // refused) and, with the program chosen, a blank program line.
    StartRefusal startRefusal(std::string_view programLine) const;
    // `cmdStart` and `cmdDisable`; both silence the alarm and give the
    // message box its normal colours back.
    void start();
    void stop();

    // The clock's hour (0..23) and minute (0..59) at the tick.
    void tick(int hour, int minute, SchedulerEffects& effects);
    void signal(SchedulerEffects& effects);

private:
    SchedulerControls m_controls;
    BoxColours m_colours;
    TimedAction m_action = TimedAction::Alarm;
    ShutdownMode m_mode = ShutdownMode::Shutdown;
    std::string m_hourText;
    std::string m_minuteText;
};

} // namespace lumo
