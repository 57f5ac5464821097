#pragma once

#include <string>

#include "almanac/good_days.h"
#include "calendar/date_value.h"
#include "cli/command.h"

namespace lumo::cli {

// The good days of first..last, one a line: text, or JSON objects with
// date, lunar, advice, avoid, ngayhd and hddaily in Unicode.
std::string goodDaysReport(const GoodDayFinder& finder, DateValue first, DateValue last, bool json);

// lichlumo-cli good-days FROM TO --for TEXT [--json]: the good days for an
// activity.
const Command& goodDaysCommand();

} // namespace lumo::cli
