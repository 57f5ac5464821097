/*
 * Gives the bad and good travel directions of a day from its stem and branch. cycleIndex places
 * the day in the sixty-day cycle, and Huongxau finds the run of that cycle that holds it. Huongtot
 * starts from the stem's full text and may swap it for one half when that half names the direction
 * Huongxau just called bad. All texts are VNI-typed literals returned as views, valid for the
 * whole run.
 */
#include "almanac/directions.h"

#include <array>

#include "calendar/stem_branch.h"

namespace lumo {
namespace {

// Bad direction by the day's place in the sixty-day cycle (0 = Giap Ty):
// runs of five or six days, and none from Quy Ty to Mau Than.
struct CycleRun {
    int first; // [0, 59]
    // Inclusive, and never below first. No run wraps past 59, so the run around Giap Ty is split
    // into two entries with the same direction.
    int last;
    std::string_view direction;
};

constexpr std::array<CycleRun, 9> kBadRuns = {{
    {45, 50, "Hu7o71ng d9o6ng-Ba81c"},
    {51, 55, "Hu7o71ng d9o6ng"},
    {56, 59, "Hu7o71ng d9o6ng-Nam"},
    {0, 1, "Hu7o71ng d9o6ng-Nam"},
    {2, 6, "Hu7o71ng Nam"},
    {7, 12, "Hu7o71ng Ta6y-Nam"},
    {13, 17, "Hu7o71ng Ta6y"},
    {18, 23, "Hu7o71ng Ta6y-Ba81c"},
    {24, 28, "Hu7o71ng Ba81c"},
}};

// One test of Huongtot: when the day's bad direction equals whenBad, result replaces the full
// text.
struct Replacement {
    std::string_view whenBad; // empty: no such test
    std::string_view result;
};

struct GoodRow {
    std::string_view full; // god of joy, god of wealth
    std::array<Replacement, 2> tests;
};

// By day stem; each row's texts are kept exactly, spacing quirks included.
// clang-format off
constexpr std::array<GoodRow, 10> kGoodRows = {{
    {"Hu7o71ng hy3 tha62n: Hu7o71ng d9o6ng-Ba81c, Hu7o71ng Ta2i Tha62n: Hu7o71ng d9o6ng-Nam",
     {{{"Hu7o71ng d9o6ng-Ba81c", "Hu7o71ng Ta2i Tha62n: Hu7o71ng d9o6ng-Nam"}, {"Hu7o71ng d9o6ng-Nam", "Hu7o71ng hy3 tha62n: Hu7o71ng d9o6ng-Ba81c"}}}},  // Gia1p
    {"Hu7o71ng hy3 tha62n: Hu7o71ng Ta6y-Ba81c, Hu7o71ng ta2i Tha62n: Hu7o71ng d9o6ng-Nam",
     {{{"Hu7o71ng d9o6ng-Nam", "Hu7o71ng hy3 tha62n: Hu7o71ng Ta6y-Ba81c"}, {"Hu7o71ng Ta6y-Ba81c", "Hu7o71ng ta2i Tha62n: Hu7o71ng d9o6ng-Nam"}}}},  // A61t
    {"Hu7o71ng hy3 tha62n: Hu7o71ng Ta6y-Nam,Hu7o71ng ta2i Tha62n: Hu7o71ng Chi1nh d9o6ng",
     {{{"Hu7o71ng d9o6ng", "Hu7o71ng hy3 tha62n: Hu7o71ng Ta6y-Nam"}, {"Hu7o71ng Ta6y-Nam", "Hu7o71ng ta2i Tha62n: Hu7o71ng Chi1nh d9o6ng"}}}},  // Bi1nh
    {"Hu7o71ng hy3 tha62n: Hu7o71ng Chi1nh Nam,Hu7o71ng ta2i Tha62n:  Hu7o71ng Chi1nh d9o6ng",
     {{{"Hu7o71ng d9o6ng", "Hu7o71ng hy3 tha62n: Hu7o71ng Chi1nh Nam"}, {"Hu7o71ng Nam", "Hu7o71ng ta2i Tha62n: Hu7o71ng Chi1nh d9o6ng"}}}},  // D9inh
    {"Hu7o71ng hy3 tha62n:  Hu7o71ng d9o6ng-Nam,Hu7o71ng ta2i Tha62n: Hu7o71ng Chi1nh Ba81c",
     {{{"Hu7o71ng d9o6ng-Nam", "Hu7o71ng ta2i Tha62n:  Hu7o71ng Chi1nh Ba81c"}, {"Hu7o71ng Ba81c", "Hu7o71ng hy3 tha62n:  Hu7o71ng d9o6ng-Nam"}}}},  // Ma65u
    {"Hu7o71ng hy3 tha62n: Hu7o71ng d9o6ng-Ba81c, Hu7o71ng Ta2i Tha62n: Hu7o71ng Chi1nh Nam",
     {{{"Hu7o71ng d9o6ng-Ba81c", "Hu7o71ng Ta2i Tha62n: Hu7o71ng Chi1nh Nam"}, {"Hu7o71ng Nam", "Hu7o71ng hy3 tha62n: Hu7o71ng d9o6ng-Ba81c"}}}},  // Ky3
    {"Hu7o71ng hy3 tha62n: Hu7o71ng Ta6y-Ba81c,Hu7o71ng ta2i Tha62n: Hu7o71ng Ta6y-Nam",
     {{{"Hu7o71ng Ta6y-Nam", "Hu7o71ng hy3 tha62n: Hu7o71ng Ta6y-Ba81c"}, {"Hu7o71ng Ta6y-Ba81c", "Hu7o71ng ta2i Tha62n: Hu7o71ng Ta6y-Nam"}}}},  // Canh
    {"Hu7o71ng hy3 tha62n,Hu7o71ng ta2i Tha62n : Hu7o71ng Ta6y-Nam",
     {{{"Hu7o71ng Ta6y-Nam", ""}, {"", ""}}}},  // Ta6n
    {"Hu7o71ng hy3 tha62n: Hu7o71ng Chi1nh Nam,Hu7o71ng ta2i Tha62n: Hu7o71ng Chi1nh Ta6y",
     {{{"Hu7o71ng Nam", "Hu7o71ng ta2i Tha62n: Hu7o71ng Chi1nh Ta6y"}, {"Hu7o71ng Ta6y", "Hu7o71ng hy3 tha62n: Hu7o71ng Chi1nh Nam"}}}},  // Nha6m
    {"Hu7o71ng hy3 tha62n: Hu7o71ng d9o6ng-Nam,Hu7o71ng ta2i Tha62n: Hu7o71ng Ta6y-Ba81c",
     {{{"Hu7o71ng d9o6ng-Nam", "Hu7o71ng ta2i Tha62n: Hu7o71ng Ta6y-Ba81c"}, {"Hu7o71ng Ta6y-Ba81c", "Hu7o71ng hy3 tha62n: Hu7o71ng d9o6ng-Nam"}}}},  // Quy1
}};
// clang-format on

// 0 = Giap Ty .. 59 = Quy Hoi: stem = n mod 10, branch = n mod 12.
int cycleIndex(DateValue date)
{
    const int s = dayStemIndex(date);
    const int b = dayBranchIndex(date);
    // Works because the stem and branch of one day share parity, so 6s - 5b leaves s modulo 10 and
    // b modulo 12. For s = 2, b = 4: 12 - 20 + 60 = 52, which is 2 mod 10 and 4 mod 12. The lowest
    // sum, 0 - 55, plus 60 stays positive.
    return (6 * s - 5 * b + 60) % 60;
}

} // namespace

std::string_view Huongxau(DateValue date)
{
    const int n = cycleIndex(date);
    for (const CycleRun& run : kBadRuns)
        if (n >= run.first && n <= run.last)
            return run.direction;
    // Cycle places 29 to 44 fall in no run and get an empty view.
    return {};
}

std::string_view Huongtot(DateValue date)
{
    const GoodRow& row = kGoodRows[static_cast<std::size_t>(dayStemIndex(date))];
    const std::string_view bad = Huongxau(date);
    std::string_view result = row.full;
    for (const Replacement& test : row.tests)
        if (!test.whenBad.empty() && bad == test.whenBad)
            result = test.result;
    return result;
}

} // namespace lumo
