#include <gtest/gtest.h>

#include "almanac/almanac_fixtures.h"
#include "almanac/directions.h"

using namespace lumo;

namespace {
enum Stem { Giap, At, Binh, Dinh, Mau, Ky, Canh, Tan, Nham, Quy };
enum Branch { Ty, Suu, Dan, Mao, Thin, Ti, Ngo, Mui, Than, Dau, Tuat, Hoi };
} // namespace

// From the traditional table of the directions of the god of joy (hỷ thần)
// and of wealth (tài thần) by day stem, and of the bad direction by day
// branch.
TEST(Directions, Examples)
{
    struct Case {
        int stem, branch;
        const char *good, *bad;
    };
    const Case cases[] = {
        {Giap, Dan, "Hu7o71ng Ta2i Tha62n: Hu7o71ng d9o6ng-Nam", "Hu7o71ng d9o6ng-Ba81c"},
        {Giap, Ty, "Hu7o71ng hy3 tha62n: Hu7o71ng d9o6ng-Ba81c", "Hu7o71ng d9o6ng-Nam"},
        {Giap, Ngo, "Hu7o71ng hy3 tha62n: Hu7o71ng d9o6ng-Ba81c, Hu7o71ng Ta2i Tha62n: Hu7o71ng d9o6ng-Nam", ""},
        {Ky, Ti, "Hu7o71ng hy3 tha62n: Hu7o71ng d9o6ng-Ba81c", "Hu7o71ng Nam"},
        {Tan, Mui, "", "Hu7o71ng Ta6y-Nam"},
        {Nham, Ngo, "Hu7o71ng hy3 tha62n: Hu7o71ng Chi1nh Nam,Hu7o71ng ta2i Tha62n: Hu7o71ng Chi1nh Ta6y",
         "Hu7o71ng Ta6y-Ba81c"},
        {Ky, Dau, "Hu7o71ng Ta2i Tha62n: Hu7o71ng Chi1nh Nam", "Hu7o71ng d9o6ng-Ba81c"},
        {Quy, Ti, "Hu7o71ng hy3 tha62n: Hu7o71ng d9o6ng-Nam,Hu7o71ng ta2i Tha62n: Hu7o71ng Ta6y-Ba81c", ""},
        {Mau, Than, "Hu7o71ng hy3 tha62n:  Hu7o71ng d9o6ng-Nam,Hu7o71ng ta2i Tha62n: Hu7o71ng Chi1nh Ba81c", ""},
    };
    for (const Case& c : cases) {
        const DateValue d = dayNamed(c.stem, c.branch);
        EXPECT_EQ(Huongtot(d), c.good) << c.stem << " " << c.branch;
        EXPECT_EQ(Huongxau(d), c.bad) << c.stem << " " << c.branch;
    }
    EXPECT_EQ(Huongxau(DateValue::fromYmd(2007, 2, 17)), "Hu7o71ng Ta6y-Ba81c");
}

// 44 days of the cycle carry a bad direction; Canh and Nham days keep both
// good directions.
TEST(Directions, OverTheCycle)
{
    int withBad = 0;
    int canhOrNham = 0;
    for (int s = DateValue::fromYmd(2007, 1, 1).dayNumber(), n = 0; n < 60; ++s, ++n) {
        const DateValue d(s);
        withBad += !Huongxau(d).empty();
        if (dayStemIndex(d) == Canh || dayStemIndex(d) == Nham) {
            ++canhOrNham;
            EXPECT_NE(Huongtot(d).find(","), std::string_view::npos) << s;
        }
    }
    EXPECT_EQ(withBad, 44);
    EXPECT_EQ(canhOrNham, 12);
}
