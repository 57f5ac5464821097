#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/utf.h"
#include "shell/vietnamese_text.h"

namespace lumo {

// The Telex conversion exactly as its rule is written, slow on purpose: two
// passes; each visits j = 2..n (n fixed when the pass starts, positions
// from 1) and replaces text in place, so a merge shortens the text under the
// pass. What a key does to the character before it is read off the VNI
// conversion: the key's VNI digit after that character gives one character
// exactly when the mark applies.
inline std::u16string telexByTheRule(std::u16string text)
{
    // Remembered per character and digit: the fuzzer calls this a lot.
    static std::vector<std::int32_t> known(0x10000 * 10, -1);
    const auto marked = [](char16_t p, char digit) {
        std::int32_t& k = known[p * 10u + static_cast<unsigned>(digit - '0')];
        if (k < 0) {
            const std::u16string out = vniToUnicode(toUtf8(std::u16string(1, p)) + digit);
            k = out.size() == 1 ? out.front() : 0;
        }
        return static_cast<char16_t>(k);
    };
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t n = text.size();
        for (std::size_t j = 2; j <= n; ++j) {
            if (j > text.size())
                break;
            const char16_t p = text[j - 2];
            const char16_t c = text[j - 1];
            char16_t merged = 0;
            switch (c) {
            case u's':
            case u'S': merged = marked(p, '1'); break;
            case u'f':
            case u'F': merged = marked(p, '2'); break;
            case u'r':
            case u'R': merged = marked(p, '3'); break;
            case u'x':
            case u'X': merged = marked(p, '4'); break;
            case u'j':
            case u'J': merged = marked(p, '5'); break;
            case u'a':
            case u'A':
            case u'e':
            case u'E':
            case u'o':
            case u'O':
                if ((p | 0x20) == (c | 0x20))
                    merged = marked(p, '6');
                break;
            case u'w':
            case u'W':
                merged = marked(p, '7');
                if (!merged)
                    merged = marked(p, '8');
                if (!merged)
                    text[j - 1] = c == u'w' ? u'\u01B0' : u'\u01AF';
                break;
            case u'd':
            case u'D':
                if (p == u'd' || p == u'D')
                    merged = marked(p, '9');
                break;
            default: break;
            }
            if (merged)
                text.replace(j - 2, 2, 1, merged);
        }
    }
    return text;
}

} // namespace lumo
