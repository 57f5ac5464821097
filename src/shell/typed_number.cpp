/*
 * Reads numbers from typed text at three levels of strictness. leadingNumber takes whatever number
 * begins the text, toInteger16 demands that the trimmed text be a single number and rounds it into
 * 16 bits, and wholeNumber accepts signed digit strings only. The first two share parsePrefix,
 * while wholeNumber never goes through a double.
 */
#include "shell/typed_number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace lumo {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text)
{
    const auto begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos)
        return {};
    const auto end = text.find_last_not_of(kBlanks);
    return text.substr(begin, end - begin + 1);
}

// Parses the longest number at the start of `text` (sign, digits, point,
// exponent; no "inf" or "nan"). Returns the characters read, 0 for none.
std::size_t parsePrefix(std::string_view text, double& value)
{
    std::size_t signLength = 0;
    bool negative = false;
    // The sign is read here because from_chars accepts '-' but not '+'.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        signLength = 1;
    }
    const std::string_view body = text.substr(signLength);
    // Requiring a digit, or a point followed by a digit, right after the sign keeps from_chars
    // from reading 'inf', 'nan' or a second sign. '-.5' reads three characters as -0.5, while '.',
    // '+-5' and '.e3' read none.
    const bool startsNumber =
        !body.empty() &&
        (std::isdigit(static_cast<unsigned char>(body.front())) ||
         (body.front() == '.' && body.size() > 1 && std::isdigit(static_cast<unsigned char>(body[1]))));
    if (!startsNumber)
        return 0;
    double magnitude = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), magnitude);
    // An out-of-range value such as '1e999' sets an error and counts as no number.
    if (error != std::errc())
        return 0;
    value = negative ? -magnitude : magnitude;
    return signLength + static_cast<std::size_t>(end - body.data());
}

} // namespace

std::optional<double> leadingNumber(std::string_view text)
{
    const auto begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos)
        return std::nullopt;
    double value = 0;
    if (parsePrefix(text.substr(begin), value) == 0)
        return std::nullopt;
    return value;
}

double leadingValue(std::string_view text)
{
    return leadingNumber(text).value_or(0);
}

long long roundHalfEven(double x)
{
    return static_cast<long long>(std::nearbyint(x)); // the default mode rounds halves to even
}

std::optional<int> toInteger16(std::string_view text)
{
    const std::string_view t = trimmed(text);
    double value = 0;
    if (t.empty() || parsePrefix(t, value) != t.size())
        return std::nullopt;
    // The bound is checked before the conversion to long long, which a value like 1e300 could not
    // fit.
    if (!(std::abs(value) < 1e6))
        return std::nullopt;
    const long long n = roundHalfEven(value);
    // '32767.5' rounds to 32768 and fails, while '-32768.5' rounds to -32768 and passes.
    if (n < INT16_MIN || n > INT16_MAX)
        return std::nullopt;
    return static_cast<int>(n);
}

std::optional<int> wholeNumber(std::string_view text)
{
    const std::string_view t = trimmed(text);
    std::string_view digits = t;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    // At most nine digits keep stoi within int. Leading zeros pass ('007' gives 7), and a lone
    // sign gives nothing.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int magnitude = std::stoi(std::string(digits));
    return t.front() == '-' ? -magnitude : magnitude;
}

} // namespace lumo
