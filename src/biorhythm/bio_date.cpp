/*
 * Reads a date from three selector texts and turns a birth date and a report date into a biorhythm
 * day count or a Vietnamese refusal. readBioDate is the strict check. Only when it fails does
 * fault() re-read the same texts to name the first bad selector, checking month, then year, then
 * day. bioRequest checks the birth date, then the report date, then their order, and returns the
 * first problem it finds.
 */
#include "biorhythm/bio_date.h"

#include <charconv>

#include "calendar/month_names.h"

namespace lumo {
namespace {

constexpr int kFirstYear = 100; // the date type's years
constexpr int kLastYear = 9999;
constexpr int kLongestMonth = 31;

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // Example: "  12\t" gives "12", and a text of only blanks gives an empty view.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> wholeNumber(std::string_view text)
{
    text = trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading minus for int, so that case is refused here. An empty text, a
    // plus sign, trailing characters or a value beyond int's range also give nothing. Leading
    // zeros parse, so "007" is 7.
    if (text.empty() || text.front() == '-' || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool inRange(std::optional<int> value, int first, int last)
{
    return value && *value >= first && *value <= last;
}

std::string rangeText(int first, int last)
{
    return "từ " + std::to_string(first) + " đến " + std::to_string(last);
}

// The selector that keeps the texts from forming a date, and why.
std::pair<BioField, std::string> fault(const BioDateTexts& texts)
{
    const auto month = wholeNumber(texts.month);
    if (!inRange(month, 1, 12))
        return {BioField::Month, "tháng phải là một số " + rangeText(1, 12)};
    const auto year = wholeNumber(texts.year);
    if (!inRange(year, kFirstYear, kLastYear))
        return {BioField::Year, "năm phải là một số " + rangeText(kFirstYear, kLastYear)};
    // This point is reached only with month and year in range. Since readBioDate failed, the day
    // must be the selector at fault.
    const int length = DaysOfMonth(*month, *year);
    std::string why = "ngày phải là một số " + rangeText(1, length);
    // The month's length is spelled out only for months shorter than 31 days. Month 4, for
    // instance, adds that it has 30 days.
    if (length < kLongestMonth)
        why += " (tháng " + std::to_string(*month) + " năm " + std::to_string(*year) + " có " + std::to_string(length) +
               " ngày)";
    return {BioField::Day, why};
}

// The date is written as unpadded day/month/year.
std::string dateText(CivilDate date)
{
    return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" + std::to_string(date.year);
}

} // namespace

std::optional<CivilDate> readBioDate(std::string_view dayText, std::string_view monthText, std::string_view yearText)
{
    const auto day = wholeNumber(dayText);
    const auto month = wholeNumber(monthText);
    const auto year = wholeNumber(yearText);
    if (!day || !month || !year)
        return std::nullopt;
    // Year and month are range-checked before DaysOfMonth is called with them.
    if (*year < kFirstYear || *year > kLastYear || *month < 1 || *month > 12)
        return std::nullopt;
    if (*day < 1 || *day > DaysOfMonth(*month, *year))
        return std::nullopt;
    return CivilDate{*year, *month, *day};
}

BioRequest bioRequest(const BioDateTexts& birth, const BioDateTexts& report)
{
    const auto birthDate = readBioDate(birth.day, birth.month, birth.year);
    if (!birthDate) {
        const auto [field, why] = fault(birth);
        return {std::nullopt, "Ngày sinh sai: " + why + ".", true, field};
    }
    const auto reportDate = readBioDate(report.day, report.month, report.year);
    if (!reportDate) {
        const auto [field, why] = fault(report);
        return {std::nullopt, "Ngày cần xem sai: " + why + ".", false, field};
    }
    // Serial day numbers make the difference a count of days. Equal dates give 0, which is
    // accepted.
    const int dayCount = serialFromCivil(*reportDate) - serialFromCivil(*birthDate);
    // A birth date after the report date blames no single selector, so field is None. birthWrong
    // still points the user at the birth date.
    if (dayCount < 0)
        return {std::nullopt,
                "Ngày sinh " + dateText(*birthDate) + " muộn hơn ngày cần xem " + dateText(*reportDate) +
                    ": hãy chọn lại một trong hai ngày.",
                true, BioField::None};
    return {dayCount, {}, false, BioField::None};
}

} // namespace lumo
