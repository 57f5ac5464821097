/*
 * Converts between UTF-8, UTF-16 and code points, turning every ill-formed sequence into
 * kReplacement instead of failing. decodeUtf8 is the one UTF-8 reader: it moves the caller's index
 * past one sequence, and fromUtf8 and isWellFormedUtf8 loop on it. toUtf8 pairs surrogates itself
 * and writes through appendUtf8.
 */
#include "shell/utf.h"

namespace lumo {

char32_t decodeUtf8(std::string_view s, std::size_t& i)
{
    const unsigned lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    unsigned lo = 0x80;
    unsigned hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            lo = 0xA0; // no overlong forms
        if (lead == 0xED)
            hi = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        if (lead == 0xF0)
            lo = 0x90;
        if (lead == 0xF4)
            hi = 0x8F; // nothing above U+10FFFF
    } else {
        // Stray continuation bytes and the leads C0, C1 and F5 or above, which could only start
        // overlong or out-of-range forms, give a replacement for that one byte.
        return kReplacement;
    }
    // A bad or missing continuation byte is not consumed, so it is read again as the start of the
    // next sequence: C3 41 gives a replacement and then 'A'. E2 82 AC builds 2, then 0x82, then
    // 0x20AC.
    for (; extra > 0; --extra) {
        if (i == s.size())
            return kReplacement;
        const unsigned byte = static_cast<unsigned char>(s[i]);
        if (byte < lo || byte > hi)
            return kReplacement;
        cp = (cp << 6) | (byte & 0x3F);
        lo = 0x80;
        hi = 0xBF;
        ++i;
    }
    return cp;
}

void appendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x10000) {
        char bytes[3];
        out.append(bytes, static_cast<std::size_t>(encodeUtf8(cp, bytes)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            const bool pair = cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            // A low surrogate standing first, or a high one with no low after it, becomes a
            // replacement, and the following unit is still read on its own.
            cp = pair ? 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00) : kReplacement;
        }
        appendUtf8(out, cp);
    }
    return out;
}

std::u16string fromUtf8(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        appendUtf16(out, decodeUtf8(text, i));
    return out;
}

bool isWellFormedUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        // A replacement counts as an error only when the bytes consumed are not EF BF BD, so text
        // that really contains that character stays well-formed.
        if (decodeUtf8(text, i) == kReplacement && text.substr(start, i - start) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

} // namespace lumo
