/*
 * End-to-end tests of the good-days command, which searches a date range for days suited to an
 * activity and prints each day as a text or JSON line, plus a sentence of refusal counts when none
 * is found. Each test calls runCli directly with no extra environment, since the command does not
 * read the events list. The activity may be typed with or without diacritics, in any case, or as
 * input-method keystrokes, and always gives the same days. Status 0 means days were found, 1 that
 * none were, and 2 a usage error such as an unknown activity or --list mixed with other arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/cli_run.h"

using lumo::test::CliRun;
using lumo::test::lines;
using lumo::test::runCli;

TEST(GoodDaysCli, Day)
{
    // The text line gives date, lunar date, day quality, officer, the matched activity and the
    // good hours.
    CliRun r = runCli({"good-days", "2025-01-18", "2025-01-18", "--for", "cuoi hoi"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2025-01-18  19/12/2024 âm lịch  Ngày Hoàng đạo  Trực Khai  Nên: Cưới hỏi  Giờ tốt: 1h-3h, "
                     "7h-9h, 11h-13h, 13h-15h, 19h-21h, 21h-23h.\n");
    // The JSON carries the day's full advice and avoid texts, while "activity" holds the matched
    // name whatever its typed case.
    r = runCli({"good-days", "2025-01-18", "2025-01-18", "--for", "Cưới Hỏi", "--json"});
    EXPECT_EQ(r.out, "{\"date\":\"2025-01-18\",\"lunar\":\"19/12/2024\",\"advice\":\"Khỏi công , khai trương , cưới "
                     "hỏi\",\"avoid\":\"Động thổ , An táng , xây lò , sửa bếp\",\"ngayhd\":\"Ngày Hoàng "
                     "đạo\",\"hddaily\":\"1h-3h, 7h-9h, 11h-13h, 13h-15h, 19h-21h, 21h-23h.\",\"officer\":\"Khai\","
                     "\"activity\":\"Cưới hỏi\"}\n");
}

// The same days whichever way the activity is typed.
TEST(GoodDaysCli, TypedForms)
{
    // Lines begin with ISO dates, so string order is date order.
    const CliRun plain = runCli({"good-days", "2025-01-01", "2025-12-31", "--for", "cuoi hoi"});
    EXPECT_EQ(plain.status, 0) << plain.err;
    const std::vector<std::string> days = lines(plain.out);
    EXPECT_GT(days.size(), 10u);
    EXPECT_TRUE(std::is_sorted(days.begin(), days.end()));
    for (const std::string& line : days)
        EXPECT_NE(line.find("Ngày Hoàng đạo  Trực "), std::string::npos) << line;
    // Keystroke-encoded and uppercase forms must give exactly the plain output.
    for (const char* typed : {"cuoiws hoir", "cu7o71i ho3i", "CƯỚI HỎI"})
        EXPECT_EQ(runCli({"good-days", "2025-01-01", "2025-12-31", "--for", typed}).out, plain.out) << typed;
}

// "Đơn từ" is advised on Bế days only, and forbidden on Trừ and Thành days.
TEST(GoodDaysCli, JsonLines)
{
    // Every day found for "don tu" shows the same advice start and the Bế officer, as the test
    // comment says.
    const CliRun r = runCli({"good-days", "2025-01-01", "2025-12-31", "--for", "don tu", "--json"});
    const std::vector<std::string> found = lines(r.out);
    EXPECT_GT(found.size(), 5u);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    for (const std::string& line : found) {
        EXPECT_NE(line.find("\"advice\":\"Thi cử , Đơn từ ,"), std::string::npos) << line;
        EXPECT_NE(line.find("\"ngayhd\":\"Ngày Hoàng đạo\""), std::string::npos) << line;
        EXPECT_NE(line.find("\"officer\":\"Bế\",\"activity\":\"Đơn từ\"}"), std::string::npos) << line;
    }
}

// Nothing found is a sentence counting the days each rule refused, and
// status 1; an activity no day advises is a usage error that points at
// --list.
TEST(GoodDaysCli, NothingFoundAndUnknown)
{
    // Lunar month 7 of 2025: no weddings, but a day to set out.
    CliRun r = runCli({"good-days", "2025-08-23", "2025-09-21", "--for", "cuoi hoi"});
    // The range holds 30 days, August 23 to 31 and September 1 to 21, and the counts 21, 5, 1 and
    // 3 add up to those 30.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "lichlumo-cli: Không có ngày nào từ 2025-08-23 đến 2025-09-21 tốt cho việc 'cuoi hoi' (21 ngày "
                     "không nên làm việc ấy, 5 ngày không Hoàng đạo, 1 ngày Tam nương, 3 ngày trong tháng bảy âm "
                     "lịch).\n");
    // The same range holds exactly one day for xuất hành.
    r = runCli({"good-days", "2025-08-23", "2025-09-21", "--for", "xuat hanh"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(lines(r.out).size(), 1u) << r.out;

    // One day refused for each reason.
    for (const auto& [day, text, reason] : {
             // A one-day range gives the message for exactly "1 ngày" and the single reason that
             // refused it.
             std::tuple{"2025-01-01", "cuoi hoi", "không nên làm việc ấy"},
             std::tuple{"2007-02-17", "tu", "kỵ việc ấy"}, // Tiệc tùng advised, Tố tụng forbidden
             std::tuple{"2025-01-03", "cuoi hoi", "không Hoàng đạo"},
             std::tuple{"2025-01-06", "cuoi hoi", "Tam nương"},
             std::tuple{"2025-05-02", "cuoi hoi", "Nguyệt kỵ"},
             std::tuple{"2025-09-11", "cuoi hoi", "trong tháng bảy âm lịch"},
         }) {
        r = runCli({"good-days", day, day, "--for", text});
        EXPECT_EQ(r.status, 1) << day;
        EXPECT_EQ(r.err, "lichlumo-cli: Không có ngày nào từ " + std::string(day) + " đến " + day + " tốt cho việc '" +
                             text + "' (1 ngày " + reason + ").\n");
    }

    // Both texts match no listed activity, so each is a usage error, status 2, pointing at --list.
    for (const char* unknown : {"bay len troi", "dong tho"}) {
        r = runCli({"good-days", "2025-01-01", "2025-01-31", "--for", unknown});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "lichlumo-cli: không có việc '" + std::string(unknown) +
                             "' (xem các việc bằng: lichlumo-cli good-days --list)\n");
    }
}

TEST(GoodDaysCli, List)
{
    // --list prints one activity name per line, 30 in all, each name once.
    CliRun r = runCli({"good-days", "--list"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> activities = lines(r.out);
    EXPECT_EQ(activities.size(), 30u);
    EXPECT_EQ(std::ranges::count(activities, "Cưới Hỏi"), 1);
    EXPECT_EQ(std::ranges::count(activities, "Đơn từ"), 1);
    // Every activity listed finds days of its own over a few years.
    for (const std::string& activity : activities)
        EXPECT_EQ(runCli({"good-days", "2024-01-01", "2026-12-31", "--for", activity}).status, 0) << activity;

    // --list must stand alone, so adding --json or a date range is status 2.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"good-days", "--list", "--json"}, {"good-days", "2025-01-01", "2025-01-31", "--list"}}) {
        r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "lichlumo-cli: --list chỉ dùng một mình sau good-days\n");
    }
}
