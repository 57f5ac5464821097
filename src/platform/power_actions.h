#pragma once

namespace lumo {

enum class PowerRequest {
    PowerOff,    // orderly: programs are asked to close
    Reboot,      // orderly
    LogOff,      // ends the user's own session; its programs are closed without asking
    PowerOffNow, // immediate: programs get no chance to close
    RebootNow,   // immediate
};

// Power requests to the system. Nothing is reported back: a refusal simply
// leaves the machine running, and callers ask again when they want to.
class PowerActions {
public:
    virtual ~PowerActions() = default;

    // Lets the requests that follow ask the desktop's policy service for the
    // user's authorisation. It stays enabled for the life of the process.
    virtual void enableShutdownPrivilege() = 0;
    // Hands the request over and returns at once.
    virtual void request(PowerRequest what) = 0;
};

} // namespace lumo
