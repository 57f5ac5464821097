#include "almanac/good_days.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "almanac/auspicious.h"
#include "almanac/day_officer.h"
#include "calendar/stem_branch.h"
#include "shell/text_fold.h"
#include "shell/vietnamese_text.h"

namespace lumo {
namespace {

// A Latin or đ first letter in capitals, as a list of names shows it.
std::string capitalised(std::string_view item)
{
    std::string out(item);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    else if (out.starts_with("\u0111"))
        out.replace(0, 2, "\u0110");
    return out;
}

// The activities of a list in Unicode, without the blanks around them and
// with a capital first letter.
std::vector<std::string> itemsOf(std::string_view vniList)
{
    const std::string list = vniToUtf8(vniList);
    std::vector<std::string> items;
    std::string_view rest = list;
    for (;;) {
        const std::size_t comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        const std::size_t first = item.find_first_not_of(' ');
        if (first != std::string_view::npos)
            items.push_back(capitalised(item.substr(first, item.find_last_not_of(' ') - first + 1)));
        if (comma == std::string_view::npos)
            return items;
        rest.remove_prefix(comma + 1);
    }
}

// knownActivities, folded.
const std::vector<std::string>& knownFolded()
{
    static const std::vector<std::string> folded = [] {
        std::vector<std::string> out;
        for (const std::string& activity : knownActivities())
            out.push_back(foldForSearch(activity));
        return out;
    }();
    return folded;
}

bool holdsKnown(std::string_view folded)
{
    return !folded.empty() && std::ranges::any_of(knownFolded(), [folded](const std::string& activity) {
        return activity.find(folded) != std::string::npos;
    });
}

// Folded Telex as the search sees it once converted: its mark keys carry
// only marks, which the fold drops, so each word loses them wherever they
// were typed ("cuoiws" and "cuwowis" give "cuoi"). The keys: f, j, w, z and
// doubled a, d, e, o anywhere; s, x and r past a word's first letter, but
// not the r of "tr". No Vietnamese word spells these letters so.
std::string telexFolded(std::string_view folded)
{
    std::string out;
    std::size_t wordStart = 0;
    for (const char c : folded) {
        if (c == ' ') {
            out += c;
            wordStart = out.size();
            continue;
        }
        const std::size_t position = out.size() - wordStart;
        const bool doubled = position > 0 && out.back() == c && (c == 'a' || c == 'd' || c == 'e' || c == 'o');
        const bool key =
            c == 'f' || c == 'j' || c == 'w' || c == 'z' ||
            (position > 0 && (c == 's' || c == 'x' || (c == 'r' && !(position == 1 && out.back() == 't'))));
        if (!doubled && !key)
            out += c;
    }
    return out;
}

// The text as typed, as Telex and as VNI, folded: the first that some known
// activity holds, else the text as typed.
std::pair<std::string, bool> searchForm(std::string_view text)
{
    const std::string typed = foldForSearch(text);
    const std::array<std::string, 3> forms = {typed, telexFolded(typed), foldForSearch(vniToUtf8(text))};
    for (const std::string& form : forms)
        if (holdsKnown(form))
            return {form, true};
    return {typed, false};
}

} // namespace

bool shunsSeventhMonth(std::string_view foldedActivity)
{
    static constexpr std::array<std::string_view, 9> kWords = {
        "cuoi hoi", "hon nhan", "xay dung", "lam nha", "khoi cong", "dung kho", "dong tho", "nhap trach", "chuyen nha"};
    return std::ranges::any_of(
        kWords, [foldedActivity](std::string_view w) { return foldedActivity.find(w) != std::string_view::npos; });
}

Refusal refusalOf(const DayFacts& facts)
{
    if (!facts.advised)
        return Refusal::NotAdvised;
    if (facts.forbidden)
        return Refusal::Forbidden;
    if (!isHoangDao(facts.dayLabel))
        return Refusal::NotHoangDao;
    if (isTamNuong(facts.lunarDate.day))
        return Refusal::TamNuong;
    if (isNguyetKy(facts.lunarDate.day))
        return Refusal::NguyetKy;
    if (facts.shuns7 && facts.lunarDate.month == 7)
        return Refusal::SeventhMonth;
    return Refusal::None;
}

const std::vector<std::string>& knownActivities()
{
    static const std::vector<std::string> known = [] {
        // Days in a row meet every officer within twelve days of a month
        // and, at a month's turn, one twice: twenty days meet all twelve.
        std::array<std::string_view, officerNames.size()> advice{};
        const int start = DateValue::fromYmd(2007, 2, 17).dayNumber();
        for (int serial = start; serial < start + 20; ++serial) {
            const DateValue day(serial);
            const auto officer = std::ranges::find(officerNames, Trucdate(day));
            advice.at(static_cast<std::size_t>(officer - officerNames.begin())) = viec(day).advice;
        }
        std::vector<std::string> out, folded;
        for (const std::string_view list : advice)
            for (std::string& item : itemsOf(list))
                if (std::string f = foldForSearch(item); std::ranges::find(folded, f) == folded.end()) {
                    folded.push_back(std::move(f));
                    out.push_back(std::move(item));
                }
        return out;
    }();
    return known;
}

GoodDayFinder::GoodDayFinder(std::string_view text)
{
    std::tie(m_folded, m_known) = searchForm(text);
}

std::string GoodDayFinder::firstHolding(std::string_view vniList) const
{
    if (isEmpty())
        return {};
    for (std::string& item : itemsOf(vniList))
        if (foldForSearch(item).find(m_folded) != std::string::npos)
            return std::move(item);
    return {};
}

bool GoodDayFinder::isGood(const Activities& activities) const
{
    const ListVerdict verdict = verdictOn(activities);
    return verdict.advised && !verdict.forbidden;
}

GoodDayFinder::ListVerdict GoodDayFinder::verdictOn(const Activities& activities) const
{
    ListVerdict verdict;
    verdict.activity = firstHolding(activities.advice);
    verdict.advised = !verdict.activity.empty();
    verdict.forbidden = !firstHolding(activities.avoid).empty();
    verdict.shuns7 = verdict.advised && shunsSeventhMonth(foldForSearch(verdict.activity));
    return verdict;
}

Refusal GoodDayFinder::judge(DateValue day, const ListVerdict& verdict, LunarDate& lunarDate,
                             std::string_view& dayLabel) const
{
    lunarDate = lunar(day);
    if (!verdict.advised || verdict.forbidden)
        return refusalOf({verdict.advised, verdict.forbidden, verdict.shuns7, {}, lunarDate});
    dayLabel = ngayhd(day);
    return refusalOf({verdict.advised, verdict.forbidden, verdict.shuns7, dayLabel, lunarDate});
}

Refusal GoodDayFinder::judge(DateValue day) const
{
    LunarDate lunarDate;
    std::string_view dayLabel;
    return judge(day, verdictOn(viec(day)), lunarDate, dayLabel);
}

std::vector<GoodDay> GoodDayFinder::find(DateValue first, DateValue last) const
{
    // Twelve officers, twelve pairs of lists: judge each pair once.
    std::array<std::pair<const char*, ListVerdict>, 12> judged{};
    std::size_t judgedCount = 0;
    const auto verdictOf = [&](const Activities& activities) -> const ListVerdict& {
        for (std::size_t i = 0; i < judgedCount; ++i)
            if (judged[i].first == activities.advice.data())
                return judged[i].second;
        judged.at(judgedCount) = {activities.advice.data(), verdictOn(activities)};
        return judged[judgedCount++].second;
    };

    // Both ends must have lunar dates, and so every day between them.
    lunar(first);
    lunar(last);
    std::vector<GoodDay> days;
    for (int serial = first.dayNumber(); serial <= last.dayNumber(); ++serial) {
        const DateValue day(serial);
        const Activities activities = viec(day);
        const ListVerdict& verdict = verdictOf(activities);
        if (!verdict.advised || verdict.forbidden)
            continue;
        LunarDate lunarDate;
        std::string_view dayLabel;
        if (judge(day, verdict, lunarDate, dayLabel) == Refusal::None)
            days.push_back({day, lunarDate, activities, dayLabel, Trucdate(day), verdict.activity, HDdaily(day)});
    }
    return days;
}

} // namespace lumo
