/*
 * Checks the reminder's text model, its on-screen placement and the article scroll limits.
 * reminderTexts joins a day card's lines with the two activity lines. addFamilyDays fills the
 * today and tomorrow lines from the family's yearly events. popupGeometry places a rectangle of
 * the given size inside the available screen area, and the article scroll helpers keep a position
 * between two fixed ends. Where a rule has several cases the test is a table, and each failing row
 * prints its date or screen width.
 */
#include <gtest/gtest.h>

#include "views/article_scroll.h"
#include "views/reminder_model.h"

using namespace lumo;

namespace {

TEST(Reminder, LinesFromTheCardAndTheActivities)
{
    const DayCardTexts card = hienthilich(DateValue::fromYmd(2007, 2, 17), 2, 2007, 21);
    // The first activity comes back in nelam and the second in kylam, each after a fixed prefix,
    // while the card's two lines come back as thongbao1a and thongbao1b.
    const ReminderTexts t = reminderTexts(card, Activities{"Ta81m", "D9i xa"});
    EXPECT_EQ(t.thongbao1a, "Thu71 Ba3y  nga2y 17 Tha1ng Hai- 2007");
    EXPECT_EQ(t.thongbao1b, "Nga2y 1 Tha1ng 1 A6m Li5ch Na8m  2007-D9inhHo75i");
    EXPECT_EQ(t.nelam, "Ne6n: Ta81m");
    EXPECT_EQ(t.kylam, "Ky5: D9i xa");
}

TEST(Reminder, NamesTheFamilysDaysOfTodayAndTomorrow)
{
    // Every event shares the same kind and trailing fields, so only the yearly date decides
    // whether it matches a day.
    const auto event = [](std::string id, std::string name, YearlyDate date) {
        return Event{std::move(id), std::move(name), EventKind::Other, date, 0, ""};
    };
    EventsFile file;
    // On 17 February 2007 the lunar 1/1 event and the solar 17/2 event fall together, so one line
    // can name two events, listed in the file's order.
    file.events = {event("0000000a", "Giỗ ông nội", {CalendarKind::Lunar, 1, 1, false, {}}),
                   event("0000000b", "Sinh nhật mẹ", {CalendarKind::Solar, 18, 2, false, {}}),
                   event("0000000c", "Ngày cưới", {CalendarKind::Solar, 17, 2, false, {}}),
                   event("0000000d", "Sinh nhật bé", {CalendarKind::Solar, 1, 1, false, {}})};
    // The 23:59 row shows the time of day does not push today forward, the 31 December row shows
    // tomorrow crossing into the next year, and at kLastSerial both lines stay empty.
    const struct {
        DateValue today;
        const char* todayLine;
        const char* tomorrowLine;
    } cases[] = {
        {DateValue::fromYmd(2007, 2, 17), "Hôm nay: Giỗ ông nội, Ngày cưới", "Ngày mai: Sinh nhật mẹ"},
        {DateValue::fromYmdHm(2007, 2, 16, 23, 59), "", "Ngày mai: Giỗ ông nội, Ngày cưới"},
        {DateValue::fromYmd(2007, 2, 18), "Hôm nay: Sinh nhật mẹ", ""},
        {DateValue::fromYmd(2007, 2, 19), "", ""}, // Tết's third day: holidays are not the family's
        {DateValue::fromYmd(2006, 12, 31), "", "Ngày mai: Sinh nhật bé"},
        {DateValue(kLastSerial), "", ""},
    };
    for (const auto& c : cases) {
        ReminderTexts texts = reminderTexts({}, {});
        // The stale text shows that addFamilyDays overwrites the today line rather than appending
        // to it, and clears it when no event falls on the day.
        texts.today = "left from before";
        addFamilyDays(texts, file, c.today);
        EXPECT_EQ(texts.today, c.todayLine) << c.today.isoDate();
        EXPECT_EQ(texts.tomorrow, c.tomorrowLine) << c.today.isoDate();
    }
}

TEST(Reminder, SitsOnTheRightEdgeAQuarterOfItsHeightAboveTheBottom)
{
    // x is the area's right edge minus the width, and y is the area's bottom edge minus the height
    // minus a quarter of the height rounded half to even: 768 - 143 - 36 = 589, while 142 / 4 =
    // 35.5 rounds up to 36 and 138 / 4 = 34.5 rounds down to 34.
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
    // Scrolling up from the start stays at the start, and enough steps down stop at
    // kArticleTopLast. A further step, or a step down from -3470, also gives kArticleTopLast.
    EXPECT_EQ(articleScrollUp(kArticleTopStart), kArticleTopStart);
    int top = kArticleTopStart;
    for (int i = 0; i < 36; ++i)
        top = articleScrollDown(top);
    EXPECT_EQ(top, kArticleTopLast);
    EXPECT_EQ(articleScrollDown(top), kArticleTopLast);
    EXPECT_EQ(articleScrollDown(-3470), kArticleTopLast);
    // Thirty-five steps up from the last position reach -70, and one more lands exactly on
    // kArticleTopStart, with no overshoot.
    for (int i = 0; i < 35; ++i)
        top = articleScrollUp(top);
    EXPECT_EQ(top, -70);
    top = articleScrollUp(top);
    EXPECT_EQ(top, kArticleTopStart);
    EXPECT_EQ(articleScrollUp(top), kArticleTopStart);
}

} // namespace
