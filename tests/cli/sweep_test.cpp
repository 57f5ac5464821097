#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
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

// The table's output of one solar year, each form hashed on its own so that a
// failure names the year and the form; a diff of `lichlumo-cli dump` (or
// `day`) over that year against a build of the previous commit then names the
// day and the field.
struct YearDigest {
    std::uint64_t vni = kFnvOffset;
    std::uint64_t unicode = kFnvOffset;
    std::uint64_t report = kFnvOffset;
    friend bool operator==(const YearDigest&, const YearDigest&) = default;
};

// tests/cli/sweep_digests.txt: "year vni unicode report", the digests in hex.
// Written, not read, when LICHLUMO_WRITE_SWEEP_DIGESTS names a file: from the
// source folder, with the build in build/, run
//   LICHLUMO_WRITE_SWEEP_DIGESTS=$PWD/tests/cli/sweep_digests.txt build/tests/cli/cli_tests
//   --gtest_filter=Slices/Sweep.EveryDayOfTheDateType/2
// only when the output is meant to change, and say why in the commit.
std::map<int, YearDigest> readDigests(const std::string& path)
{
    std::map<int, YearDigest> digests;
    std::ifstream in(path);
    int year = 0;
    YearDigest d;
    while (in >> std::dec >> year >> std::hex >> d.vni >> d.unicode >> d.report)
        digests[year] = d;
    return digests;
}

void writeDigests(const std::string& path, const std::map<int, YearDigest>& digests)
{
    std::ofstream out(path);
    for (const auto& [year, d] : digests)
        out << std::dec << year << std::hex << ' ' << d.vni << ' ' << d.unicode << ' ' << d.report << '\n';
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
// they were: one digest per year and form, in sweep_digests.txt.
TEST_P(Sweep, EveryDayOfTheDateType)
{
    const Slice& slice = kSlices[GetParam()];
    const int first = serialFromCivil(slice.first);
    const int last = serialFromCivil(slice.last);
    const int tableFirst = serialFromCivil(kSlices[kTableSlice].first);
    const int tableLast = serialFromCivil(kSlices[kTableSlice].last);
    std::map<int, YearDigest> digests;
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
            YearDigest& d = digests[date.year()];
            d.vni = fnv1a(d.vni, line);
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
            YearDigest& d = digests[date.year()];
            d.unicode = fnv1a(d.unicode, line);
            d.report = fnv1a(d.report, cli::dayReport(date));
        } else if (sample) {
            ASSERT_THROW(cli::dayReport(date), RangeError) << s;
            ASSERT_THROW(ngayhd(date), RangeError) << s;
            ASSERT_THROW(gioxau(date), RangeError) << s;
            ASSERT_THROW(cannam(date), RangeError) << s;
        }
    }
    if (GetParam() != kTableSlice)
        return;
    if (const char* path = std::getenv("LICHLUMO_WRITE_SWEEP_DIGESTS")) {
        writeDigests(path, digests);
        return;
    }
    const std::map<int, YearDigest> expected = readDigests(LICHLUMO_SWEEP_DIGESTS);
    ASSERT_EQ(expected.size(), digests.size()) << LICHLUMO_SWEEP_DIGESTS << " lacks years";
    for (const auto& [year, d] : digests) {
        const auto found = expected.find(year);
        ASSERT_NE(found, expected.end()) << "no digest of " << year;
        const YearDigest& e = found->second;
        EXPECT_TRUE(d.vni == e.vni && d.unicode == e.unicode)
            << "the dump lines of " << year << " changed (VNI " << (d.vni == e.vni ? "same" : "differs") << ", Unicode "
            << (d.unicode == e.unicode ? "same" : "differs") << ")";
        EXPECT_EQ(d.report, e.report) << "the day reports of " << year << " changed";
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
