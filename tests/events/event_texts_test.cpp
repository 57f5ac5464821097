/*
 * Checks the wording shared by the editor and the command line: yearly and holiday dates, solar
 * days with their weekday, lunar days with the year's name, days left, and every date problem in
 * both wordings. dateProblem finds a problem and dateProblemText words it, so the last test checks
 * the two together; a valid date gives empty text in each wording.
 */
#include "events/event_texts.h"

#include <gtest/gtest.h>

#include "events/days_left_cases.h"

using namespace lumo;

// The year is added only when the date holds one, and a leap month gets its word right after the
// month number.
TEST(EventTexts, YearlyDates)
{
    EXPECT_EQ(yearlyDateText({CalendarKind::Lunar, 10, 3, false, {}}), "10/3 âm lịch");
    EXPECT_EQ(yearlyDateText({CalendarKind::Lunar, 1, 2, true, 2004}), "1/2 nhuận âm lịch, năm 2004");
    EXPECT_EQ(yearlyDateText({CalendarKind::Solar, 29, 2, false, {}}), "29/2 dương lịch");
}

// Each key is dereferenced at once, so it must name a holiday that holidayOfKey finds.
TEST(EventTexts, HolidayDates)
{
    EXPECT_EQ(holidayDateText(*holidayOfKey("tet-nguyen-dan")), "1/1 âm lịch, 3 ngày");
    EXPECT_EQ(holidayDateText(*holidayOfKey("giao-thua")), "ngày cuối tháng 12 âm lịch");
    EXPECT_EQ(holidayDateText(*holidayOfKey("quoc-khanh")), "2/9 dương lịch");
    EXPECT_EQ(holidayDateText(*holidayOfKey("ram")), "ngày 15 mọi tháng âm lịch, cả tháng nhuận");
    EXPECT_EQ(holidayDateText(*holidayOfKey("thanh-minh")), "ngày tiết Thanh Minh, đầu tháng 4 dương lịch");
}

