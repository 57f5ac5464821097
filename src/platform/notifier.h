#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lumo {

enum class NoticeUrgency {
    Normal,
    Critical, // kept on screen until the user acts (an alarm)
};

// One desktop notification. Texts are plain UTF-8; the body may run to
// several lines, one for each of several events.
struct Notice {
    std::string summary;
    std::string body;
    std::string iconName; // a themed icon's name; empty: the program's own
    NoticeUrgency urgency = NoticeUrgency::Normal;
};

// Notices shown by the desktop's notification server, outside the
// program's windows, so they are seen while the program sits in the tray.
class Notifier {
public:
    using Id = std::uint32_t; // 0 is no notice

    virtual ~Notifier() = default;

    // Whether the desktop has a notification server (running or started on
    // demand). Without one, show() does nothing and returns 0.
    virtual bool available() = 0;
    // Hands the notice over and returns at once. `activated`, when given,
    // runs when the user clicks the notice (where the server allows it).
    virtual Id show(const Notice& notice, std::function<void()> activated) = 0;
    // Takes a notice away if it is still shown; 0 and unknown ids do nothing.
    virtual void withdraw(Id id) = 0;
};

} // namespace lumo
