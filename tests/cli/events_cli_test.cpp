/*
 * End-to-end tests of the CLI's events, ics and help commands, each run as a child process through
 * runCli, which hands back the exit status and the captured standard output and error. The
 * EventsCli fixture gives each test its own temporary data folder through XDG_DATA_HOME and fixes
 * SOURCE_DATE_EPOCH, so every export carries the same stamp. Its add() helper wraps "events add"
 * and returns the printed id. Tests then read the events file directly with slurp to check what
 * was written, where, and that refused requests leave it byte for byte as it was. The statuses
 * checked are 0 for success, 1 for a failed output write, 2 for a usage error and 3 for an events
 * file holding an entry or content that cannot be used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/date_value.h"
#include "cli/cli_run.h"
#include "events/days_left_cases.h"
#include "support/temp_folder.h"

using lumo::test::CliRun;
using lumo::test::lines;
using lumo::test::slurp;

namespace {

// A private data folder for each test: XDG_DATA_HOME points at it.
class EventsCli : public ::testing::Test {
protected:
    // Every command in the fixture goes through here, so no test can reach the user's real data
    // folder and every .ics stamp is the same.
    CliRun run(const std::vector<std::string>& args)
    {
        // With this epoch, each exported event's DTSTAMP is 20250101T000000Z, which IcsSelections
        // counts.
        return lumo::test::runCli(args, "", {"XDG_DATA_HOME=" + m_home, "SOURCE_DATE_EPOCH=1735689600"});
    }
    // Runs "events add" with the given words and returns the new id without its newline; a failed
    // add is recorded as a test failure rather than stopping the test.
    std::string add(const std::vector<std::string>& args)
    {
        std::vector<std::string> words = {"events", "add"};
        words.insert(words.end(), args.begin(), args.end());
        // The status check comes first so the error text is shown when the add itself was refused.
        const CliRun r = run(words);
        EXPECT_EQ(r.status, 0) << r.err;
        // The id alone: eight lowercase hexadecimal digits and the line's end.
        EXPECT_TRUE(r.out.size() == 9 && r.out.back() == '\n' && r.out.find_first_not_of("0123456789abcdef") == 8)
            << r.out;
        // Nine characters minus the newline leave the eight-digit id, the form the other tests
        // splice into list rows, JSON and file sections.
        return r.out.substr(0, r.out.size() - 1);
    }
    // Events live in a lichlumo folder under the data home; HomeWithoutXdgDataHome shows the same
    // layout under HOME/.local/share.
    std::string file() const { return m_home + "/lichlumo/events.txt"; }

    // Declared before m_home, because members are initialised in declaration order and m_home
    // copies this folder's path.
    lumo::test::TempFolder m_folder;
    const std::string m_home = m_folder.path();
};

// Counts the places where what starts in text, resuming one character past each hit, so overlaps
// count: count("aaa", "aa") is 2; the tests mostly count "\n" to get output lines.
std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

// Adds three events on the lunar, lunar leap-month and solar calendars, then checks list order and
// text, the JSON fields and removal by id.
TEST_F(EventsCli, AddListRemove)
{
    const std::string gio = add({"Giỗ ông nội", "--lunar", "10", "3", "--year", "1985", "--kind", "gio", "--remind",
                                 "3", "--note", "Nhà bác cả"});
    const std::string leap =
        add({"Sinh nhật mẹ", "--lunar", "1", "2", "--leap", "--year", "2004", "--kind", "sinh-nhat"});
    // The spaces around the name are trimmed, as the list row shows.
    const std::string solar = add({"  Ngày cưới  ", "--solar", "29", "2"});

    // Starting on 2025-03-01 means this year's 29/2 has no day left, so the solar event falls on
    // 2026-02-28, 364 days ahead, as a non-leap year has no 29 February.
    CliRun r = run({"events", "--from", "2025-03-01"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Rows are sorted by next date; 37 days is 30 days left in March after the 1st plus 7 in
    // April, and the leap-month birthday shows age 22, that is 2026 minus 2004.
    EXPECT_EQ(lines(r.out),
              (std::vector<std::string>{
                  gio + "  2025-04-07  còn 37 ngày  Giỗ ông nội  (Ngày giỗ, 10/3 âm lịch, năm 1985, nhắc trước 3 ngày)",
                  solar + "  2026-02-28  còn 364 ngày  Ngày cưới  (Ngày dương lịch hằng năm, 29/2 dương lịch)",
                  leap + "  2026-03-19  còn 383 ngày  Sinh nhật mẹ (22 tuổi)  (Sinh nhật âm lịch, 1/2 nhuận âm lịch, "
                         "năm 2004)",
              }));

    // Starting on the giỗ's own date gives daysLeft 0; JSON lines follow the same order as the
    // text list.
    r = run({"events", "--json", "--from", "2025-04-07"});
    const std::vector<std::string> json = lines(r.out);
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json[0], "{\"id\":\"" + gio +
                           "\",\"name\":\"Giỗ ông nội\",\"kind\":\"gio\",\"calendar\":\"lunar\",\"day\":10,\"month\":3,"
                           "\"leap\":false,\"year\":1985,\"remind\":3,\"note\":\"Nhà bác cả\",\"next\":\"2025-04-07\","
                           "\"nextLunar\":\"10/3/2025\",\"daysLeft\":0,\"nextName\":\"Giỗ ông nội\"}");
    EXPECT_NE(json[2].find("\"kind\":\"sinh-nhat\",\"calendar\":\"lunar\",\"day\":1,\"month\":2,\"leap\":true"),
              std::string::npos);
    // An event added without --kind is stored as khac.
    EXPECT_NE(json[1].find("\"kind\":\"khac\",\"calendar\":\"solar\""), std::string::npos);

    // A removal prints nothing on success; the list then has two rows and the name is gone from
    // the file itself.
    r = run({"events", "remove", leap});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(count(run({"events"}).out, "\n"), 2u);
    EXPECT_EQ(slurp(file()).find("Sinh nhật mẹ"), std::string::npos);

    // Removing an id that no longer exists is a usage error, status 2, naming the id.
    r = run({"events", "remove", leap});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "lichlumo-cli: không có sự kiện mã '" + leap + "' (xem mã bằng: lichlumo-cli events)\n");
}

// A death's solar day is kept as the lunar date of that day with its lunar
// year; the conversion is told beside the id, which stays alone on standard
// output.
TEST_F(EventsCli, AddByTheDayOfDeath)
{
    // Each case pairs a death date with the conversion told on standard error and the exact file
    // lines it must produce.
    const struct {
        const char* died;
        const char* told;
        const char* kept; // the lines of the file's entry after kind
    } cases[] = {
        {"2025-04-14", "Mất ngày 14/4/2025 dương lịch, tức 17/3 Ất Tị âm lịch", "lunar = 17/3\nyear = 2025\n"},
        {"2023-03-22", "Mất ngày 22/3/2023 dương lịch, tức 1/2 nhuận Quý Mão âm lịch",
         "lunar = 1/2 leap\nyear = 2023\n"},
        {"2025-01-28", "Mất ngày 28/1/2025 dương lịch, tức 29/12 Giáp Thìn âm lịch", "lunar = 29/12\nyear = 2024\n"},
        {"1900-01-31", "Mất ngày 31/1/1900 dương lịch, tức 1/1 Canh Tý âm lịch", "lunar = 1/1\nyear = 1900\n"},
    };
    // The third case dies on 29/12 of the lunar year that began in 2024, so the kept year is 2024,
    // not the solar 2025; the fourth is the first day the lunar table covers.
    for (const auto& c : cases) {
        // Only --died is given, yet the kept entry has kind gio, so the kind follows from the day
        // of death.
        const CliRun r = run({"events", "add", "Giỗ ông", "--died", c.died, "--remind", "2"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, std::string(c.told) + "\n");
        // Standard output holds just the id and its newline, nine characters, while the conversion
        // goes to standard error.
        ASSERT_EQ(r.out.size(), 9u) << r.out;
        const std::string id = r.out.substr(0, 8);
        // Entries are written as an "[event ID]" section with name, kind, lunar, year and remind
        // lines in that order, which this search depends on.
        EXPECT_NE(slurp(file()).find("[event " + id + "]\nname = Giỗ ông\nkind = gio\n" + c.kept + "remind = 2\n"),
                  std::string::npos)
            << slurp(file());
    }

    // An edit by the day of death makes the event a giỗ of that day.
    const std::string id = add({"Ông", "--solar", "1", "5", "--year", "1950", "--kind", "sinh-nhat"});
    // Editing with --died replaces both the solar calendar and the sinh-nhat kind given at
    // creation.
    const CliRun r = run({"events", "edit", id, "--died", "2020-05-23"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "Mất ngày 23/5/2020 dương lịch, tức 1/4 nhuận Canh Tý âm lịch\n");
    EXPECT_NE(slurp(file()).find("[event " + id + "]\nname = Ông\nkind = gio\nlunar = 1/4 leap\nyear = 2020\n"),
              std::string::npos)
        << slurp(file());
}

// The list and the .ics name each occurrence by the family's customs; the
// death itself is no giỗ.
TEST_F(EventsCli, CustomsByYear)
{
    // The death falls on 2025-04-14, lunar 17/3, after the start date of the listing, yet it is
    // not listed for 2025.
    const std::string gio = add({"Giỗ bà", "--died", "2025-04-14"});
    const std::string birthday = add({"Sinh nhật mẹ", "--solar", "8", "4", "--year", "1955", "--kind", "sinh-nhat"});
    // From 2025-04-01, the first giỗ is 2026-05-03, 397 days ahead, marked as the first; the
    // birthday shows age 70 from its 1955 year.
    EXPECT_EQ(lines(run({"events", "--from", "2025-04-01"}).out),
              (std::vector<std::string>{
                  birthday + "  2025-04-08  còn 7 ngày  Sinh nhật mẹ (70 tuổi)  (Sinh nhật, 8/4 dương lịch, năm 1955)",
                  gio + "  2026-05-03  còn 397 ngày  Giỗ bà (giỗ đầu)  (Ngày giỗ, 17/3 âm lịch, năm 2025)",
              }));
    // Lines keep their trailing "\r" because .ics lines end in CRLF and lines() splits only at the
    // newline.
    std::vector<std::string> summaries;
    for (const std::string& line : lines(run({"ics", "2025", "2028", "--events"}).out))
        if (line.starts_with("SUMMARY:Giỗ"))
            summaries.push_back(line);
    // Across 2025 to 2028 there are three giỗ: 2026 the first, 2027 the last of mourning, and 2028
    // with the plain name; the death year adds none.
    EXPECT_EQ(summaries, (std::vector<std::string>{"SUMMARY:Giỗ bà (giỗ đầu)\r", "SUMMARY:Giỗ bà (giỗ hết)\r",
                                                   "SUMMARY:Giỗ bà\r"}));
}

// The days left read as in the events window: "hôm nay", "ngày mai", "còn
// 2 ngày".
TEST_F(EventsCli, DaysLeftAsTheWindowSaysThem)
{
    // Each shared case sets the listing start c.days before 2025-12-31, for example 2 days means
    // starting on 2025-12-29, and expects that case's days-left text.
    const std::string id = add({"Ngày cưới", "--solar", "31", "12"});
    const lumo::DateValue day = lumo::DateValue::fromYmd(2025, 12, 31);
    for (const lumo::days_left_cases::DaysLeftCase& c : lumo::days_left_cases::kCases) {
        SCOPED_TRACE(c.days);
        const CliRun r = run({"events", "--from", day.addDays(-c.days).isoDate()});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out,
                  id + "  2025-12-31  " + c.text + "  Ngày cưới  (Ngày dương lịch hằng năm, 31/12 dương lịch)\n");
    }
}

// An edit changes only the fields given, in place: the same id, so the
// .ics keeps its UIDs, and the same place in the list.
TEST_F(EventsCli, EditKeepsTheIdentity)
{
    // The full event every edit case starts from: lunar 10/3, year 1985, kind gio, reminder 3, and
    // a note.
    const std::vector<std::string> base = {"Giỗ ông", "--lunar", "10",       "3", "--year", "1985",
                                           "--kind",  "gio",     "--remind", "3", "--note", "Nhà bác cả"};
    struct Case {
        std::vector<std::string> edit;
        // The expected JSON slice runs from "name" up to the comma before "next".
        std::string fields; // the JSON from "name" to "note" after it
    };
    // The cases cover name trimming, a leap lunar date with a new year, clearing the year and note
    // with a zero reminder, a kind and calendar change in one edit, and the --year=VALUE form.
    const Case cases[] = {
        {{"--name", "  Giỗ ông nội "},
         R"("name":"Giỗ ông nội","kind":"gio","calendar":"lunar","day":10,"month":3,"leap":false,"year":1985,)"
         R"("remind":3,"note":"Nhà bác cả")"},
        {{"--lunar", "1", "2", "--leap", "--year", "2004"},
         R"("name":"Giỗ ông","kind":"gio","calendar":"lunar","day":1,"month":2,"leap":true,"year":2004,)"
         R"("remind":3,"note":"Nhà bác cả")"},
        {{"--no-year", "--remind", "0", "--note", ""},
         R"("name":"Giỗ ông","kind":"gio","calendar":"lunar","day":10,"month":3,"leap":false,"year":null,)"
         R"("remind":0,"note":"")"},
        {{"--kind", "sinh-nhat", "--solar", "29", "2", "--year", "2000"},
         R"("name":"Giỗ ông","kind":"sinh-nhat","calendar":"solar","day":29,"month":2,"leap":false,"year":2000,)"
         R"("remind":3,"note":"Nhà bác cả")"},
        {{"--year=1990", "--note", "Mang hoa"},
         R"("name":"Giỗ ông","kind":"gio","calendar":"lunar","day":10,"month":3,"leap":false,"year":1990,)"
         R"("remind":3,"note":"Mang hoa")"},
    };
    // Fresh neighbours are added before and after the edited event on every round, and all three
    // are removed at the end, so each round starts from an empty list.
    for (const Case& c : cases) {
        const std::string before = add({"Trước", "--solar", "1", "1"});
        const std::string id = add(base);
        const std::string after = add({"Sau", "--solar", "1", "1"});
        std::vector<std::string> words = {"events", "edit", id};
        words.insert(words.end(), c.edit.begin(), c.edit.end());
        const CliRun r = run(words);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        // Listing from 2025-01-01 puts every event of the round in range.
        const std::string json = run({"events", "--json", "--from", "2025-01-01"}).out;
        const std::size_t at = json.find("{\"id\":\"" + id + "\",");
        ASSERT_NE(at, std::string::npos) << json;
        const std::size_t from = json.find("\"name\"", at);
        // The slice ends at ",\"next\"", so any extra or reordered field between name and note
        // fails the match.
        EXPECT_EQ(json.substr(from, json.find(",\"next\"", from) - from), c.fields) << c.edit[0];
        // The same place in the file: between its neighbours.
        const std::string text = slurp(file());
        // The edited section must stay between its neighbours in the file, not move to the end.
        EXPECT_LT(text.find("[event " + before + "]"), text.find("[event " + id + "]"));
        EXPECT_LT(text.find("[event " + id + "]"), text.find("[event " + after + "]"));
        // The UID is built from the event id and the year, so keeping the id keeps the calendar's
        // UIDs across edits.
        EXPECT_NE(run({"ics", "2025", "2025", "--events"}).out.find("UID:event-" + id + "-2025@lichlumo"),
                  std::string::npos);
        for (const std::string& other : {before, id, after})
            EXPECT_EQ(run({"events", "remove", other}).status, 0);
    }
}

// A wrong edit changes nothing and says why, as add does (status 2).
TEST_F(EventsCli, BadEditsChangeNothing)
{
    // One giỗ is added and the file snapshot taken, so every refused edit can be checked against
    // it.
    const std::string gio = add({"Giỗ", "--lunar", "1", "1", "--kind", "gio"});
    const std::string before = slurp(file());
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // Each case breaks one rule: lunar-only kinds, empty or bidirectional-control names, day and
    // leap-month limits, conflicting or repeated options, out-of-table dates, an unknown id, a
    // missing id and an edit with no change.
    const Case cases[] = {
        {{gio, "--solar", "1", "1"}, "ngày giỗ tính theo âm lịch: dùng --lunar"},
        {{gio, "--name", " "}, "tên sự kiện không được để trống"},
        {{gio, "--name", "\u202B"}, "tên có ký tự điều khiển hướng chữ (như U+202E, U+200F), làm chữ hiện sai thứ tự"},
        {{gio, "--lunar", "30", "2", "--year", "2007"}, "tháng 2 năm 2007 âm lịch chỉ có 29 ngày"},
        {{gio, "--year", "2004", "--lunar", "1", "3", "--leap"},
         "năm 2004 âm lịch không có tháng 3 nhuận (năm ấy nhuận tháng 2)"},
        {{gio, "--leap"}, "--leap chỉ dùng với --lunar"},
        {{gio, "--died", "2025-04-14", "--no-year"},
         "--died đã cho cả ngày lẫn năm âm lịch, không dùng cùng --no-year"},
        {{gio, "--died", "1899-12-31"},
         "ngày mất 1899-12-31 nằm ngoài bảng âm lịch (1900-01-31 đến 2200-02-14), không tính được ngày giỗ"},
        {{gio, "--remind", "31"}, "--remind cần số ngày từ 0 đến 30"},
        {{gio, "--kind", "cuoi"}, "--kind cần gio, sinh-nhat hoặc khac, không phải 'cuoi'"},
        {{gio, "--lunar", "x", "1"}, "NGÀY phải là một số nguyên, không phải 'x'"},
        {{gio, "--year", "1990", "--no-year"}, "cần một trong hai: --year NĂM hoặc --no-year"},
        {{gio, "--lunar", "1", "1", "--solar", "1", "1"},
         "cần một trong hai: --lunar NGÀY THÁNG hoặc --solar NGÀY THÁNG"},
        {{gio}, "events edit cần ít nhất một thay đổi (xem lichlumo-cli events --help)"},
        {{"0badbad0", "--name", "X"}, "không có sự kiện mã '0badbad0' (xem mã bằng: lichlumo-cli events)"},
        {{"--name", "X"},
         "cần đúng dạng: lichlumo-cli events edit MÃ [--name TÊN] [--lunar NGÀY THÁNG | --solar NGÀY THÁNG] ... "
         "(xem lichlumo-cli events --help)"},
        {{gio, "--note", "a", "--note", "b"}, "tùy chọn '--note' chỉ được cho một lần"},
    };
    // Each refusal exits 2, prints nothing on standard output, and gives one line prefixed with
    // the program name.
    for (const Case& c : cases) {
        std::vector<std::string> words = {"events", "edit"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        const CliRun r = run(words);
        EXPECT_EQ(r.status, 2) << c.err;
        EXPECT_EQ(r.out, "") << c.err;
        EXPECT_EQ(r.err, "lichlumo-cli: " + c.err + "\n");
    }
    // After all the refused edits, the file still equals its snapshot.
    EXPECT_EQ(slurp(file()), before);
}

// runCli is called directly, so the fixture's variables are not passed; an empty XDG_DATA_HOME is
// treated as unset and the file lands under HOME/.local/share.
TEST_F(EventsCli, HomeWithoutXdgDataHome)
{
    const CliRun r =
        lumo::test::runCli({"events", "add", "Giỗ", "--lunar", "1", "1"}, "", {"XDG_DATA_HOME=", "HOME=" + m_home});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(m_home + "/.local/share/lichlumo/events.txt"));
    // With both XDG_DATA_HOME and HOME empty there is no place for the list, and the command exits
    // 2.
    EXPECT_EQ(lumo::test::runCli({"events"}, "", {"XDG_DATA_HOME=", "HOME="}).status, 2);
}

// One valid event is stored first, so the file exists and the snapshot shows that none of the
// refused commands writes.
TEST_F(EventsCli, BadRequestsChangeNothing)
{
    add({"Giỗ", "--lunar", "1", "1"});
    const std::string before = slurp(file());
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // Invalid bytes and control characters in a given word are echoed as U+FFFD in the message, as
    // the "events re..." and "on\noff" cases show.
    const Case cases[] = {
        {{"events", "add", "X", "--lunar", "30", "2", "--year", "2007"}, "tháng 2 năm 2007 âm lịch chỉ có 29 ngày"},
        {{"events", "add", "X", "--lunar", "1", "3", "--leap", "--year", "2004"},
         "năm 2004 âm lịch không có tháng 3 nhuận (năm ấy nhuận tháng 2)"},
        {{"events", "add", "X", "--lunar", "1", "1", "--year", "1899"},
         "năm âm lịch 1899 nằm ngoài bảng âm lịch (1900 đến 2199); bỏ --year để nhớ ngày ấy hằng năm"},
        {{"events", "add", "X", "--solar", "29", "2", "--year", "2001"}, "năm 2001 không có ngày 29/2"},
        {{"events", "add", "X", "--solar", "31", "4"}, "tháng 4 dương lịch không có ngày 31"},
        {{"events", "add", "X", "--lunar", "31", "1"}, "ngày âm lịch phải từ 1 đến 30, không phải 31"},
        {{"events", "add", "X", "--lunar", "1", "13"}, "tháng phải từ 1 đến 12, không phải 13"},
        {{"events", "add", "X", "--solar", "1", "1", "--leap"}, "--leap chỉ dùng với --lunar"},
        {{"events", "add", "X", "--solar", "1", "1", "--kind", "gio"}, "ngày giỗ tính theo âm lịch: dùng --lunar"},
        {{"events", "add", "X", "--lunar", "1", "1", "--kind", "cuoi"},
         "--kind cần gio, sinh-nhat hoặc khac, không phải 'cuoi'"},
        {{"events", "add", "X", "--lunar", "1", "1", "--remind", "31"}, "--remind cần số ngày từ 0 đến 30"},
        {{"events", "add", "X", "--lunar", "1", "1", "--remind", "-1"}, "--remind cần số ngày từ 0 đến 30"},
        {{"events", "add", "X", "--lunar", "a", "1"}, "NGÀY phải là một số nguyên, không phải 'a'"},
        {{"events", "add", " ", "--lunar", "1", "1"}, "tên sự kiện không được để trống"},
        {{"events", "add", "\u00A0\u3000\u200B\u2060\uFEFF\u180E", "--lunar", "1", "1"},
         "tên sự kiện không được để trống"},
        {{"events", "add", "Giỗ \u2066ông\u2069", "--lunar", "1", "1"},
         "tên có ký tự điều khiển hướng chữ (như U+202E, U+200F), làm chữ hiện sai thứ tự"},
        {{"events", "add", "X\x01", "--lunar", "1", "1"}, "tên hay ghi chú có ký tự điều khiển hoặc không phải UTF-8"},
        {{"events", "add", "X"}, "cần một trong ba: --lunar NGÀY THÁNG, --solar NGÀY THÁNG hoặc --died YYYY-MM-DD"},
        {{"events", "add", "X", "--lunar", "1", "1", "--solar", "1", "1"},
         "cần một trong hai: --lunar NGÀY THÁNG hoặc --solar NGÀY THÁNG"},
        {{"events", "add", "X", "--lunar", "1"}, "tùy chọn '--lunar' cần 2 giá trị"},
        {{"events", "add", "X", "--died", "1900-01-30"},
         "ngày mất 1900-01-30 nằm ngoài bảng âm lịch (1900-01-31 đến 2200-02-14), không tính được ngày giỗ"},
        {{"events", "add", "X", "--died", "2200-02-15"},
         "ngày mất 2200-02-15 nằm ngoài bảng âm lịch (1900-01-31 đến 2200-02-14), không tính được ngày giỗ"},
        {{"events", "add", "X", "--died", "2025-02-29"}, "ngày không hợp lệ '2025-02-29' (dạng YYYY-MM-DD)"},
        {{"events", "add", "X", "--died", "14/4/2025"}, "ngày không hợp lệ '14/4/2025' (dạng YYYY-MM-DD)"},
        {{"events", "add", "X", "--died", "2025-04-14", "--lunar", "1", "1"},
         "--died đã cho cả ngày lẫn năm âm lịch, không dùng cùng --lunar"},
        {{"events", "add", "X", "--died", "2025-04-14", "--year", "2025"},
         "--died đã cho cả ngày lẫn năm âm lịch, không dùng cùng --year"},
        {{"events", "add", "X", "--died", "2025-04-14", "--leap"},
         "--died đã cho cả ngày lẫn năm âm lịch, không dùng cùng --leap"},
        {{"events", "add", "X", "--died", "2025-04-14", "--kind", "sinh-nhat"},
         "--died chỉ dùng cho ngày giỗ (--kind gio)"},
        {{"events", "add", "X", "--lunar", "1", "1", "--year", "1990", "--year", "1991"},
         "tùy chọn '--year' chỉ được cho một lần"},
        {{"events", "add", "X", "Y", "--lunar", "1", "1"},
         "cần đúng dạng: lichlumo-cli events add TÊN --lunar NGÀY THÁNG hoặc --solar NGÀY THÁNG (xem lichlumo-cli "
         "events --help)"},
        {{"events", "add", "X", "--lunar", "1", "1", "-x"}, "không có tùy chọn '-x'"},
        {{"events", "--json", "--bogus"}, "không có tùy chọn '--bogus'"},
        {{"events", "--from", "2025-02-30"}, "ngày không hợp lệ '2025-02-30' (dạng YYYY-MM-DD)"},
        {{"events", "list"}, "events không có lệnh 'list' (chỉ có add, edit, remove, holidays)"},
        {{"events", "re\xFB\x60\x01"}, "events không có lệnh 're\uFFFD`\uFFFD' (chỉ có add, edit, remove, holidays)"},
        {{"events", "holidays", "vu-lan", "on\noff"}, "cần on hoặc off, không phải 'on\uFFFDoff'"},
        {{"events", "remove"}, "cần đúng dạng: lichlumo-cli events remove MÃ (xem lichlumo-cli events --help)"},
        {{"events", "holidays", "tet", "off"},
         "không có ngày lễ khóa 'tet' (xem các khóa bằng: lichlumo-cli events holidays)"},
        {{"events", "holidays", "vu-lan", "tat"}, "cần on hoặc off, không phải 'tat'"},
        {{"ics", "1899", "1900"}, "năm 1899 nằm ngoài bảng âm lịch (từ 1900 đến 2199)"},
        {{"ics", "2199", "2200"}, "năm 2200 nằm ngoài bảng âm lịch (từ 1900 đến 2199)"},
        {{"ics", "2025", "2024"}, "năm đầu 2025 ở sau năm cuối 2024"},
        {{"ics", "2025"}, "ics cần TỪ_NĂM ĐẾN_NĂM (xem lichlumo-cli ics --help)"},
        {{"ics", "2025", "2025", "--weekly"}, "không có tùy chọn '--weekly'"},
        {{"good-days", "2025-01-31", "2025-01-01", "--for", "cuoi"}, "ngày đầu 2025-01-31 ở sau ngày cuối 2025-01-01"},
        {{"good-days", "2200-02-10", "2200-02-15", "--for", "cuoi"},
         "ngày 2200-02-15 nằm ngoài bảng âm lịch (1900-01-31 đến 2200-02-14)"},
        {{"good-days", "2025-1-1", "2025-01-31", "--for", "cuoi"}, "ngày không hợp lệ '2025-1-1' (dạng YYYY-MM-DD)"},
        {{"good-days", "2025-01-01", "2025-01-31"}, "good-days cần --for VIỆC"},
        {{"good-days", "2025-01-01", "2025-01-31", "--for", " "}, "--for cần chữ của việc cần tìm"},
    };
    // As for edits, each case must exit 2 with empty standard output and exactly one prefixed
    // message line.
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.err;
        EXPECT_EQ(r.out, "") << c.err;
        EXPECT_EQ(r.err, "lichlumo-cli: " + c.err + "\n");
    }
    // No refused command touched the file.
    EXPECT_EQ(slurp(file()), before);
}

// A wrong entry hides nothing: the commands that show the list or export
// it show the others, tell the line and what is wrong, and exit 3; reading
// never moves nor writes the file, and a change keeps the entry as written.
TEST_F(EventsCli, AWrongEntryHidesNothing)
{
    add({"Giỗ ông", "--lunar", "10", "3"});
    // The appended entry is well formed except for a reminder of 45, outside the accepted 0 to 30.
    const std::string wrong = "[event 0badbad0]\nname = Giỗ bà\nkind = gio\nlunar = 5/5\nremind = 45\n";
    std::ofstream(file(), std::ios::app) << "\n" << wrong;
    const std::string text = slurp(file());
    // The bad remind line is the file's last, and the file ends in a newline, so its line number
    // equals the number of newlines.
    const int line = static_cast<int>(count(text, "\n"));
    const std::string told = "lichlumo-cli: Tệp sự kiện " + file() + ", dòng " + std::to_string(line) +
                             ": remind = 45: số ngày nhắc trước phải từ 0 đến 30. Mục này được giữ nguyên trong "
                             "tệp, chưa dùng được; hãy sửa dòng ấy.\n";

    const std::string ics = m_home + "/lich.ics";
    // Every command here reads the list: the listings, the holiday switches stored in the same
    // file, and exports that include events by default.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"events"},
                                               {"events", "--json"},
                                               {"events", "holidays"},
                                               {"ics", "2025", "2025"},
                                               {"ics", "2025", "2025", "--events", "-o", ics}}) {
        SCOPED_TRACE(args.size());
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, told);
        // Each read leaves the file exactly as it was, with no rewrite or move.
        EXPECT_EQ(slurp(file()), text);
    }
    // The valid event is still shown beside the warning.
    EXPECT_NE(run({"events"}).out.find("Giỗ ông"), std::string::npos);
    // The export written with -o holds the valid giỗ exactly once despite the exit status 3.
    EXPECT_EQ(count(slurp(ics), "SUMMARY:Giỗ ông\r\n"), 1u);
    // An export of only the monthly days does not read the list, so the bad entry does not affect
    // it.
    EXPECT_EQ(run({"ics", "2025", "2025", "--monthly"}).status, 0) << "the list is not read";

    // A change succeeds with status 0 but repeats the same warning on standard error.
    const CliRun added = run({"events", "add", "Mới", "--lunar", "1", "1"});
    EXPECT_EQ(added.status, 0);
    EXPECT_EQ(added.err, told);
    // The bad entry is kept word for word, and the new section is written after it.
    EXPECT_NE(slurp(file()).find("\n" + wrong + "\n[event " + added.out.substr(0, 8) + "]\n"), std::string::npos);
    // Only the two valid events are listed; the bad one stays hidden until fixed.
    EXPECT_EQ(count(run({"events"}).out, "\n"), 2u);
}

// Only a file that is no events list is set aside whole, and only by a
// command that writes, which tells where.
TEST_F(EventsCli, AFileThatIsNoListIsSetAsideByAChange)
{
    std::filesystem::create_directories(m_home + "/lichlumo");
    std::ofstream(file(), std::ios::binary) << "name = Giỗ\n";
    // A read-only command reports the file as unreadable with status 3, prints no rows, and leaves
    // the file in place.
    CliRun r = run({"events"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "lichlumo-cli: Tệp sự kiện " + file() +
                         " không phải danh sách sự kiện của Lịch Lumo (dòng 1: name = Giỗ: dòng đầu phải là "
                         "lichlumo-events 1); tệp vẫn để nguyên.\n");
    EXPECT_EQ(slurp(file()), "name = Giỗ\n");

    // A writing command moves the unreadable file aside under a numbered name, says where, and
    // starts a fresh list.
    r = run({"events", "add", "Mới", "--lunar", "1", "1"});
    EXPECT_EQ(r.status, 0);
    const std::string aside = m_home + "/lichlumo/events-unreadable-1.txt";
    EXPECT_NE(r.err.find("đã được cất nguyên vẹn sang " + aside + ". Danh sách bắt đầu lại từ trống.\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(slurp(aside), "name = Giỗ\n");
    // The fresh list holds only the event just added.
    r = run({"events"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(count(r.out, "\n"), 1u);
}

// The window program and the tool may add at the same time: two writers of
// 50 events each end with 100.
TEST_F(EventsCli, TwoWritersLoseNothing)
{
    // Two background subshells each add 50 events through the real binary at once; the final count
    // of 100 shows no add overwrote another's.
    std::string script;
    for (int writer = 0; writer < 2; ++writer)
        script += "(for i in $(seq 50); do XDG_DATA_HOME=" + lumo::test::shellQuoted(m_home) + " " + LICHLUMO_CLI +
                  " events add \"W" + std::to_string(writer) + " $i\" --lunar 1 1 >/dev/null || exit 1; done) & ";
    script += "wait";
    // shellQuoted wraps the whole script so bash receives it as one argument.
    ASSERT_EQ(std::system(("bash -c " + lumo::test::shellQuoted(script)).c_str()), 0);
    EXPECT_EQ(count(run({"events"}).out, "\n"), 100u);
}

// The holiday table has 16 rows in a fixed order, key padded to a column, then on or off, then the
// description; rằm starts off.
TEST_F(EventsCli, HolidaySwitches)
{
    CliRun r = run({"events", "holidays"});
    EXPECT_EQ(lines(r.out).size(), 16u);
    EXPECT_EQ(lines(r.out)[3], "phat-dan          bật  Phật Đản (15/4 âm lịch)");
    EXPECT_EQ(lines(r.out)[13], "thanh-minh        bật  Tết Thanh Minh (ngày tiết Thanh Minh, đầu tháng 4 dương lịch)");
    EXPECT_EQ(lines(r.out)[15], "ram               tắt  Rằm (ngày 15 mọi tháng âm lịch, cả tháng nhuận)");

    // The Phật Đản export appears once in 2025 while on, and not at all once switched off.
    EXPECT_EQ(count(run({"ics", "2025", "2025", "--holidays"}).out, "SUMMARY:Phật Đản\r\n"), 1u);
    EXPECT_EQ(run({"events", "holidays", "phat-dan", "off"}).status, 0);
    EXPECT_EQ(lines(run({"events", "holidays"}).out)[3], "phat-dan          tắt  Phật Đản (15/4 âm lịch)");
    EXPECT_EQ(count(run({"ics", "2025", "2025", "--holidays"}).out, "SUMMARY:Phật Đản\r\n"), 0u);
    // Switches are stored as key = off lines under a [holidays] section of the events file.
    EXPECT_NE(slurp(file()).find("[holidays]\nphat-dan = off\n"), std::string::npos);

    // A holiday added to the program reaches a user's file that switched
    // others, and its own switch is kept like theirs.
    EXPECT_NE(run({"ics", "2026", "2026", "--holidays"}).out.find("SUMMARY:Tết Thanh Minh\r\n"), std::string::npos);
    // A second switch is appended after the first in the same section, and the export for 2026
    // then omits that holiday.
    EXPECT_EQ(run({"events", "holidays", "thanh-minh", "off"}).status, 0);
    EXPECT_EQ(run({"ics", "2026", "2026", "--holidays"}).out.find("Thanh Minh"), std::string::npos);
    EXPECT_NE(slurp(file()).find("[holidays]\nphat-dan = off\nthanh-minh = off\n"), std::string::npos);
}

// One giỗ is stored so the counts can tell events apart from holidays and monthly days.
TEST_F(EventsCli, IcsSelections)
{
    add({"Giỗ ông", "--lunar", "10", "3", "--remind", "3"});
    struct Case {
        std::vector<std::string> flags;
        std::size_t events;
    };
    // 2025: 16 holiday days, 24 mùng một and rằm, one giỗ.
    const Case cases[] = {
        {{}, 16 + 1},
        {{"--holidays"}, 16},
        {{"--monthly"}, 24},
        {{"--events"}, 1},
        {{"--holidays", "--monthly", "--events"}, 16 + 24 + 1},
    };
    // Given no flags, the export holds holidays and events but not the monthly days, per the first
    // case.
    for (const Case& c : cases) {
        std::vector<std::string> args = {"ics", "2025", "2025"};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(count(r.out, "BEGIN:VEVENT\r\n"), c.events) << c.flags.size();
        // rfind at position 0 succeeds only when the output begins with the calendar header.
        EXPECT_EQ(r.out.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u);
        // Each VEVENT carries one DTSTAMP, fixed by the fixture's epoch.
        EXPECT_EQ(count(r.out, "DTSTAMP:20250101T000000Z\r\n"), c.events);
    }

    const std::string path = m_home + "/lich.ics";
    // With -o the calendar goes to the file and nothing to standard output; the file matches what
    // standard output would have held.
    EXPECT_EQ(run({"ics", "2025", "2025", "-o", path}).out, "");
    EXPECT_EQ(slurp(path), run({"ics", "2025", "2025"}).out);
    // A path whose folder does not exist fails with status 1 and a message naming the path.
    const CliRun r = run({"ics", "2025", "2025", "-o", m_home + "/no/such/folder/lich.ics"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "lichlumo-cli: Không đọc ghi được " + m_home +
                         "/no/such/folder/lich.ics: không có thư mục hay tệp đó; hãy "
                         "xem lại đường dẫn\n");
}

// Files written for the user: through a link to its target, never through
// a stale temporary link, a device or a pipe plainly, a full disk told with
// status 1 and the user's file.
TEST_F(EventsCli, WritesFilesSafely)
{
    // A stale link named like the temporary file points elsewhere; the next add must not write
    // through it, and "keep me" must survive.
    add({"Giỗ ông", "--lunar", "10", "3"});
    const std::string elsewhere = m_home + "/elsewhere.txt";
    std::ofstream(elsewhere) << "keep me";
    std::filesystem::create_symlink(elsewhere, file() + ".tmp");
    add({"Giỗ bà", "--lunar", "11", "3"});
    EXPECT_EQ(slurp(elsewhere), "keep me");
    EXPECT_EQ(count(run({"events"}).out, "\n"), 2u);

    // The events file itself becomes a link; a new add must write into its target and leave the
    // link in place.
    const std::string synced = m_home + "/synced-events.txt";
    std::filesystem::rename(file(), synced);
    std::filesystem::create_symlink(synced, file());
    add({"Sinh nhật", "--solar", "1", "6"});
    EXPECT_TRUE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(count(slurp(synced), "[event "), 3u);

    // A device can be given as the output and is written plainly, with no error.
    CliRun r = run({"ics", "2025", "2025", "-o", "/dev/null"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Writing to /dev/full fails with no space left; that is status 1 with a disk-full message.
    r = run({"ics", "2025", "2025", "-o", "/dev/full"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "lichlumo-cli: Không đọc ghi được /dev/full: ổ đĩa đã đầy; hãy giải phóng chỗ trống rồi làm lại\n");

    // The export goes to /dev/stdout piped into cat; PIPESTATUS[0] makes bash return the tool's
    // status rather than cat's.
    const std::string piped = "XDG_DATA_HOME=" + lumo::test::shellQuoted(m_home) + " SOURCE_DATE_EPOCH=1735689600 " +
                              LICHLUMO_CLI + " ics 2025 2025 -o /dev/stdout | cat >" +
                              lumo::test::shellQuoted(m_home + "/piped.ics") + "; exit ${PIPESTATUS[0]}";
    EXPECT_EQ(std::system(("bash -c " + lumo::test::shellQuoted(piped)).c_str()), 0);
    EXPECT_EQ(slurp(m_home + "/piped.ics"), run({"ics", "2025", "2025"}).out);
}

// SOURCE_DATE_EPOCH up to the end of 9999 fixes the stamp; past it, or not
// a number, is refused on one line.
TEST_F(EventsCli, SourceDateEpochInRange)
{
    // No data folder is set: monthly-only exports do not read the events list.
    const auto ics = [](const std::string& epoch) {
        return lumo::test::runCli({"ics", "2025", "2025", "--monthly"}, "", {"SOURCE_DATE_EPOCH=" + epoch});
    };
    // 253402300799 is the largest epoch accepted; it stamps 9999-12-31 23:59:59 UTC on each of the
    // 24 monthly days.
    CliRun r = ics("253402300799");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(count(r.out, "DTSTAMP:99991231T235959Z\r\n"), 24u);
    // One second past that, a number beyond 64 bits, a negative value and a word are all refused
    // with status 2 and the value quoted.
    for (const std::string epoch : {"253402300800", "99999999999999999999", "-1", "soon"}) {
        r = ics(epoch);
        EXPECT_EQ(r.status, 2) << epoch;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "lichlumo-cli: SOURCE_DATE_EPOCH cần số giây từ 1970 đến hết năm 9999 (0 đến 253402300799), "
                         "không phải '" +
                             epoch + "'\n");
    }
}

// Alone after a command name, -h or --help prints usage beginning "lichlumo-cli COMMAND: " and
// exits 0.
TEST_F(EventsCli, Help)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"events", "--help"},
                                                                                      {"events", "add", "-h"},
                                                                                      {"events", "edit", "--help"},
                                                                                      {"ics", "--help"},
                                                                                      {"good-days", "--help"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.rfind("lichlumo-cli " + args[0] + ": ", 0), 0u) << r.out;
    }
    // Help mixed with other arguments is a usage error, status 2.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"events", "add", "X", "--help"}, {"ics", "2025", "2025", "-h"}, {"good-days", "--help", "--json"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << r.out;
        EXPECT_NE(r.err.find("chỉ dùng một mình sau tên lệnh"), std::string::npos) << r.err;
    }
    // The top-level help names the three commands tested here.
    const CliRun top = run({"--help"});
    for (const char* command : {"events", "ics", "good-days"})
        EXPECT_NE(top.out.find(command), std::string::npos) << command;
}
