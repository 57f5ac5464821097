#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

// Runs lichlumo-cli through the shell and collects what it says.
namespace lumo::test {

// The lines of a command's output, without their line feeds.
inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& arg)
{
    std::string q = "'";
    for (const char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// `environment` holds NAME=value words set for this run only.
inline CliRun runCli(const std::vector<std::string>& args, const std::string& input = "",
                     const std::vector<std::string>& environment = {})
{
    // The process id keeps runs of tests side by side (ctest -j, other
    // checkouts) out of each other's files.
    const std::string base = ::testing::TempDir() + "cli_" + std::to_string(getpid());
    const std::string in = base + "_in", out = base + "_out", err = base + "_err";
    std::ofstream(in) << input;
    std::string command = "env ";
    for (const std::string& variable : environment)
        command += shellQuoted(variable) + " ";
    command += LICHLUMO_CLI;
    for (const std::string& a : args)
        command += " " + shellQuoted(a);
    command += " <" + in + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

} // namespace lumo::test
