#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "calendar/date_value.h"
#include "cli/command.h"

namespace lumo::cli {

struct CommandStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// The help of one command: its summary, its form and its details.
void printCommandHelp(std::ostream& out, const Command& command);

// lichlumo-cli on the words after the program's name; returns the exit
// status: 0; 1 with one Vietnamese line on `err` for a search that found
// nothing; 2 with one such line for a request that cannot be answered; or a
// SyncStatus with one such line for a sync that stopped short. No words: the almanac of `today`. "-h" or
// "--help" alone gives the tool's help, and alone after a command that command's help. Any other word starting with '-'
// (and not a negative number) must be one of the command's flags; after "--" every word is an argument.
// The sync commands reach the server, the password store and the terminal
// through `sync`; without it they refuse.
int runCommandLine(std::span<const std::string> args, const CommandStreams& streams, DateValue today,
                   std::span<const Command> commands, const SyncServices* sync = nullptr);

} // namespace lumo::cli
