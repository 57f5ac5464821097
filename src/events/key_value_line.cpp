/*
 * Writes and reads escaped "key = value" lines. appendKeyValueLine escapes a value so that
 * keyValueOf, which trims blanks and then unescapes, gives the same value back.
 */
#include "events/key_value_line.h"

#include <optional>

namespace lumo {
namespace {

// Accepts only \\, \n, \t and \s after a backslash; any other character, or a backslash at the
// very end, gives no value.
std::optional<std::string> unescaped(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        if (++i == raw.size())
            return std::nullopt;
        switch (raw[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 's': out += ' '; break;
        default: return std::nullopt;
        }
    }
    return out;
}

} // namespace

void appendKeyValueLine(std::string& out, std::string_view key, std::string_view value)
{
    out += key;
    out += " = ";
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        // Inner blanks stay plain; a value that is a single space is both first and last and
        // becomes \s.
        case ' ': out += (i == 0 || i + 1 == value.size()) ? "\\s" : " "; break;
        default: out += c;
        }
    }
    out += '\n';
}

KeyValue keyValueOf(std::string_view line)
{
    // Splits at the first '=', so a value may contain '=' but a key cannot.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return {{}, {}, "cần dạng KHÓA = GIÁ_TRỊ"};
    // Trimming comes before unescaping, so a \s at either end survives as a blank.
    std::optional<std::string> value = unescaped(blanksTrimmed(line.substr(eq + 1)));
    if (!value)
        return {{}, {}, "sau dấu \\ chỉ có \\, n, t hoặc s"};
    return {blanksTrimmed(line.substr(0, eq)), std::move(*value), {}};
}

std::string_view blanksTrimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace lumo
