#pragma once

#include <functional>

namespace lumo {

// The moments the local date may change other than by the passing of the
// time a program's timers count: the system wakes from suspend (timers
// stood still meanwhile), or the desktop moves to another time zone.
class TimeJumps {
public:
    virtual ~TimeJumps() = default;

    // From now on runs `jumped` after each such moment, replacing an earlier
    // handler. The system is listened to from the first call on.
    virtual void watch(std::function<void()> jumped) = 0;
};

} // namespace lumo
