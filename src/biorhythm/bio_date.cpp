#include "biorhythm/bio_date.h"

#include <charconv>

#include "calendar/month_names.h"

namespace lumo {
namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> wholeNumber(std::string_view text)
{
    text = trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<CivilDate> readBioDate(std::string_view dayText, std::string_view monthText, std::string_view yearText)
{
    const auto day = wholeNumber(dayText);
    const auto month = wholeNumber(monthText);
    const auto year = wholeNumber(yearText);
    if (!day || !month || !year)
        return std::nullopt;
    if (*year < 100 || *year > 9999 || *month < 1 || *month > 12)
        return std::nullopt;
    if (*day < 1 || *day > DaysOfMonth(*month, *year))
        return std::nullopt;
    return CivilDate{*year, *month, *day};
}

} // namespace lumo
