// lichlumo-cli: the almanac and the family's events on the command line.
// Links no Qt.
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/tool_commands.h"

namespace {

lumo::DateValue today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return lumo::DateValue::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return lumo::cli::runCommandLine(args, {std::cin, std::cout, std::cerr}, today(), lumo::cli::toolCommands());
}
