#pragma once

#include "cli/command.h"

namespace lumo::cli {

// lichlumo-cli ics FROM_YEAR TO_YEAR [--holidays] [--monthly] [--events] [--alarm-hour HOUR] [-o FILE]:
// the holidays and events of those years as an iCalendar file.
const Command& icsCommand();

} // namespace lumo::cli
