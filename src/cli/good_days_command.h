#pragma once

#include <string>
#include <vector>

#include "almanac/good_days.h"
#include "cli/command.h"

namespace lumo::cli {

// Good days, one a line: text, or JSON objects with date, lunar, advice,
// avoid, ngayhd, hddaily, officer and activity in Unicode.
std::string goodDaysReport(const std::vector<GoodDay>& days, bool json);

// lichlumo-cli good-days FROM TO --for TEXT [--json]: the good days for an
// activity, status 1 when there are none; lichlumo-cli good-days --list:
// the activities it knows.
const Command& goodDaysCommand();

} // namespace lumo::cli
