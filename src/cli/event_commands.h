#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumo::cli {

// A command of the tool that reads its own words: events, ics, good-days.
struct WordsCommand {
    std::string_view name;
    std::string_view summary; // one line for the tool's help
    void (*run)(std::span<const std::string> args);
};

std::span<const WordsCommand> eventCommands();

// Runs the command named by argv[1] when it is one of eventCommands():
// its errors as one Vietnamese line on standard error and status 2, else 0.
// Returns nothing for any other command.
std::optional<int> runEventCommand(int argc, char** argv);

} // namespace lumo::cli
