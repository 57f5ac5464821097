#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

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
    const std::string dir = ::testing::TempDir();
    const std::string in = dir + "cli_in", out = dir + "cli_out", err = dir + "cli_err";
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
