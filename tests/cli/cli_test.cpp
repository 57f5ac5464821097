/*
 * Runs the built lichlumo-cli through runCli, one process per call, and checks its exit status,
 * standard output and error stream. The tests cover direct answers, the day report with its
 * holiday and event list, dump's JSON lines, batch input read from '-', refusals and help. The
 * event test points XDG_DATA_HOME at a fresh temporary folder, so the program's events file starts
 * absent and is shared only by that test's calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"

namespace {

using lumo::test::CliRun;

// No environment words are passed, so each run inherits the test process's own environment.
CliRun run(const std::vector<std::string>& args, const std::string& input = "")
{
    return lumo::test::runCli(args, input);
}

} // namespace

TEST(Cli, Answers)
{
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // Each row names the whole expected output, trailing line feed included; '(Nh)' after the
    // month is how a leap lunar month prints, and the second span row runs from the first to the
    // last day the date type holds.
    const Case cases[] = {
        {{"lunar2solar", "30", "5", "1914"}, "1914-07-22 30/5(Nh)/1914\n"},
        {{"lunar2solar", "1", "1", "2007"}, "2007-02-17 1/1/2007\n"},
        {{"span", "2007-02-10", "2000-03-15"}, "6 Năm 10 Tháng 26 Ngày\n"},
        {{"span", "0100-01-01", "9999-12-31"}, "9899 Năm 11 Tháng 30 Ngày\n"},
        {{"telex", "Chuwowng trifnh ddax dduwowjc kisch hoajt roofi!"}, "Chương trình đã được kích hoạt rồi!\n"},
        {{"vni", "Nga2y Ha81c d9a5o"}, "Ngày Hắc đạo\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        // A success must exit 0 and leave the error stream empty; the command word is printed to
        // tell failing rows apart.
        EXPECT_EQ(r.status, 0) << c.args[0];
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST(Cli, DayReport)
{
    const CliRun r = run({"day", "2007-02-17"});
    ASSERT_EQ(r.status, 0);
    // Each line is only searched for in the output, so the report's order and its other lines are
    // not checked.
    for (const char* line :
         {"Dương lịch:   Thứ Bảy, 17/02/2007\n", "Âm lịch:      Ngày 1 tháng 1 năm 2007\n", "Năm:          Đinh Hợi\n",
          "Ngày:         Nhâm Ngọ\n", "Nên làm:      Tiệc Tùng , Ký hợp đồng , Cầu Tài Lộc , Khai môn\n",
          "Hướng đi xấu: Hướng Tây-Bắc\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    // A day in a leap lunar month shows '(Nh)' after the month number in the report too.
    EXPECT_NE(run({"day", "2004-03-21"}).out.find("tháng 2(Nh) năm 2004"), std::string::npos);
    EXPECT_EQ(run({}).status, 0);
}

// After the almanac, `day` lists the day's holidays and family events as
// `events` and `events holidays` write them.
TEST(Cli, DayListsTheHolidaysAndFamilyDays)
{
    lumo::test::TempFolder home;
    const std::vector<std::string> env = {"XDG_DATA_HOME=" + home.path()};
    const auto day = [&](const std::string& date) { return lumo::test::runCli({"day", date}, "", env); };
    // tail keeps the output from the second line feed of the first blank line, so it starts with a
    // line feed when a list follows; without a blank line find gives npos, npos + 1 wraps to 0,
    // and tail returns the whole output.
    const auto tail = [](const std::string& out) { return out.substr(out.find("\n\n") + 1); };
    const std::string kTet = "tet-nguyen-dan  Tết Nguyên Đán  (1/1 âm lịch, 3 ngày)\n";

    CliRun r = day("2007-02-17");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(tail(r.out), "\n" + kTet) << "no file yet: the holidays on by default";
    r = day("2007-02-21");
    EXPECT_EQ(r.out.find("\n\n"), std::string::npos) << "a day without any: the almanac alone\n" << r.out;

    const auto cli = [&](const std::vector<std::string>& args) {
        const CliRun added = lumo::test::runCli(args, "", env);
        EXPECT_EQ(added.status, 0) << added.err;
        // Only the first output line is kept: for `events add` it is the word the day listing
        // later prints before the event's name, so kEvents is built from it.
        return added.out.substr(0, added.out.find('\n'));
    };
    const std::string gio =
        cli({"events", "add", "Giỗ ông nội", "--lunar", "1", "1", "--kind", "gio", "--remind", "3"});
    const std::string birthday = cli({"events", "add", "Sinh nhật mẹ", "--solar", "17", "2", "--kind", "sinh-nhat"});
    const std::string other = cli({"events", "add", "Ngày cưới", "--solar", "18", "2"});
    // Switches the monthly 'ram' holiday on; the 2007-03-03 check expects it listed after the
    // yearly holiday of the same day.
    cli({"events", "holidays", "ram", "on"});
    const std::string kEvents = gio + "  Giỗ ông nội  (Ngày giỗ, 1/1 âm lịch, nhắc trước 3 ngày)\n" + birthday +
                                "  Sinh nhật mẹ  (Sinh nhật, 17/2 dương lịch)\n";
    EXPECT_EQ(tail(day("2007-02-17").out), "\n" + kTet + kEvents) << "holidays first, then the events in list order";
    EXPECT_EQ(tail(day("2007-03-03").out), "\nram-thang-gieng  Rằm tháng Giêng  (15/1 âm lịch)\n"
                                           "ram  Rằm tháng Giêng  (ngày 15 mọi tháng âm lịch, cả tháng nhuận)\n")
        << "rằm switched on, mùng một not";
    cli({"events", "holidays", "tet-nguyen-dan", "off"});
    EXPECT_EQ(tail(day("2007-02-17").out), "\n" + kEvents);

    // A wrong entry: the good ones are listed, the fault told, status 3.
    std::ofstream(home.path() + "/lichlumo/events.txt", std::ios::app) << "[event zzz]\n";
    // The appended '[event zzz]' section is not a valid entry: the day still lists the good event
    // for 18/2, names the bad section on the error stream and exits 3.
    r = day("2007-02-18");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(tail(r.out), "\n" + other + "  Ngày cưới  (Ngày dương lịch hằng năm, 18/2 dương lịch)\n");
    EXPECT_NE(r.err.find("[event zzz]"), std::string::npos) << r.err;

    // Empty XDG_DATA_HOME and HOME leave the program no folder for events, and it still succeeds
    // with no list after the almanac.
    r = lumo::test::runCli({"day", "2007-02-17"}, "", {"XDG_DATA_HOME=", "HOME="});
    EXPECT_EQ(r.status, 0) << "without a home, the almanac alone";
    EXPECT_EQ(r.out.find("\n\n"), std::string::npos) << r.out;
}

TEST(Cli, DumpLines)
{
    // The range starts one day before the lunar table: that day's lunar and almanac fields are
    // null, while its day stem, branch and weekday are still filled; serials 31 and 32 are one day
    // apart.
    const CliRun r = run({"dump", "1900-01-30", "1900-01-31"});
    ASSERT_EQ(r.status, 0);
    const std::string first = r.out.substr(0, r.out.find('\n') + 1);
    const std::string second = r.out.substr(first.size());
    // rfind with start 0 can only match at position 0, so comparing its result to 0 is a
    // starts-with test.
    EXPECT_EQ(first.rfind("{\"date\":\"1900-01-30\",\"serial\":31,\"lunarDay\":null,\"lunarMonth\":null,"
                          "\"lunarYear\":null,\"leap\":null,\"lunarText\":null,\"yearStem\":null,\"yearBranch\":null,"
                          "\"dayStem\":\"Quý\",\"dayBranch\":\"Mão\",\"weekday\":3,\"term\":\"\",",
                          0),
              0u)
        << first;
    EXPECT_NE(first.find("\"dayLabel\":null,"), std::string::npos);
    EXPECT_NE(first.find("\"badHour\":null,"), std::string::npos);
    EXPECT_EQ(second.rfind("{\"date\":\"1900-01-31\",\"serial\":32,\"lunarDay\":1,\"lunarMonth\":1,\"lunarYear\":1900,"
                           "\"leap\":false,\"lunarText\":\"1/1/1900\",\"yearStem\":\"Canh\",\"yearBranch\":\"Tý\",",
                           0),
              0u)
        << second;

    // --raw keeps the texts in the digit-marked spelling the vni command converts (compare 'Quý'
    // above, without it), and the whole line, field order included, is compared exactly.
    const CliRun raw = run({"dump", "2007-02-17", "2007-02-17", "--raw"});
    EXPECT_EQ(raw.out,
              "{\"date\":\"2007-02-17\",\"serial\":39130,\"lunarDay\":1,\"lunarMonth\":1,\"lunarYear\":2007,"
              "\"leap\":false,\"lunarText\":\"1/1/2007\",\"yearStem\":\"D9inh\",\"yearBranch\":\"Ho75i\","
              "\"dayStem\":\"Nha6m\",\"dayBranch\":\"Ngo5\",\"weekday\":7,\"term\":\"\",\"officer\":\"D9i5nh\","
              "\"element\":\"Mo65c\",\"dayLabel\":\"Nga2y Ha81c d9a5o\","
              "\"goodHours\":\"23h-1h, 1h-3h, 5h-7h, 11h-13h, 15h-17h, 17h-19h.\",\"badHour\":\"Kho6ng co1\","
              "\"goodDirections\":\"Hu7o71ng hy3 tha62n: Hu7o71ng Chi1nh Nam,Hu7o71ng ta2i Tha62n: Hu7o71ng Chi1nh "
              "Ta6y\",\"badDirection\":\"Hu7o71ng Ta6y-Ba81c\","
              "\"advice\":\"Tie65c Tu2ng , Ky1 ho75p d9o62ng , Ca62u Ta2i Lo65c , Khai mo6n\","
              "\"avoid\":\"Chu74a be65nh , To61 tu5ng , Ca4i co5 , Tranh cha61p\"}\n");
}

TEST(Cli, BatchAnswersEveryLine)
{
    // Each input line gets exactly one output line, and a bad line gets an 'error: ' line without
    // stopping the batch or changing the status: a nonexistent day, a missing year and a
    // non-number sit between two good lines.
    CliRun r = run({"lunar2solar", "-"}, "1 1 2007\n31 1 2007\n1 1\nx 1 2007\n30 12 2199\n");
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::vector<std::string> got;
    for (std::string l; std::getline(lines, l);)
        got.push_back(l);
    ASSERT_EQ(got.size(), 5u) << r.out;
    EXPECT_EQ(got[0], "2007-02-17 1/1/2007");
    EXPECT_EQ(got[1].rfind("error: ", 0), 0u);
    EXPECT_EQ(got[2].rfind("error: ", 0), 0u);
    EXPECT_EQ(got[3].rfind("error: ", 0), 0u);
    EXPECT_EQ(got[4], "2200-02-14 30/12/2199");

    r = run({"span", "-"}, "2007-01-31 2007-03-01\n2007-02-30 2007-03-01\n");
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "0 Năm 1 Tháng 1 Ngày");
    EXPECT_EQ(r.out.substr(r.out.find('\n') + 1, 7), "error: ");

    // A blank input line comes back as a blank output line.
    EXPECT_EQ(run({"telex", "-"}, "Tifm ngafy\n\nddaay\n").out, "Tìm ngày\n\nđây\n");
    EXPECT_EQ(run({"vni", "-"}, "Ti5 9h-11h\n").out, "Tị 9h-11h\n");
}

TEST(Cli, BadInputIsRefused)
{
    // Wrong date forms, dates outside the lunar table, wrong argument counts, a backward dump
    // range and an unknown command must all be refused the same way.
    const std::vector<std::vector<std::string>> cases = {
        {"day", "2007-02-30"},
        {"day", "17/02/2007"},
        {"day", "1900-01-30"},
        {"day", "2200-02-15"},
        {"day"},
        {"day", "2007-02-17", "x"},
        {"lunar2solar", "31", "1", "2007"},
        {"lunar2solar", "1", "1", "1899"},
        {"lunar2solar", "1", "-hzz", "2000"},
        {"lunar2solar", "--", "1", "-2147483648", "2000"},
        {"lunar2solar", "1", "1", "2200"},
        {"lunar2solar", "a", "1", "2007"},
        {"lunar2solar", "1", "1"},
        {"span", "2007-01-01"},
        {"span", "0099-12-31", "2007-01-01"},
        {"telex"},
        {"telex", "a", "b"},
        {"dump", "2007-01-02", "2007-01-01"},
        {"dump", "2007-01-01"},
        {"frobnicate"},
    };
    for (const auto& args : cases) {
        const CliRun r = run(args);
        std::string shown;
        for (const auto& a : args)
            shown += a + " ";
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        // Exactly one line feed means the refusal is a single line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << r.err;
    }
}

TEST(Cli, Help)
{
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"dump", "--help"}, {"lunar2solar", "-h"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("lichlumo-cli"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Cách dùng:"), std::string::npos) << r.out;
        // The help is in Vietnamese only; these English words must not appear.
        for (const char* english : {"Usage", "Options", "Print this help"})
            EXPECT_EQ(r.out.find(english), std::string::npos) << r.out;
    }
}
