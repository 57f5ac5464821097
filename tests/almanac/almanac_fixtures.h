#pragma once

#include <functional>
#include <stdexcept>

#include "calendar/date_value.h"
#include "calendar/lunar.h"
#include "calendar/stem_branch.h"

// The first day from 2000 on that satisfies `pred`: the examples name days
// by their qualities, not by their dates.
inline lumo::DateValue firstDayWhere(const std::function<bool(lumo::DateValue)>& pred)
{
    for (int s = lumo::DateValue::fromYmd(2000, 1, 1).dayNumber();; ++s) {
        const lumo::DateValue d(s);
        if (pred(d))
            return d;
        if (s > lumo::DateValue::fromYmd(2100, 1, 1).dayNumber())
            throw std::logic_error("no such day");
    }
}

// A day of the given lunar month (leap or not) and day branch.
inline lumo::DateValue dayOf(int lunarMonth, int branch, bool leap = false)
{
    return firstDayWhere([=](lumo::DateValue d) {
        const lumo::LunarDate l = lumo::lunar(d);
        return l.month == lunarMonth && l.leap == leap && lumo::dayBranchIndex(d) == branch;
    });
}

// A day of the given stem and branch.
inline lumo::DateValue dayNamed(int stem, int branch)
{
    return firstDayWhere(
        [=](lumo::DateValue d) { return lumo::dayStemIndex(d) == stem && lumo::dayBranchIndex(d) == branch; });
}
