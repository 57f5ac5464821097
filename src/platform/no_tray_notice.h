#pragma once

#include <chrono>

namespace lumo {

// At login the program often starts before the panel: the notice that there
// is no notification area waits this long after the start.
inline constexpr std::chrono::milliseconds kNoTrayGrace{10'000};

// When to tell the user that the desktop has no notification area: once,
// at the end of the grace period, and only when no panel came from the
// start until then. A panel that came and went within it (a restart)
// counts as come.
class NoTrayNotice {
public:
    using Time = std::chrono::steady_clock::time_point;

    enum class Step { Wait, Tell, Never };
    struct Verdict {
        Step step;
        std::chrono::milliseconds wait; // until the end of the grace period, for Wait; else 0
        friend bool operator==(const Verdict&, const Verdict&) = default;
    };

    // grace >= 0.
    explicit NoTrayNotice(Time start, std::chrono::milliseconds grace = kNoTrayGrace);

    void panelCame() { m_panelCame = true; }
    // Tell is answered once; after it, and after a panel came, Never. The
    // wait is rounded up, so asking again after it never comes early.
    Verdict check(Time now);

private:
    Time m_end;
    bool m_panelCame = false;
    bool m_told = false;
};

} // namespace lumo
