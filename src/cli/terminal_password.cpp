#include "cli/terminal_password.h"

#include <csignal>
#include <iostream>

#include <termios.h>
#include <unistd.h>

namespace lumo::cli {
namespace {

termios g_saved{};

// A signal while the echo is off puts the terminal back before the process
// ends as the signal would end it.
void restoreAndRaise(int signal)
{
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

std::optional<std::string> askPasswordOnTerminal(std::string_view prompt)
{
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &g_saved) != 0)
        return std::nullopt;
    std::cerr << prompt << std::flush;
    termios quiet = g_saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    const auto oldInt = std::signal(SIGINT, restoreAndRaise);
    const auto oldTerm = std::signal(SIGTERM, restoreAndRaise);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
    std::signal(SIGINT, oldInt);
    std::signal(SIGTERM, oldTerm);
    std::cerr << '\n';
    if (!read)
        return std::nullopt;
    return line;
}

} // namespace lumo::cli
