#pragma once

namespace lumo {

class Clock;
class MemorySource;
class MonitorPower;
class PowerActions;
class ProgramLauncher;
class TonePlayer;

// The desktop services the timed action and the tools reach; the program
// passes the real backends, tests pass fakes. All must outlive the views.
struct ToolServices {
    PowerActions& power;
    MonitorPower& monitor;
    TonePlayer& tone;
    ProgramLauncher& launcher;
    Clock& clock;
    MemorySource& memory;
};

} // namespace lumo
