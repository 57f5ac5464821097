/*
 * Checks the conversion from a solar day of death to the yearly lunar giỗ date and its texts.
 * gioDateOfDeath gives the date, and gioDateText and deathConversionText word it. typedSolarDay
 * reads a typed day, and deathDatePreview chains reading, converting and wording for text as it is
 * typed.
 */
#include "events/death_date.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

// Shortens the many DateValue::fromYmd calls in the case tables below; arguments run year, month,
// day.
DateValue ymd(int y, int m, int d)
{
    return DateValue::fromYmd(y, m, d);
}

} // namespace

// A death's solar day gives the giỗ's lunar date with its lunar year: in a
// leap month, either side of Tết (the lunar year is not the solar one), at
// both ends of the table.
TEST(DeathDate, GioOfTheDayOfDeath)
{
    const struct {
        DateValue day;
        YearlyDate gio;
        const char* text;
    } cases[] = {
        {ymd(2025, 4, 14), {CalendarKind::Lunar, 17, 3, false, 2025}, "tức 17/3 Ất Tị âm lịch"},
        {ymd(2023, 3, 22), {CalendarKind::Lunar, 1, 2, true, 2023}, "tức 1/2 nhuận Quý Mão âm lịch"},
        {ymd(2023, 4, 19), {CalendarKind::Lunar, 29, 2, true, 2023}, "tức 29/2 nhuận Quý Mão âm lịch"},
        {ymd(2023, 4, 20), {CalendarKind::Lunar, 1, 3, false, 2023}, "tức 1/3 Quý Mão âm lịch"},
        {ymd(2025, 1, 28), {CalendarKind::Lunar, 29, 12, false, 2024}, "tức 29/12 Giáp Thìn âm lịch"},
        {ymd(2025, 1, 29), {CalendarKind::Lunar, 1, 1, false, 2025}, "tức 1/1 Ất Tị âm lịch"},
        {ymd(1900, 1, 31), {CalendarKind::Lunar, 1, 1, false, 1900}, "tức 1/1 Canh Tý âm lịch"},
        {ymd(2200, 2, 14), {CalendarKind::Lunar, 30, 12, false, 2199}, "tức 30/12 Kỷ Hợi âm lịch"},
    };
    // ASSERT_TRUE stops the test before the dereference below if a day inside the table gets no
    // giỗ date, with the case's text labelling the failure.
    for (const auto& c : cases) {
        const std::optional<YearlyDate> gio = gioDateOfDeath(c.day);
        ASSERT_TRUE(gio) << c.text;
        EXPECT_EQ(*gio, c.gio) << c.text;
        EXPECT_EQ(gioDateText(*gio), c.text);
    }
    // The days just before the first and just after the last day covered by the cases above fall
    // outside the lunar table and give nullopt.
    EXPECT_EQ(gioDateOfDeath(ymd(1900, 1, 30)), std::nullopt);
    EXPECT_EQ(gioDateOfDeath(ymd(2200, 2, 15)), std::nullopt);
    EXPECT_EQ(deathConversionText(ymd(2025, 4, 14), *gioDateOfDeath(ymd(2025, 4, 14))),
              "Mất ngày 14/4/2025 dương lịch, tức 17/3 Ất Tị âm lịch");
}

TEST(DeathDate, TypedSolarDays)
{
    const struct {
        const char* text;
        std::optional<DateValue> day;
    } cases[] = {
        {"14/4/2025", ymd(2025, 4, 14)},  {" 14/04/2025 ", ymd(2025, 4, 14)},
        {"14.4.2025", ymd(2025, 4, 14)},  {"14-4-2025", ymd(2025, 4, 14)},
        {"2025-04-14", ymd(2025, 4, 14)}, {"29/2/2024", ymd(2024, 2, 29)},
        {"29/2/2025", std::nullopt},      {"31/4/2025", std::nullopt},
        {"0/4/2025", std::nullopt},       {"14/13/2025", std::nullopt},
        {"14/4", std::nullopt},           {"14/4/25", std::nullopt},
        {"14/4/202", std::nullopt},       {"14/4/2025/1", std::nullopt},
        {"14//2025", std::nullopt},       {"14/4/20255", std::nullopt},
        {"a/4/2025", std::nullopt},       {"+1/4/2025", std::nullopt},
        {"14/4-2025", std::nullopt},      {"", std::nullopt},
    };
    // Accepted forms are day, month and a four-digit year with one kind of separator, or year
    // first with dashes; surrounding spaces and leading zeros are allowed, while an impossible
    // day, a short or long year, a sign or mixed separators give nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(typedSolarDay(c.text), c.day) << c.text;
}

TEST(DeathDate, PreviewAsTyped)
{
    // Blank or all-space input shows nothing, a two-digit year is no day and gets a hint, and a
    // real day before the table names the table's range.
    EXPECT_EQ(deathDatePreview(""), "");
    EXPECT_EQ(deathDatePreview("  "), "");
    EXPECT_EQ(deathDatePreview("14/4/2025"), "tức 17/3 Ất Tị âm lịch");
    EXPECT_EQ(deathDatePreview("14/4/20"), "chưa phải một ngày (gõ ngày/tháng/năm, như 14/4/2025)");
    EXPECT_EQ(deathDatePreview("30/1/1900"), "ngoài bảng âm lịch (31/1/1900 đến 14/2/2200)");
}
