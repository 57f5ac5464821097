#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_value.h"

namespace lumo::cli {

// A request the command cannot answer; the message, in Vietnamese, names
// the problem and what is accepted. The tool prints it and ends with 2.
struct CommandError {
    std::string message;
};

// An option a command accepts, with how many words follow it (0: a flag).
struct OptionForm {
    std::string_view name; // "--lunar", "-o"
    int values;
};

// The words of one command: its options and, in order, the rest.
class CommandArgs {
public:
    // Reads `words` against the options the command accepts. A word that
    // looks like an option (starts with '-', other than "-" alone) must be
    // one of them, given once, with all its values ("--year=1985" also
    // works for one value); after "--" every word is positional. "--help"
    // or "-h" anywhere asks for help. Throws CommandError.
    CommandArgs(std::span<const std::string> words, std::span<const OptionForm> options);

    bool wantsHelp() const { return m_help; }
    bool has(std::string_view option) const { return m_options.contains(option); }
    // The option's words, empty when it was not given.
    const std::vector<std::string>& values(std::string_view option) const;
    const std::vector<std::string>& positionals() const { return m_positionals; }

private:
    bool m_help = false;
    std::map<std::string, std::vector<std::string>, std::less<>> m_options;
    std::vector<std::string> m_positionals;
};

// A whole number (wholeNumber of the shell), or a CommandError naming `what`.
int numberArgument(const std::string& text, std::string_view what);

// A date written YYYY-MM-DD, or a CommandError.
DateValue dateArgument(const std::string& text);

} // namespace lumo::cli
