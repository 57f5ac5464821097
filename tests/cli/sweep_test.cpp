#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "almanac/auspicious.h"
#include "almanac/day_officer.h"
#include "calendar/calendar_error.h"
#include "calendar/lunar.h"
#include "calendar/solar_terms.h"
#include "calendar/stem_branch.h"
#include "cli/day_report.h"
#include "cli/dump_line.h"
#include "views/almanac_view_model.h"

using namespace lumo;

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;

std::uint64_t fnv1a(std::uint64_t hash, std::string_view bytes)
{
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

int officerIndex(std::string_view name)
{
    return static_cast<int>(std::ranges::find(officerNames, name) - officerNames.begin());
}

bool isTermDay(DateValue date)
{
    const CivilDate c = date.civil();
    return STerm(c.year, 2 * (c.month - 1)) == c.day;
}

} // namespace

// The date type's days in slices, each a ctest entry of its own so the
// sweep runs on every core; the table's days are one slice.
struct Slice {
    CivilDate first;
    CivilDate last;
};
constexpr Slice kSlices[] = {
    {{100, 1, 1}, {999, 12, 31}},    {{1000, 1, 1}, {1900, 1, 30}},  {{1900, 1, 31}, {2200, 2, 14}},
    {{2200, 2, 15}, {3499, 12, 31}}, {{3500, 1, 1}, {4799, 12, 31}}, {{4800, 1, 1}, {6099, 12, 31}},
    {{6100, 1, 1}, {7399, 12, 31}},  {{7400, 1, 1}, {8699, 12, 31}}, {{8700, 1, 1}, {9999, 12, 31}},
};
constexpr std::size_t kTableSlice = 2;

class Sweep : public ::testing::TestWithParam<std::size_t> {};

// Every day of the date type through every almanac rule (the dump line calls
// each of them, the almanac view's model too), the day report and the dump
// line. Nothing fails, and the window's almanac and the dump agree. What
// needs the lunar table is refused outside it by one guard, checked on the
// days next to the table and every 61st day beyond. The officer steps by one
// a day and repeats only on a month's first term day, before 1900 as after.
// Over the table's days the dump lines and reports are byte for byte what
// they were before the rules were made total (hashes taken then).
TEST_P(Sweep, EveryDayOfTheDateType)
{
    const Slice& slice = kSlices[GetParam()];
    const int first = serialFromCivil(slice.first);
    const int last = serialFromCivil(slice.last);
    const int tableFirst = serialFromCivil(kSlices[kTableSlice].first);
    const int tableLast = serialFromCivil(kSlices[kTableSlice].last);
    std::uint64_t unicodeHash = kFnvOffset, vniHash = kFnvOffset, reportHash = kFnvOffset;
    int previousOfficer = first > kFirstSerial ? officerIndex(Trucdate(DateValue(first - 1))) : -1;
    std::string line;
    for (int s = first; s <= last; ++s) {
        const DateValue date(s);
        const bool inTable = s >= tableFirst && s <= tableLast;

        const int officer = officerIndex(Trucdate(date));
        ASSERT_LT(officer, 12) << s;
        if (previousOfficer >= 0 && !(officer == previousOfficer && isTermDay(date))) {
            ASSERT_EQ(officer, (previousOfficer + 1) % 12) << date.isoDate();
        }
        previousOfficer = officer;

        // The window's almanac and the command line's dump say the same.
        const AlmanacTexts almanac = hienthi(date);
        ASSERT_EQ(almanac.lunarDate.has_value(), inTable) << s;
        line.clear();
        cli::appendDumpLine(line, date, cli::TextForm::Vni);
        ASSERT_TRUE(line.starts_with("{\"date\":\"" + date.isoDate() + "\",") && line.ends_with("}\n")) << line;
        const auto says = [&](std::string_view key, std::string_view value) {
            return line.find("\"" + std::string(key) + "\":\"" + std::string(value) + "\"") != std::string::npos;
        };
        const auto saysNothing = [&](std::string_view key) {
            return line.find("\"" + std::string(key) + "\":null") != std::string::npos;
        };
        ASSERT_TRUE(says("element", almanac.mn) && says("goodHours", almanac.gt) &&
                    says("goodDirections", almanac.ht) && says("badDirection", almanac.hx) &&
                    says("advice", almanac.nenlam1) && says("avoid", almanac.kylam1) && says("term", almanac.tk))
            << line;
        if (inTable) {
            ASSERT_TRUE(says("dayLabel", almanac.tcngay) && says("badHour", almanac.gx)) << line;
            vniHash = fnv1a(vniHash, line);
        } else {
            ASSERT_TRUE(almanac.tcngay.empty() && saysNothing("dayLabel") && almanac.gx.empty() &&
                        saysNothing("badHour"))
                << line;
        }

        // The text forms differ only in converting the same table texts: the
        // Unicode line outside the table every 61st day.
        const bool sample = s % 61 == 0 || s == tableFirst - 1 || s == tableLast + 1;
        if (inTable || sample) {
            line.clear();
            cli::appendDumpLine(line, date, cli::TextForm::Unicode);
            ASSERT_TRUE(line.ends_with("}\n")) << line;
        }
        if (inTable) {
            unicodeHash = fnv1a(unicodeHash, line);
            reportHash = fnv1a(reportHash, cli::dayReport(date));
        } else if (sample) {
            ASSERT_THROW(cli::dayReport(date), RangeError) << s;
            ASSERT_THROW(ngayhd(date), RangeError) << s;
            ASSERT_THROW(gioxau(date), RangeError) << s;
            ASSERT_THROW(cannam(date), RangeError) << s;
        }
    }
    if (GetParam() == kTableSlice) {
        EXPECT_EQ(unicodeHash, 0x638bba4f9e56dbaeULL);
        EXPECT_EQ(vniHash, 0x410d44ae647a8b38ULL);
        EXPECT_EQ(reportHash, 0xbdd2b54a94f5c641ULL);
    }
}

// The slices cover the date type, each day once.
TEST(SweepSlices, CoverTheDateType)
{
    int next = kFirstSerial;
    for (const Slice& slice : kSlices) {
        EXPECT_EQ(serialFromCivil(slice.first), next);
        next = serialFromCivil(slice.last) + 1;
    }
    EXPECT_EQ(next, kLastSerial + 1);
}

INSTANTIATE_TEST_SUITE_P(Slices, Sweep, ::testing::Range<std::size_t>(0, std::size(kSlices)));
