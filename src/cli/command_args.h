#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_value.h"
#include "cli/command.h"

namespace lumo::cli {

// "-h" or "--help".
bool isHelpWord(std::string_view word);

// A word that is an option rather than an argument: "-x", "--xyz"; not "-"
// and not a negative number such as "-5".
bool looksLikeOption(std::string_view word);

// An option a command accepts, with how many words follow it (0: a flag).
struct OptionForm {
    std::string_view name; // "--lunar", "-o"
    int values;
};

// The words of one command: its options and, in order, the rest.
class CommandArgs {
public:
    // Reads `words` against the options the command accepts. A word that
    // looks like an option must be one of them, given once, with all its
    // values ("--year=1985" also works for one value); after "--" every word
    // is positional. "--help" or "-h" as the only word asks for help, and
    // anywhere else is refused. Throws UsageError.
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

// A whole number (wholeNumber of the shell), or a UsageError naming `what`.
int numberArgument(const std::string& text, std::string_view what);

// A date written YYYY-MM-DD, or a UsageError.
DateValue dateArgument(const std::string& text);

} // namespace lumo::cli
