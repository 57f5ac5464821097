#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace lumo::cli {

// One JSON object on one line, appended to `out` field by field; the closing
// brace and the newline follow when it goes out of scope. Keys are written
// as given, texts escaped.
class JsonObject {
public:
    explicit JsonObject(std::string& out) : m_out(out) { m_out += '{'; }
    ~JsonObject() { m_out += "}\n"; }
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    void number(std::string_view key, long value)
    {
        this->key(key);
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_out.append(buffer, result.ptr);
    }
    void boolean(std::string_view key, bool value)
    {
        this->key(key);
        m_out += value ? "true" : "false";
    }
    void null(std::string_view key)
    {
        this->key(key);
        m_out += "null";
    }
    void text(std::string_view key, std::string_view value)
    {
        this->key(key);
        m_out += '"';
        // Runs without anything to escape go in whole; almanac texts are such runs.
        std::size_t start = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const char c = value[i];
            if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
                continue;
            m_out.append(value.data() + start, i - start);
            start = i + 1;
            if (c == '"' || c == '\\') {
                m_out += '\\';
                m_out += c;
            } else {
                static constexpr char kHex[] = "0123456789abcdef";
                m_out += "\\u00";
                m_out += kHex[(c >> 4) & 0xF];
                m_out += kHex[c & 0xF];
            }
        }
        m_out.append(value.data() + start, value.size() - start);
        m_out += '"';
    }

private:
    void key(std::string_view name)
    {
        if (!m_first)
            m_out += ',';
        m_first = false;
        m_out += '"';
        m_out += name;
        m_out += "\":";
    }

    std::string& m_out;
    bool m_first = true;
};

} // namespace lumo::cli
