#pragma once

#include <functional>

#include "platform/time_jumps.h"

namespace lumo {

// jump() acts as the system waking from suspend or changing its time zone.
class FakeTimeJumps : public TimeJumps {
public:
    void watch(std::function<void()> jumped) override { m_jumped = std::move(jumped); }

    bool watched() const { return static_cast<bool>(m_jumped); }
    void jump()
    {
        if (m_jumped)
            m_jumped();
    }

private:
    std::function<void()> m_jumped;
};

} // namespace lumo
