#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumo::cli {

// Asks for a password on the terminal that is standard input: `prompt` on
// standard error, the line read with the echo off (and back on after, also
// when interrupted by Ctrl+C). Nothing when standard input is no terminal
// or gave no line.
std::optional<std::string> askPasswordOnTerminal(std::string_view prompt);

} // namespace lumo::cli
