/*
 * Checks that readBioDate accepts trimmed decimal texts only when they form a real date with a
 * year from 100 to 9999. Also checks that bioRequest either counts the days from the birth date to
 * the report date, or blames one date and, where it can, one of its three fields.
 */
#include <gtest/gtest.h>

#include "biorhythm/bio_date.h"

using namespace lumo;

namespace {

// One parse case. The expected date is empty when the three texts form no date.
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

// birthWrong tells which date is blamed. The field is None when both dates are real but the birth
// date comes after the report date.
struct RequestCase {
    BioDateTexts birth;
    BioDateTexts report;
    std::optional<int> dayCount;
    bool birthWrong;
    BioField field;
};

TEST(BioRequest, CountsTheDaysOrBlamesOneSelectorOfOneDate)
{
    // clang-format off
    const RequestCase cases[] = {
        {{"1", "12", "1987"}, {"1", "12", "1987"}, 0, false, BioField::None},
        {{"1", "12", "1987"}, {"24", "12", "1987"}, 23, false, BioField::None},
        {{"1", "1", "100"}, {"31", "12", "9999"}, 3615899, false, BioField::None},
        {{"2", "12", "1987"}, {"1", "12", "1987"}, std::nullopt, true, BioField::None},
        {{"31", "2", "1987"}, {"1", "12", "1987"}, std::nullopt, true, BioField::Day},
        {{"31", "13", "x"}, {"1", "12", "1987"}, std::nullopt, true, BioField::Month},
        {{"31", "12", "x"}, {"", "", ""}, std::nullopt, true, BioField::Year},
        {{"1", "12", "1987"}, {"", "2", "2024"}, std::nullopt, false, BioField::Day},
        {{"1", "12", "1987"}, {"1", "2", "10000"}, std::nullopt, false, BioField::Year},
    };
    // clang-format on
    for (const RequestCase& c : cases) {
        // In these cases 31/13/x blames the month although the year is bad too. A bad birth year
        // is blamed even when the report texts are empty, so the birth date is judged first.
        const BioRequest r = bioRequest(c.birth, c.report);
        EXPECT_EQ(r.dayCount, c.dayCount) << c.birth.day << "/" << c.birth.month << "/" << c.birth.year;
        EXPECT_EQ(r.refusal.empty(), c.dayCount.has_value());
        EXPECT_EQ(r.birthWrong, c.birthWrong);
        EXPECT_EQ(r.field, c.field);
    }
}

} // namespace
