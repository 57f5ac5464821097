/*
 * Parses a command's words into options with their value words and positionals, and converts
 * number and date arguments into UsageError on failure. CommandArgs gathers everything in its
 * constructor; the accessors only read the result.
 */
#include "cli/command_args.h"

#include "calendar/calendar_error.h"
#include "shell/typed_number.h"

namespace lumo::cli {
namespace {

// Linear search by exact name; nullptr marks an unknown option, which the constructor reports.
const OptionForm* formOf(std::span<const OptionForm> options, std::string_view name)
{
    for (const OptionForm& form : options)
        if (form.name == name)
            return &form;
    return nullptr;
}

} // namespace

bool isHelpWord(std::string_view word)
{
    return word == "-h" || word == "--help";
}

bool looksLikeOption(std::string_view word)
{
    // "-" alone and words such as "-5" count as positional, so negative numbers never need "--".
    return word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9');
}

CommandArgs::CommandArgs(std::span<const std::string> words, std::span<const OptionForm> options)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // optionsEnded is tested first, so after "--" even "--help" and "--" itself become
        // positionals.
        if (optionsEnded || !looksLikeOption(word)) {
            m_positionals.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (isHelpWord(word)) {
            // The size covers positionals as well: "x --help" is refused, not just a second
            // option.
            if (words.size() != 1)
                throw UsageError{word + " chỉ dùng một mình sau tên lệnh"};
            m_help = true;
            continue;
        }
        const std::size_t equals = word.find('=');
        // With no '=', substr(0, npos) keeps the whole word as the name.
        const std::string_view name = std::string_view(word).substr(0, equals);
        const OptionForm* form = formOf(options, name);
        if (!form)
            throw UsageError{"không có tùy chọn " + quotedWord(name)};
        // The duplicate check must happen before operator[] below, which creates the entry, so a
        // flag with no values is still recorded as given.
        if (m_options.contains(name))
            throw UsageError{"tùy chọn " + quotedWord(name) + " chỉ được cho một lần"};
        std::vector<std::string>& values = m_options[std::string(name)];
        if (equals != std::string::npos) {
            if (form->values != 1)
                throw UsageError{"tùy chọn " + quotedWord(name) + " không nhận giá trị sau '='"};
            // Only a one-value option takes "=": "--year=" stores an empty string, while
            // "--flag=x" on a flag is refused.
            values.push_back(word.substr(equals + 1));
            continue;
        }
        // The next words are taken as values even when they look like options: "-o --x" gives
        // "--x" as the value of -o.
        for (int n = 0; n < form->values; ++n) {
            if (++i == words.size())
                throw UsageError{"tùy chọn " + quotedWord(name) + " cần " + std::to_string(form->values) + " giá trị"};
            values.push_back(words[i]);
        }
    }
}

const std::vector<std::string>& CommandArgs::values(std::string_view option) const
{
    // A static empty vector lets the function return a reference for absent options without
    // storing an entry.
    static const std::vector<std::string> none;
    const auto it = m_options.find(option);
    return it == m_options.end() ? none : it->second;
}

int numberArgument(const std::string& text, std::string_view what)
{
    // Whatever wholeNumber rejects becomes a UsageError that names the argument and quotes the
    // text.
    const std::optional<int> value = wholeNumber(text);
    if (!value)
        throw UsageError{std::string(what) + " phải là một số nguyên, không phải " + quotedWord(text)};
    return *value;
}

DateValue dateArgument(const std::string& text)
{
    try {
        return parseIsoDate(text);
    } catch (const CalendarError&) {
        throw UsageError{"ngày không hợp lệ " + quotedWord(text) + " (dạng YYYY-MM-DD)"};
    }
}

} // namespace lumo::cli
