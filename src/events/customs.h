#pragma once

#include <optional>
#include <string>

#include "calendar/date_value.h"
#include "events/event.h"
#include "events/yearly_rule.h"

namespace lumo {

// What the family calls one occurrence of an event, by the year of the
// date's own calendar the occurrence belongs to (a lunar year for a lunar
// date). Only an event whose original year Y0 is known has customs:
// - a giỗ's occurrence in Y0 + 1 is the giỗ đầu, in Y0 + 2 the giỗ hết (the
//   end of mourning), later ones are plain; the one in Y0 is the death
//   itself, no anniversary, and is not kept (isKeptIn);
// - a birthday's occurrence in a year Y > Y0 names the age reached that
//   year, Y - Y0, counted as in the West from 0 at birth, in the date's own
//   calendar: a lunar birthday counts lunar years (not the tuổi mụ, which
//   starts at 1).

// "Giỗ ông nội (giỗ đầu)", "Giỗ ông nội (giỗ hết)", "Sinh nhật mẹ (70 tuổi)",
// or the name alone.
std::string occurrenceName(const Event& event, int year);

// False only for a giỗ in the year of the death itself.
bool isKeptIn(const Event& event, int year);

// The first kept occurrence on or after `today`, if the table has one.
std::optional<Occurrence> nextKeptOccurrence(const Event& event, DateValue today);

} // namespace lumo
