#include "almanac/good_days.h"

#include <array>
#include <utility>

#include "almanac/auspicious.h"
#include "calendar/lunar.h"
#include "shell/text_fold.h"
#include "shell/vietnamese_text.h"

namespace lumo {

GoodDayFinder::GoodDayFinder(std::string_view text) : m_folded(foldForSearch(text))
{}

bool GoodDayFinder::anyContains(std::string_view vniList) const
{
    const std::string list = vniToUtf8(vniList);
    std::string_view rest = list;
    for (;;) {
        const std::size_t comma = rest.find(',');
        if (foldForSearch(rest.substr(0, comma)).find(m_folded) != std::string::npos)
            return true;
        if (comma == std::string_view::npos)
            return false;
        rest.remove_prefix(comma + 1);
    }
}

bool GoodDayFinder::isGood(const Activities& activities) const
{
    return !isEmpty() && anyContains(activities.advice) && !anyContains(activities.avoid);
}

std::vector<GoodDay> GoodDayFinder::find(DateValue first, DateValue last) const
{
    // Twelve officers, twelve pairs of lists: judge each pair once.
    std::array<std::pair<const char*, bool>, 12> judged{};
    std::size_t judgedCount = 0;
    const auto good = [&](const Activities& activities) {
        for (std::size_t i = 0; i < judgedCount; ++i)
            if (judged[i].first == activities.advice.data())
                return judged[i].second;
        const bool result = isGood(activities);
        if (judgedCount < judged.size())
            judged[judgedCount++] = {activities.advice.data(), result};
        return result;
    };

    // Both ends must have lunar dates, and so every day between them.
    lunar(first);
    lunar(last);
    std::vector<GoodDay> days;
    for (int serial = first.dayNumber(); serial <= last.dayNumber(); ++serial) {
        const DateValue day(serial);
        const Activities activities = viec(day);
        if (good(activities))
            days.push_back({day, activities, ngayhd(day), HDdaily(day)});
    }
    return days;
}

} // namespace lumo
