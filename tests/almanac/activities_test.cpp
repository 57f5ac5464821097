#include <gtest/gtest.h>

#include "almanac/activities.h"
#include "almanac/almanac_fixtures.h"
#include "almanac/day_officer.h"

using namespace lumo;

// The advised and forbidden activities of the day officer: 2007-02-17 is an
// Định day, 3 and 4 February 2007 are Bình days (the term day repeats it).
TEST(Activities, ByOfficer)
{
    const Activities a = viec(DateValue::fromYmd(2007, 2, 17));
    EXPECT_EQ(a.advice, "Tie65c Tu2ng , Ky1 ho75p d9o62ng , Ca62u Ta2i Lo65c , Khai mo6n");
    EXPECT_EQ(a.avoid, "Chu74a be65nh , To61 tu5ng , Ca4i co5 , Tranh cha61p");

    const Activities third = viec(DateValue::fromYmd(2007, 2, 3));
    const Activities fourth = viec(DateValue::fromYmd(2007, 2, 4));
    EXPECT_EQ(third.advice, fourth.advice);
    EXPECT_EQ(third.avoid, "Xua61t vo61n , nha65p tra5ch , kie65n ca1o");

    // Kien's row keeps its doubled spaces.
    const DateValue kien = firstDayWhere([](DateValue d) { return Trucdate(d) == "Kie61n"; });
    EXPECT_EQ(viec(kien).advice, "Xua61t ha2nh  , Cu7o71i Ho3i ,  La2m nha2 , Thi cu73");
}
