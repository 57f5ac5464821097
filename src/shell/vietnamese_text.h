#pragma once

#include <string>
#include <string_view>

// Vietnamese text typed in ASCII keyboard conventions, turned into
// precomposed Unicode on the way to the screen. Neither conversion fails:
// characters outside the conventions pass through unchanged.
namespace lumo {

// VNI-typed text ("Nga2y Ha81c d9a5o") to precomposed UTF-16 ("Ngày Hắc đạo").
// A digit marks the character output just before it: 6/7/8 shape a vowel
// (circumflex a e o, horn o u, breve a), 9 bars d/D, 1..5 put acute, grave,
// hook above, tilde or dot below on one of the 24 base vowels. A digit that
// cannot apply stays a digit. Bytes >= 0x80 are read as UTF-8 and copied;
// an ill-formed sequence becomes U+FFFD.
std::u16string vniToUnicode(std::string_view vni);

// The same conversion straight to UTF-8, with one allocation at most.
std::string vniToUtf8(std::string_view vni);

// Converts Telex-typed text ("Tifm ngafy" -> "Tìm ngày") in place and
// returns `text`. Two passes over pairs of adjacent characters; a pair just
// merged into one letter is not paired with its follower until the second
// pass ("aas" -> "ấ", "uow" -> "uơ", "asf" -> "áf"). The first character is
// never a key ("wa" stays "wa").
std::u16string& TelexToUnicode(std::u16string& text);

} // namespace lumo
