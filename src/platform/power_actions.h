#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lumo {

enum class PowerRequest {
    PowerOff,    // orderly: programs are asked to close
    Reboot,      // orderly
    LogOff,      // ends the user's own session; its programs are closed without asking
    PowerOffNow, // immediate: programs get no chance to close
    RebootNow,   // immediate
};

// Why the system did not carry a request out.
enum class PowerFailureKind {
    NotAllowed, // refused: access denied, not authorised, the prompt dismissed
    NoService,  // no session and power manager (logind, systemd) or no system bus
    Other,
};

struct PowerFailure {
    PowerFailureKind kind = PowerFailureKind::Other;
    std::string detail; // the system's own words (UTF-8), perhaps English; may be empty
};

// The kind of a D-Bus error, by its name ("org.freedesktop.DBus.Error.AccessDenied").
PowerFailureKind powerFailureKindOf(std::string_view dbusErrorName);

// Told of a request the system refused or failed; never of one it carried out.
using PowerFailed = std::function<void(PowerRequest, const PowerFailure&)>;

// Power requests to the system.
class PowerActions {
public:
    virtual ~PowerActions() = default;

    // Lets the requests that follow ask the desktop's policy service for the
    // user's authorisation. It stays enabled for the life of the process.
    virtual void enableShutdownPrivilege() = 0;
    // Hands the request over and returns at once; a refusal or failure
    // comes later to `onFailure` (which may be empty), from the event loop.
    virtual void request(PowerRequest what, PowerFailed onFailure) = 0;
};

} // namespace lumo
