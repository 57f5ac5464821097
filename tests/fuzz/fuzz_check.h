#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/utf.h"

namespace lumo::fuzz {

// A property every input must keep; a broken one aborts, which libFuzzer
// reports with the input, and which fails the corpus replay.
inline void check(bool holds, const char* property, std::string_view detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    std::fwrite(detail.data(), 1, detail.size(), stderr);
    std::fputc('\n', stderr);
    std::abort();
}

// Well-formed UTF-8: reading it as UTF-8 and writing it back changes nothing
// (an ill-formed sequence would come back as U+FFFD).
inline bool wellFormedUtf8(std::string_view text)
{
    return toUtf8(fromUtf8(text)) == text;
}

// The input as a sequence of fields: a reader that hands out bytes, texts
// ending at a separator byte, and whole numbers, until the input runs out.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_rest(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return m_rest.empty(); }
    std::uint8_t byte()
    {
        if (m_rest.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return b;
    }
    std::int32_t int32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | byte();
        return static_cast<std::int32_t>(v);
    }
    // The bytes up to the next `separator` (dropped) or the end.
    std::string_view text(char separator = '\n')
    {
        const std::size_t end = m_rest.find(separator);
        const std::string_view t = m_rest.substr(0, end);
        m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
        return t;
    }
    std::string_view rest()
    {
        const std::string_view r = m_rest;
        m_rest = {};
        return r;
    }

private:
    std::string_view m_rest;
};

} // namespace lumo::fuzz
