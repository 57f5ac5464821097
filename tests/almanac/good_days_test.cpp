#include "almanac/good_days.h"

#include <gtest/gtest.h>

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

// Over three years, the finder keeps exactly the days whose advised list
// holds the words and whose forbidden list does not.
TEST(GoodDays, AgainstTheLists)
{
    for (const auto& [query, plain] :
         {std::pair{"cuoi hoi", "cuoi hoi"}, std::pair{"Cưới Hỏi", "cuoi hoi"}, std::pair{"don tu", "don tu"},
          std::pair{"ĐƠN TỪ", "don tu"}, std::pair{"  xuat   hanh ", "xuat hanh"}, std::pair{"tai", "tai"}}) {
        const GoodDayFinder finder(query);
        const std::vector<GoodDay> found = finder.find(ymd(2024, 1, 1), ymd(2026, 12, 31));
        std::size_t next = 0;
        for (int s = ymd(2024, 1, 1).dayNumber(); s <= ymd(2026, 12, 31).dayNumber(); ++s) {
            const Activities a = viec(DateValue(s));
            if (!(listHas(a.advice, plain) && !listHas(a.avoid, plain)))
                continue;
            ASSERT_LT(next, found.size()) << query;
            ASSERT_EQ(found[next].day.dayNumber(), s) << query;
            ++next;
        }
        EXPECT_EQ(next, found.size()) << query;
        EXPECT_GT(found.size(), 0u) << query;
    }
}

TEST(GoodDays, Day)
{
    // 17 February 2007, a Định day: "Ký hợp đồng" advised.
    const std::vector<GoodDay> found = GoodDayFinder("ky hop dong").find(ymd(2007, 2, 17), ymd(2007, 2, 17));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(vniToUtf8(found[0].activities.advice), "Tiệc Tùng , Ký hợp đồng , Cầu Tài Lộc , Khai môn");
    EXPECT_EQ(found[0].dayLabel, "Nga2y Ha81c d9a5o");
    EXPECT_EQ(found[0].goodHours, "23h-1h, 1h-3h, 5h-7h, 11h-13h, 15h-17h, 17h-19h.");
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
}
