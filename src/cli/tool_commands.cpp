/*
 * Gathers every command into one list: the almanac group, then the event group, then sync alone,
 * which is the order the help lists them in.
 */
#include "cli/tool_commands.h"

#include "cli/almanac_commands.h"
#include "cli/event_commands.h"
#include "cli/sync_command.h"

namespace lumo::cli {

std::vector<Command> toolCommands()
{
    std::vector<Command> commands;
    for (const std::span<const Command> group : {almanacCommands(), eventCommands()})
        commands.insert(commands.end(), group.begin(), group.end());
    commands.push_back(syncCommand());
    return commands;
}

} // namespace lumo::cli
