#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 and UTF-16, as the text conversions and every reader of outside
// text need them. Nothing here fails: ill-formed input becomes U+FFFD.
namespace lumo {

inline constexpr char32_t kReplacement = 0xFFFD;

// UTF-16 <-> UTF-8. Lone surrogates and ill-formed UTF-8 become U+FFFD
// (one per maximal ill-formed subpart).
std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool isWellFormedUtf8(std::string_view text);

// Precondition: cp < 0x10000. Writes the 1 to 3 bytes of `cp` to `out` and
// returns their count.
constexpr int encodeUtf8(char32_t cp, char* out)
{
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
}

// Precondition: i < s.size(). Decodes the sequence at s[i] and moves i past
// it; an ill-formed sequence gives U+FFFD and i moves past its maximal
// subpart only.
char32_t decodeUtf8(std::string_view s, std::size_t& i);

// Appends `cp` (at most U+10FFFF, no surrogate) as one or two UTF-16 units,
// or as 1 to 4 UTF-8 bytes.
void appendUtf16(std::u16string& out, char32_t cp);
void appendUtf8(std::string& out, char32_t cp);

} // namespace lumo