// Every weekday once, across a month and a year boundary, and the first
// day of the table.
TEST(EventTexts, SolarDaysWithTheirWeekday)
{
    // Sunday is written Chủ Nhật, other days Thứ with a word, and day and month carry no leading
    // zero, as in 2/9/1945.
    const struct {
        int y, m, d;
        const char* text;
    } cases[] = {
        {2026, 12, 13, "Chủ Nhật 13/12/2026"}, {2025, 4, 14, "Thứ Hai 14/4/2025"}, {2024, 12, 31, "Thứ Ba 31/12/2024"},
        {2025, 1, 1, "Thứ Tư 1/1/2025"},       {2024, 2, 29, "Thứ Năm 29/2/2024"}, {1945, 9, 2, "Chủ Nhật 2/9/1945"},
        {2007, 2, 17, "Thứ Bảy 17/2/2007"},    {1900, 1, 31, "Thứ Tư 31/1/1900"},  {2025, 5, 30, "Thứ Sáu 30/5/2025"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(solarDayText(DateValue::fromYmd(c.y, c.m, c.d)), c.text);
}

// Fields run year, month, day, leap, the reverse of YearlyDate's day then month, so {2025, 3, 10,
// false} reads 10/3 Ất Tị.
TEST(EventTexts, LunarDaysWithTheYearsName)
{
    EXPECT_EQ(lunarDayShortText({2025, 3, 10, false}), "10/3 Ất Tị");
    EXPECT_EQ(lunarDayShortText({2004, 2, 1, true}), "1/2 nhuận Giáp Thân");
    EXPECT_EQ(lunarDayShortText({2007, 1, 1, false}), "1/1 Đinh Hợi");
}

// The rows come from days_left_cases.h, which the command line's run also reads, so both show the
// same words.
TEST(EventTexts, DaysLeft)
{
    for (const days_left_cases::DaysLeftCase& c : days_left_cases::kCases)
        EXPECT_EQ(daysLeftText(c.days), c.text) << c.days;
}

// Every problem in both wordings, on the dates that raise it. The command
// line names its options; the editor gets the text after its field's label.
TEST(EventTexts, DateProblems)
{
    const YearlyDate lunar31{CalendarKind::Lunar, 31, 1, false, {}};
    const YearlyDate april31{CalendarKind::Solar, 31, 4, false, {}};
    const YearlyDate month13{CalendarKind::Lunar, 1, 13, false, {}};
    const YearlyDate leapSolar{CalendarKind::Solar, 1, 1, true, {}};
    const YearlyDate lunar1899{CalendarKind::Lunar, 1, 1, false, 1899};
    const YearlyDate solarBeforeTable{CalendarKind::Solar, 15, 1, false, 1900};
    const YearlyDate lunar30{CalendarKind::Lunar, 30, 1, false, 2024};
    const YearlyDate leap30{CalendarKind::Lunar, 30, 2, true, 2023};
    const YearlyDate feb29{CalendarKind::Solar, 29, 2, false, 2023};
    const YearlyDate leap3In2023{CalendarKind::Lunar, 1, 3, true, 2023};
    const YearlyDate leapIn2024{CalendarKind::Lunar, 1, 3, true, 2024};
    // date holds a reference to one of the named dates above, which live until the test ends.
    const struct {
        const YearlyDate& date;
        const char* commandLine;
        const char* editor;
    } cases[] = {
        {lunar31, "ngày âm lịch phải từ 1 đến 30, không phải 31", "ngày âm lịch chỉ từ 1 đến 30, không có ngày 31"},
        {april31, "tháng 4 dương lịch không có ngày 31", "tháng 4 dương lịch không có ngày 31"},
        {month13, "tháng phải từ 1 đến 12, không phải 13", "phải từ 1 đến 12, không phải 13"},
        {leapSolar, "--leap chỉ dùng với --lunar",
         "chỉ lịch âm mới có tháng nhuận; hãy chọn Âm lịch hoặc bỏ chọn Tháng nhuận"},
        {lunar1899, "năm âm lịch 1899 nằm ngoài bảng âm lịch (1900 đến 2199); bỏ --year để nhớ ngày ấy hằng năm",
         "năm 1899 nằm ngoài bảng âm lịch (1900 đến 2199); để trống ô Năm nếu chỉ cần nhớ ngày hằng năm"},
        {solarBeforeTable,
         "ngày 15/1/1900 nằm ngoài bảng âm lịch (31/1/1900 đến năm 2199); bỏ --year để nhớ ngày ấy hằng năm",
         "ngày 15/1/1900 ở trước ngày đầu của bảng âm lịch (31/1/1900); để trống ô Năm nếu chỉ cần nhớ ngày hằng "
         "năm"},
        {lunar30, "tháng 1 năm 2024 âm lịch chỉ có 29 ngày",
         "tháng 1 năm 2024 âm lịch chỉ có 29 ngày, không có ngày 30"},
        {leap30, "tháng 2 nhuận năm 2023 âm lịch chỉ có 29 ngày",
         "tháng 2 nhuận năm 2023 âm lịch chỉ có 29 ngày, không có ngày 30"},
        {feb29, "năm 2023 không có ngày 29/2", "năm 2023 không có ngày 29/2"},
        {leap3In2023, "năm 2023 âm lịch không có tháng 3 nhuận (năm ấy nhuận tháng 2)",
         "năm 2023 âm lịch không có tháng 3 nhuận (năm ấy nhuận tháng 2)"},
        {leapIn2024, "năm 2024 âm lịch không có tháng 3 nhuận (năm ấy không có tháng nhuận)",
         "năm 2024 âm lịch không có tháng 3 nhuận (năm ấy không có tháng nhuận)"},
    };
    // ASSERT_NE stops the case if dateProblem finds nothing, since None words as empty text and
    // both comparisons would then fail less clearly.
    for (const auto& c : cases) {
        const DateProblem problem = dateProblem(c.date);
        ASSERT_NE(problem, DateProblem::None) << c.commandLine;
        EXPECT_EQ(dateProblemText(problem, c.date, DateWording::CommandLine), c.commandLine);
        EXPECT_EQ(dateProblemText(problem, c.date, DateWording::Editor), c.editor);
    }
    // A valid lunar date with a year gives None, and None words as an empty string in both
    // wordings.
    const YearlyDate valid{CalendarKind::Lunar, 10, 3, false, 1985};
    EXPECT_EQ(dateProblemText(dateProblem(valid), valid, DateWording::CommandLine), "");
    EXPECT_EQ(dateProblemText(dateProblem(valid), valid, DateWording::Editor), "");
}
