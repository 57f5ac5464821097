#pragma once

#include <functional>
#include <stdexcept>

#include "calendar/date_value.h"
#include "calendar/lunar.h"
#include "calendar/stem_branch.h"

namespace lumo {

// The first day from 2000 on that satisfies `pred`: the examples name days
// by their qualities, not by their dates.
inline DateValue firstDayWhere(const std::function<bool(DateValue)>& pred)
{
    for (int s = DateValue::fromYmd(2000, 1, 1).dayNumber();; ++s) {
        const DateValue d(s);
        if (pred(d))
            return d;
        if (s > DateValue::fromYmd(2100, 1, 1).dayNumber())
            throw std::logic_error("no such day");
    }
}

// A day of the given lunar month (leap or not) and day branch.
inline DateValue dayOf(int lunarMonth, int branch, bool leap = false)
{
    return firstDayWhere([=](DateValue d) {
        const LunarDate l = lunar(d);
        return l.month == lunarMonth && l.leap == leap && dayBranchIndex(d) == branch;
    });
}

// A day of the given stem and branch.
inline DateValue dayNamed(int stem, int branch)
{
    return firstDayWhere([=](DateValue d) { return dayStemIndex(d) == stem && dayBranchIndex(d) == branch; });
}

} // namespace lumo
