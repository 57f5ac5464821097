/*
 * Gathers the events, ics and good-days commands into one static array, built on the first call
 * and returned as a span.
 */
#include "cli/event_commands.h"

#include "cli/events_command.h"
#include "cli/good_days_command.h"
#include "cli/ics_command.h"

namespace lumo::cli {

std::span<const Command> eventCommands()
{
    static const Command commands[] = {eventsCommand(), icsCommand(), goodDaysCommand()};
    return commands;
}

} // namespace lumo::cli
