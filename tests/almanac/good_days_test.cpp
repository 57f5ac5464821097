#include "almanac/good_days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "almanac/auspicious.h"
#include "almanac/day_officer.h"
#include "calendar/calendar_error.h"
#include "shell/vietnamese_text.h"

using namespace lumo;

namespace {

DateValue ymd(int y, int m, int d)
{
    return DateValue::fromYmd(y, m, d);
}

// The rule spelled out again on the day's own lists, in Unicode, folding by
// hand for the letters these lists hold.
bool listHas(std::string_view vniList, std::string_view plainWords)
{
    std::string plain;
    for (std::size_t i = 0; i < vniList.size(); ++i) {
        const char c = vniList[i];
        if (c >= '0' && c <= '9') // VNI marks
            continue;
        plain += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    // One activity at a time, blanks squeezed.
    std::string item;
    for (std::size_t i = 0; i <= plain.size(); ++i) {
        if (i == plain.size() || plain[i] == ',') {
            std::string squeezed;
            for (const char c : item)
                if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' '))
                    squeezed += c;
            while (!squeezed.empty() && squeezed.back() == ' ')
                squeezed.pop_back();
            if (squeezed.find(plainWords) != std::string::npos)
                return true;
            item.clear();
        } else {
            item += plain[i];
        }
    }
    return false;
}

} // namespace

TEST(GoodDays, LunarDayRules)
{
    for (int day = 1; day <= 30; ++day) {
        EXPECT_EQ(isTamNuong(day), day == 3 || day == 7 || day == 13 || day == 18 || day == 22 || day == 27) << day;
        EXPECT_EQ(isNguyetKy(day), day == 5 || day == 14 || day == 23) << day;
    }
    EXPECT_TRUE(isHoangDao("Nga2y Hoa2ng d9a5o"));
    EXPECT_FALSE(isHoangDao("Nga2y Ha81c d9a5o"));
    EXPECT_FALSE(isHoangDao(""));
}

// The activities lunar month 7 does not take, by their folded words.
TEST(GoodDays, SeventhMonthActivities)
{
    for (const auto& [activity, shuns] :
         {std::pair{"cuoi hoi", true}, std::pair{"hon nhan", true}, std::pair{"xay dung", true},
          std::pair{"lam nha", true}, std::pair{"khoi cong", true}, std::pair{"dung kho", true},
          std::pair{"dong tho", true}, std::pair{"nhap trach", true}, std::pair{"chuyen nha", true},
          std::pair{"xuat hanh", false}, std::pair{"khai truong", false}, std::pair{"don nha", false},
          std::pair{"tu tao", false}, std::pair{"sua chua", false}, std::pair{"", false}})
        EXPECT_EQ(shunsSeventhMonth(activity), shuns) << activity;
}

