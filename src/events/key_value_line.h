#pragma once

#include <string>
#include <string_view>

namespace lumo {

// The "key = value" lines of the program's own text files (the events file,
// the sync's settings).

// Appends "key = value" and a line feed; the value's backslashes, line
// breaks and tabs are escaped, and a blank at either end, which the reader
// trims, as \s.
void appendKeyValueLine(std::string& out, std::string_view key, std::string_view value);

// A line's key and unescaped value, both trimmed, or the problem in
// Vietnamese ("cần dạng KHÓA = GIÁ_TRỊ"); `key` views into the line.
struct KeyValue {
    std::string_view key;
    std::string value;
    std::string_view problem; // empty when read
};
KeyValue keyValueOf(std::string_view line);

// `text` without spaces and tabs at either end.
std::string_view blanksTrimmed(std::string_view text);

} // namespace lumo
