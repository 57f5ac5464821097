#include <gtest/gtest.h>

#include "calendar/date_span.h"

using namespace lumo;

// Counted by hand: whole years from the earlier date, then whole months from
// that anniversary (a month-end day clamped), then the days left.
TEST(DateSpan, Examples)
{
    struct Case {
        int y1, m1, d1, y2, m2, d2;
        const char* text;
    };
    const Case cases[] = {
        {2007, 1, 31, 2007, 3, 1, "0 Na8m 1 Tha1ng 1 Nga2y"},
        {2000, 3, 15, 2007, 2, 10, "6 Na8m 10 Tha1ng 26 Nga2y"},
        {2006, 1, 10, 2007, 1, 5, "0 Na8m 11 Tha1ng 26 Nga2y"},
        {2008, 2, 29, 2009, 2, 28, "0 Na8m 11 Tha1ng 30 Nga2y"},
        {2008, 2, 29, 2009, 3, 1, "1 Na8m 0 Tha1ng 1 Nga2y"},
        {2007, 5, 5, 2007, 5, 5, "0 Na8m 0 Tha1ng 0 Nga2y"},
        {100, 1, 1, 9999, 12, 31, "9899 Na8m 11 Tha1ng 30 Nga2y"},
    };
    for (const Case& c : cases) {
        const DateValue a = DateValue::fromYmd(c.y1, c.m1, c.d1);
        const DateValue b = DateValue::fromYmd(c.y2, c.m2, c.d2);
        EXPECT_EQ(DateSpanText(a, b), c.text);
        EXPECT_EQ(DateSpanText(b, a), c.text) << "either order";
    }
}