// One fact changed at a time from a good day, and the first rule broken
// wins when several are.
TEST(GoodDays, RefusalOrder)
{
    constexpr std::string_view hoang = "Nga2y Hoa2ng d9a5o", hac = "Nga2y Ha81c d9a5o";
    const LunarDate good{2025, 1, 4, false}, seventh{2025, 7, 4, false}, leapSeventh{2025, 7, 4, true};
    struct Case {
        DayFacts facts;
        Refusal refusal;
    };
    const Case cases[] = {
        {{true, false, true, hoang, good}, Refusal::None},
        {{false, false, false, hoang, good}, Refusal::NotAdvised},
        {{false, true, false, hac, {2025, 7, 3, false}}, Refusal::NotAdvised},
        {{true, true, true, hoang, good}, Refusal::Forbidden},
        {{true, true, true, hac, {2025, 7, 3, false}}, Refusal::Forbidden},
        {{true, false, false, hac, good}, Refusal::NotHoangDao},
        {{true, false, false, "", good}, Refusal::NotHoangDao},
        {{true, false, true, hac, {2025, 7, 3, false}}, Refusal::NotHoangDao},
        {{true, false, false, hoang, {2025, 1, 3, false}}, Refusal::TamNuong},
        {{true, false, true, hoang, {2025, 7, 27, true}}, Refusal::TamNuong},
        {{true, false, false, hoang, {2025, 1, 14, false}}, Refusal::NguyetKy},
        {{true, false, true, hoang, {2025, 7, 23, false}}, Refusal::NguyetKy},
        {{true, false, true, hoang, seventh}, Refusal::SeventhMonth},
        {{true, false, true, hoang, leapSeventh}, Refusal::SeventhMonth},
        {{true, false, false, hoang, seventh}, Refusal::None},
        {{true, false, true, hoang, {2025, 6, 4, true}}, Refusal::None},
        {{true, false, true, hoang, {2025, 8, 30, false}}, Refusal::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusalOf(c.facts), c.refusal)
            << c.facts.advised << c.facts.forbidden << c.facts.shuns7 << ' ' << c.facts.dayLabel << ' '
            << c.facts.lunarDate.day << '/' << c.facts.lunarDate.month;
}

// Over every day of the lunar table, each verdict checked again against the
// almanac's own functions: an offered day breaks no rule, a refused one
// breaks the rule named and none before it, and find keeps exactly the days
// judged good.
TEST(GoodDays, EveryDayOfTheTable)
{
    const int first = ymd(1900, 1, 31).dayNumber(), last = ymd(2200, 2, 14).dayNumber();
    struct Query {
        const char* query;
        const char* plain; // the words the lists are searched for
        bool shuns;        // lunar month 7 refuses it
        bool forbidden;    // some day advises and forbids it
    };
    const Query queries[] = {{"cuoi hoi", "cuoi hoi", true, false},
                             {"xaay duwngj", "xay dung", true, false},
                             {"don tu", "don tu", false, false},
                             {"tai", "tai", false, false},
                             {"tu", "tu", false, true}};
    for (const auto& [query, plain, shuns, forbidden] : queries) {
        const GoodDayFinder finder(query);
        const std::vector<GoodDay> found = finder.find(DateValue(first), DateValue(last));
        std::size_t next = 0;
        std::map<Refusal, int> counts;
        for (int s = first; s <= last; ++s) {
            const DateValue day(s);
            const Activities a = viec(day);
            const LunarDate l = lunar(day);
            const Refusal r = finder.judge(day);
            ++counts[r];
            const bool advised = listHas(a.advice, plain), avoided = listHas(a.avoid, plain);
            const bool hoang = ngayhd(day) == "Nga2y Hoa2ng d9a5o";
            const bool tam = l.day == 3 || l.day == 7 || l.day == 13 || l.day == 18 || l.day == 22 || l.day == 27;
            const bool ky = l.day == 5 || l.day == 14 || l.day == 23;
            const bool seventh = shuns && l.month == 7;
            // The rules in order: each line holds when the day got that far.
            const bool breaks[] = {!advised, avoided, !hoang, tam, ky, seventh};
            const int index = static_cast<int>(r) - 1; // -1 for None
            for (int rule = 0; rule < 6; ++rule) {
                const bool shouldBreak = rule == index;
                if (rule <= index || index < 0) {
                    ASSERT_EQ(breaks[rule], shouldBreak) << query << ' ' << day.isoDate() << " rule " << rule;
                }
            }
            if (r != Refusal::None)
                continue;
            ASSERT_LT(next, found.size()) << query;
            const GoodDay& g = found[next++];
            ASSERT_EQ(g.day.dayNumber(), s) << query;
            EXPECT_EQ(g.lunarDate, l);
            EXPECT_EQ(g.dayLabel, "Nga2y Hoa2ng d9a5o");
            EXPECT_EQ(g.officer, Trucdate(day));
            EXPECT_EQ(g.goodHours, HDdaily(day));
            EXPECT_EQ(g.activities.advice, a.advice);
        }
        EXPECT_EQ(next, found.size()) << query;
        // Every rule refuses some days and lets some through.
        for (const Refusal r :
             {Refusal::None, Refusal::NotAdvised, Refusal::NotHoangDao, Refusal::TamNuong, Refusal::NguyetKy})
            EXPECT_GT(counts[r], 0) << query << ' ' << static_cast<int>(r);
        EXPECT_EQ(counts[Refusal::SeventhMonth] > 0, shuns) << query;
        EXPECT_EQ(counts[Refusal::Forbidden] > 0, forbidden) << query;
    }
}

// What a good day says about itself: 18 January 2025, a Khai day of the
// twelfth lunar month.
TEST(GoodDays, Day)
{
    const std::vector<GoodDay> found = GoodDayFinder("cuoi hoi").find(ymd(2025, 1, 18), ymd(2025, 1, 18));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].lunarDate, (LunarDate{2024, 12, 19, false}));
    EXPECT_EQ(found[0].officer, "Khai");
    EXPECT_EQ(found[0].activity, "Cưới hỏi");
    EXPECT_EQ(vniToUtf8(found[0].activities.advice), "Khỏi công , khai trương , cưới hỏi");
    EXPECT_EQ(found[0].dayLabel, "Nga2y Hoa2ng d9a5o");
    EXPECT_EQ(found[0].goodHours, "1h-3h, 7h-9h, 11h-13h, 13h-15h, 19h-21h, 21h-23h.");
    // 17 February 2007 advises signing contracts, but is Hắc đạo.
    EXPECT_EQ(GoodDayFinder("ky hop dong").judge(ymd(2007, 2, 17)), Refusal::NotHoangDao);
}

