#pragma once

#include <vector>

#include "cli/command.h"

namespace lumo::cli {

// Every command of lichlumo-cli, in the order its help lists them.
std::vector<Command> toolCommands();

} // namespace lumo::cli
