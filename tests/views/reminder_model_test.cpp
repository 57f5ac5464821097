#include <gtest/gtest.h>

#include "views/article_scroll.h"
#include "views/reminder_model.h"

using namespace lumo;

namespace {

TEST(Reminder, LinesFromTheCardAndTheActivities)
{
    const DayCardTexts card = hienthilich(DateValue::fromYmd(2007, 2, 17), 2, 2007, 21);
    const ReminderTexts t = reminderTexts(card, Activities{"Ta81m", "D9i xa"});
    EXPECT_EQ(t.thongbao1a, "Thu71 Ba3y  nga2y 17 Tha1ng Hai- 2007");
    EXPECT_EQ(t.thongbao1b, "Nga2y 1 Tha1ng 1 A6m Li5ch Na8m  2007-D9inhHo75i");
    EXPECT_EQ(t.nelam, "Ne6n: Ta81m");
    EXPECT_EQ(t.kylam, "Ky5: D9i xa");
}

TEST(Reminder, SitsOnTheRightEdgeAQuarterOfItsHeightAboveTheBottom)
{
    const struct {
        ScreenRect available;
        int width, height;
        ScreenRect expected;
    } cases[] = {
        {{0, 0, 1024, 768}, 318, 143, {706, 589, 318, 143}}, // 143 / 4 = 35.75 -> 36
        {{0, 0, 1920, 1040}, 318, 143, {1602, 861, 318, 143}},
        {{1920, 24, 1280, 1000}, 318, 143, {2882, 845, 318, 143}}, // a second screen, a top panel
        {{0, 0, 800, 600}, 318, 142, {482, 422, 318, 142}},        // 35.5 -> 36
        {{0, 0, 800, 600}, 318, 138, {482, 428, 318, 138}},        // 34.5 -> 34
    };
    for (const auto& c : cases)
        EXPECT_EQ(popupGeometry(c.available, c.width, c.height), c.expected) << c.available.width;
}

TEST(ArticleScroll, StaysBetweenTheFirstAndTheLastPosition)
{
    EXPECT_EQ(articleScrollUp(kArticleTopStart), kArticleTopStart);
    int top = kArticleTopStart;
    for (int i = 0; i < 36; ++i)
        top = articleScrollDown(top);
    EXPECT_EQ(top, kArticleTopLast);
    EXPECT_EQ(articleScrollDown(top), kArticleTopLast);
    EXPECT_EQ(articleScrollDown(-3470), kArticleTopLast);
    for (int i = 0; i < 35; ++i)
        top = articleScrollUp(top);
    EXPECT_EQ(top, -70);
    top = articleScrollUp(top);
    EXPECT_EQ(top, kArticleTopStart);
    EXPECT_EQ(articleScrollUp(top), kArticleTopStart);
}

} // namespace
