#pragma once

#include <span>

#include "cli/command.h"

namespace lumo::cli {

// events, ics and good-days: the family's events, their calendar file and
// the good days for an activity.
std::span<const Command> eventCommands();

} // namespace lumo::cli
