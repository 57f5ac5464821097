#include <gtest/gtest.h>

#include "biorhythm/bio_date.h"

using namespace lumo;

namespace {

struct DateCase {
    const char* day;
    const char* month;
    const char* year;
    std::optional<CivilDate> expected;
};

class ReadBioDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(ReadBioDate, FormsOnlyRealDates)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(readBioDate(c.day, c.month, c.year), c.expected)
        << '"' << c.day << "\" \"" << c.month << "\" \"" << c.year << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBioDate,
    ::testing::Values(
        DateCase{"1", "12", "1987", CivilDate{1987, 12, 1}}, DateCase{"07", "03", "2024", CivilDate{2024, 3, 7}},
        DateCase{" 5 ", "6", " 2001", CivilDate{2001, 6, 5}}, DateCase{"29", "2", "2000", CivilDate{2000, 2, 29}},
        DateCase{"31", "12", "9999", CivilDate{9999, 12, 31}}, DateCase{"1", "1", "100", CivilDate{100, 1, 1}},
        DateCase{"15", "8", "2150", CivilDate{2150, 8, 15}}, // past the list, still a date
        DateCase{"31", "2", "2001", std::nullopt}, DateCase{"29", "2", "1900", std::nullopt},
        DateCase{"31", "4", "2001", std::nullopt}, DateCase{"0", "5", "2001", std::nullopt},
        DateCase{"1", "13", "2001", std::nullopt}, DateCase{"1", "0", "2001", std::nullopt},
        DateCase{"1", "1", "99", std::nullopt}, DateCase{"1", "1", "10000", std::nullopt},
        DateCase{"", "1", "2001", std::nullopt}, DateCase{"1", " ", "2001", std::nullopt},
        DateCase{"a", "1", "2001", std::nullopt}, DateCase{"1", "1", "20o1", std::nullopt},
        DateCase{"1x", "1", "2001", std::nullopt}, DateCase{"-1", "1", "2001", std::nullopt},
        DateCase{"1.5", "1", "2001", std::nullopt}, DateCase{"99999999999", "1", "2001", std::nullopt}));

} // namespace
