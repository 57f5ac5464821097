#include "tools/due_time.h"

#include <cctype>

namespace lumo {

std::optional<double> leadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        sign = text[i++] == '-' ? -1 : 1;

    const auto isDigit = [&](std::size_t k) {
        return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]));
    };
    bool anyDigit = false;
    double value = 0;
    for (; isDigit(i); ++i, anyDigit = true)
        value = value * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; isDigit(i); ++i, scale /= 10, anyDigit = true)
            value += (text[i] - '0') * scale;
    }
    if (!anyDigit)
        return std::nullopt;
    return sign * value;
}

bool isDueTime(std::string_view hourText, std::string_view minuteText, int hour, int minute)
{
    const auto h = leadingNumber(hourText);
    const auto m = leadingNumber(minuteText);
    return h && m && *h == hour && *m == minute;
}

} // namespace lumo
