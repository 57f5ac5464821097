/*
 * Copies the caption one character at a time and keeps only the first marking ampersand, so
 * "A&&B&c&d" becomes "A&&B&cd".
 */
#include "shell/mnemonic.h"

namespace lumo {

std::string singleMnemonic(std::string_view caption)
{
    std::string result;
    result.reserve(caption.size());
    bool marked = false;
    for (size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        // A final '&' has nothing to mark, so it is copied as plain text.
        if (c != '&' || i + 1 == caption.size()) {
            result += c;
            continue;
        }
        if (caption[i + 1] == '&') {
            result += "&&";
            ++i;
        } else if (!marked) {
            result += c;
            marked = true;
        }
    }
    return result;
}

} // namespace lumo
