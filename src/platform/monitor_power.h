#pragma once

namespace lumo {

// The display's power state. The display wakes again at the next input.
class MonitorPower {
public:
    virtual ~MonitorPower() = default;

    // Whether this session's display can be put into its power-saving state.
    virtual bool canTurnOff() = 0;
    // Puts the display into its power-saving off state; does nothing where
    // that is not possible.
    virtual void turnOff() = 0;
};

} // namespace lumo
