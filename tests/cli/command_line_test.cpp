/*
 * Drives cli::runCommandLine in-process with string streams for input, output and errors, a fixed
 * today of 2007-02-17 and the tool command set, then checks the returned status and what each
 * stream received. The cases cover how option-like words are read, the exact wording of refusals,
 * the lunar table's first month, the default command and a failing output stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/tool_commands.h"

using namespace lumo;

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// input feeds the '-' batch form; today is fixed so that a run without a command is reproducible.
Outcome run(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::runCommandLine(args, {in, out, err}, DateValue::fromYmd(2007, 2, 17), cli::toolCommands());
    return {status, out.str(), err.str()};
}

// Joins the arguments for failure messages, with a trailing space.
std::string joined(const std::vector<std::string>& args)
{
    std::string s;
    for (const std::string& a : args)
        s += a + " ";
    return s;
}

} // namespace

// A word that looks like an option is one of the command's flags, or the
// help alone after the command, or an error; "--" ends the options and a
// negative number is an argument.
TEST(CommandLine, OptionWords)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string shown; // a part of the output (status 0) or of the message
    };
    // '-5' counts as an argument and fails as a lunar date, not as an option; after '--' even
    // '-2147483648' is taken as an argument, then refused as not three integers.
    const Case cases[] = {
        {{"lunar2solar", "1", "-hzz", "2000"}, 2, "không có tùy chọn '-hzz'"},
        {{"lunar2solar", "-h", "1", "1", "2000"}, 2, "-h chỉ dùng một mình"},
        {{"lunar2solar", "1", "1", "2000", "--help"}, 2, "--help chỉ dùng một mình"},
        {{"lunar2solar", "-h"}, 0, "lichlumo-cli lunar2solar NGÀY THÁNG NĂM | -"},
        {{"lunar2solar", "--", "-h"}, 2, "cần NGÀY THÁNG NĂM"},
        {{"lunar2solar", "1", "-5", "2000"}, 2, "không có ngày âm lịch '1/-5/2000'"},
        {{"lunar2solar", "--", "1", "-2147483648", "2000"}, 2, "không phải ba số nguyên"},
        {{"dump", "--raw", "2007-02-17", "2007-02-17"}, 0, "\"officer\":\"D9i5nh\""},
        {{"day", "--raw", "2007-02-17"}, 2, "lệnh day không có tùy chọn '--raw'"},
        {{"telex", "--", "-as"}, 0, "-á\n"},
        {{"--help", "day"}, 2, "--help chỉ dùng một mình"},
        {{"-x"}, 2, "không có tùy chọn '-x'"},
        {{"frob"}, 2, "không có lệnh 'frob'"},
        {{"-h"}, 0, "dump TỪ ĐẾN [--raw]"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, c.status) << joined(c.args) << r.err;
        // shown is searched for in the output on success and in the error stream otherwise.
        EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.shown), std::string::npos) << joined(c.args) << "\n"
                                                                                    << r.out << r.err;
    }
}

// Every refusal is one Vietnamese line on the error stream, nothing on the
// output, status 2; a date's error names the form and the dates accepted,
// and a date outside the lunar table names the table's range.
TEST(CommandLine, RefusalsSayWhatIsAccepted)
{
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // day accepts only dates inside the lunar table, while span and dump take any date of the date
    // type, and each message names the range that applies.
    const std::string table = "từ 1900-01-31 đến 2200-02-14";
    const std::string any = "từ 0100-01-01 đến 9999-12-31";
    const std::string outside = " nằm ngoài bảng âm lịch (âm lịch 1/1/1900..30/12/2199, dương lịch "
                                "1900-01-31..2200-02-14)";
    const Case cases[] = {
        {{"day", "17/02/2007"}, "ngày không hợp lệ '17/02/2007': cần một ngày có thật dạng YYYY-MM-DD, " + table},
        {{"day", "2007-02-29"}, "ngày không hợp lệ '2007-02-29': cần một ngày có thật dạng YYYY-MM-DD, " + table},
        {{"day", "1900-01-30"}, "ngày 1900-01-30 nằm ngoài bảng âm lịch (1900-01-31..2200-02-14)"},
        {{"span", "2007-01-01", "0099-12-31"},
         "ngày không hợp lệ '0099-12-31': cần một ngày có thật dạng YYYY-MM-DD, " + any},
        {{"dump", "2007-01-01", "x"}, "ngày không hợp lệ 'x': cần một ngày có thật dạng YYYY-MM-DD, " + any},
        {{"lunar2solar", "1", "1", "2200"}, "ngày âm lịch '1/1/2200'" + outside},
        {{"lunar2solar", "1", "1", "1899"}, "ngày âm lịch '1/1/1899'" + outside},
        {{"lunar2solar", "30", "1", "1900"}, "không có ngày âm lịch '30/1/1900'"},
        {{"lunar2solar", "+-1", "1", "2007"},
         "'+-1/1/2007' không phải ba số nguyên NGÀY THÁNG NĂM (mỗi số tối đa 9 chữ số)"},
        {{"telex", "a", "b"}, "lệnh telex cần đúng một CHỮ (đặt trong dấu nháy) hoặc -"},
        {{"dump", "2007-01-02", "2007-01-01"}, "ngày đầu 2007-01-02 ở sau ngày cuối 2007-01-01"},
        // A word is shown well-formed and on the one line.
        {{"day", "2007\n02-17"}, "ngày không hợp lệ '2007\uFFFD02-17': cần một ngày có thật dạng YYYY-MM-DD, " + table},
        {{"fr\xC3", "x"}, "không có lệnh 'fr\uFFFD' (xem lichlumo-cli --help)"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2) << joined(c.args);
        EXPECT_EQ(r.out, "") << joined(c.args);
        // The whole error stream must be the prefixed message and one line feed; the line feed and
        // the stray \xC3 byte in the last two rows come back as U+FFFD, keeping the message on one
        // line.
        EXPECT_EQ(r.err, "lichlumo-cli: " + c.message + "\n") << joined(c.args);
    }
}

TEST(CommandLine, LunarMonthOneOf1900)
{
    // The table starts with lunar 1/1/1900 on 1900-01-31; that month has 29 days, so 29/1 is
    // 1900-02-28 and 30/1 does not exist, and the batch goes on past that error line.
    EXPECT_EQ(run({"lunar2solar", "1", "1", "1900"}).out, "1900-01-31 1/1/1900\n");
    EXPECT_EQ(run({"lunar2solar", "-"}, "1 1 1900\n29 1 1900\n30 1 1900\n").out,
              "1900-01-31 1/1/1900\n1900-02-28 29/1/1900\nerror: không có ngày âm lịch '30/1/1900'\n");
}

TEST(CommandLine, NoCommandIsTheAlmanacOfToday)
{
    const Outcome r = run({});
    EXPECT_EQ(r.status, 0);
    // With no arguments the output equals `day` for the injected today.
    EXPECT_EQ(r.out, run({"day", "2007-02-17"}).out);
    EXPECT_NE(r.out.find("Âm lịch:      Ngày 1 tháng 1 năm 2007\n"), std::string::npos) << r.out;
}

TEST(CommandLine, OutputThatCannotBeWrittenIsAnError)
{
    std::istringstream in;
    std::ostringstream out, err;
    // badbit makes every write to out fail; the run then returns 1 and says so on the error
    // stream.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(
        cli::runCommandLine(std::vector<std::string>{"vni", "a"}, {in, out, err}, DateValue(), cli::toolCommands()), 1);
    EXPECT_EQ(err.str(), "lichlumo-cli: không ghi được ra đầu ra chuẩn\n");
}