// Each advised activity once, with its marks; spellings that fold alike
// ("Cưới Hỏi", "cưới hỏi"; "Khởi công", "Khỏi công") are one.
TEST(GoodDays, KnownActivities)
{
    const std::vector<std::string>& known = knownActivities();
    EXPECT_EQ(known.size(), 30u);
    EXPECT_EQ(known.front(), "Xuất hành");
    EXPECT_EQ(known.back(), "Gặp mặt");
    for (const char* activity : {"Cưới Hỏi", "Khởi công", "Đào lấp đất", "Cầu phúc cầu tài", "Dọn nhà"})
        EXPECT_EQ(std::ranges::count(known, std::string(activity)), 1) << activity;
    // Forbidden only: no day offers them.
    for (const char* activity : {"Động thổ", "Nhập trạch", "An táng"})
        EXPECT_EQ(std::ranges::count(known, std::string(activity)), 0) << activity;
}

// The text as typed, as Telex or as VNI; the first form a known activity
// holds is searched for.
TEST(GoodDays, TypedForms)
{
    struct Case {
        const char* text;
        bool known;
        const char* activity; // on 18 January 2025 (Khai), when found there
    };
    const Case cases[] = {
        {"cuoi hoi", true, "Cưới hỏi"},
        {"Cưới Hỏi", true, "Cưới hỏi"},
        {"cuoiws hoir", true, "Cưới hỏi"},
        {"cuwowis hoir", true, "Cưới hỏi"},
        {"CUOIWS HOIR", true, "Cưới hỏi"},
        {"cu7o71i ho3i", true, "Cưới hỏi"},
        {"khai truwowngf", true, "Khai trương"},
        {"kho73i co6ng", true, "Khỏi công"},
        {"khowir coong", true, "Khỏi công"},
        {"ddaof laaps", true, ""},
        {"tai", true, ""},
        {"bay len troi", false, ""},
        {"dong tho", false, ""},
        {"nhaapj trachj", false, ""},
        {"hoi , lam", false, ""},
    };
    for (const Case& c : cases) {
        const GoodDayFinder finder(c.text);
        EXPECT_EQ(finder.isKnown(), c.known) << c.text;
        const std::vector<GoodDay> found = finder.find(ymd(2025, 1, 18), ymd(2025, 1, 18));
        EXPECT_EQ(found.empty() ? "" : found[0].activity, c.activity) << c.text;
    }
}

// "Cưới hỏi" is advised on some days and forbidden on others; "đơn từ" too.
// A word in both lists of one day, or in neither, never makes a good day.
TEST(GoodDays, ForbiddenWins)
{
    const GoodDayFinder finder("cuoi");
    EXPECT_TRUE(finder.isGood({"Cu7o71i ho3i", "D9a1m ma"}));
    EXPECT_FALSE(finder.isGood({"Cu7o71i ho3i", "cu7o71i ga3"}));
    EXPECT_FALSE(finder.isGood({"Xua61t ha2nh", "D9a1m ma"}));
    EXPECT_FALSE(GoodDayFinder("hoi , lam").isGood({"Cu7o71i Ho3i ,  La2m nha2", ""})); // not across a comma
    EXPECT_TRUE(GoodDayFinder("   ").isEmpty());
    EXPECT_FALSE(GoodDayFinder("").isGood({"Cu7o71i ho3i", ""}));
}

TEST(GoodDays, OutsideTheTable)
{
    EXPECT_THROW(GoodDayFinder("cuoi").find(ymd(1900, 1, 30), ymd(1900, 3, 1)), RangeError);
    EXPECT_THROW(GoodDayFinder("cuoi").find(ymd(2200, 1, 1), ymd(2200, 2, 15)), RangeError);
    EXPECT_NO_THROW(GoodDayFinder("cuoi").find(ymd(1900, 1, 31), ymd(2200, 2, 14)));
    EXPECT_THROW(GoodDayFinder("cuoi").judge(ymd(1900, 1, 30)), RangeError);
    EXPECT_THROW(GoodDayFinder("cuoi").judge(ymd(2200, 2, 15)), RangeError);
}
