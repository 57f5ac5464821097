// lichlumo-cli: the almanac on the command line. Links only lichlumo_core.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/calendar_error.h"
#include "calendar/date_span.h"
#include "calendar/lunar.h"
#include "cli/day_report.h"
#include "cli/dump_line.h"
#include "cli/event_commands.h"
#include "shell/vietnamese_text.h"

using namespace lumo;

namespace {

constexpr int kUsageError = 2;

// A request that cannot be answered: the message names the problem and the
// accepted form or range.
struct UsageError {
    std::string message;
};

constexpr const char* kDateForm = "dạng YYYY-MM-DD, từ 0100-01-01 đến 9999-12-31";

DateValue dateArgument(const std::string& text)
{
    try {
        return parseIsoDate(text);
    } catch (const CalendarError&) {
        throw UsageError{"ngày không hợp lệ '" + text + "' (" + kDateForm + ")"};
    }
}

DateValue today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateValue::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string report(DateValue date)
{
    try {
        return cli::dayReport(date);
    } catch (const RangeError&) {
        throw UsageError{"ngày " + date.isoDate() + " nằm ngoài bảng âm lịch (1900-01-31 đến 2200-02-14)"};
    }
}

std::string lunarToSolar(const std::string& day, const std::string& month, const std::string& year)
{
    const std::string asked = day + "/" + month + "/" + year;
    try {
        const DateValue solar = TransSolar(day, month, year);
        return solar.isoDate() + " " + TransLu(solar);
    } catch (const InputError&) {
        throw UsageError{"'" + asked + "' không phải ba số nguyên NGÀY THÁNG NĂM"};
    } catch (const NotFoundError&) {
        throw UsageError{"không có ngày âm lịch " + asked};
    } catch (const RangeError&) {
        throw UsageError{"ngày âm lịch " + asked + " nằm ngoài bảng âm lịch (từ 1/2/1900 đến 30/12/2199)"};
    }
}

std::string span(const std::string& first, const std::string& second)
{
    return VniToUtf8(DateSpanText(dateArgument(first), dateArgument(second)));
}

std::string telex(const std::string& text)
{
    std::u16string converted = fromUtf8(text);
    return toUtf8(TelexToUnicode(converted));
}

std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// One answer line per input line; a failed request answers "error: ...".
template <typename Answer>
void batch(std::size_t fields, const char* form, Answer answer)
{
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        try {
            std::vector<std::string> w = fields == 0 ? std::vector<std::string>{line} : words(line);
            if (w.size() != std::max<std::size_t>(fields, 1))
                throw UsageError{std::string("cần ") + form};
            std::cout << answer(w) << '\n';
        } catch (const UsageError& e) {
            std::cout << "error: " << e.message << '\n';
        }
    }
}

void dump(const std::string& from, const std::string& to, bool raw)
{
    const DateValue first = dateArgument(from);
    const DateValue last = dateArgument(to);
    if (first > last)
        throw UsageError{"ngày đầu " + from + " ở sau ngày cuối " + to};
    const cli::TextForm form = raw ? cli::TextForm::Vni : cli::TextForm::Unicode;
    std::string buffer;
    buffer.reserve(1 << 20);
    for (int s = first.dayNumber(); s <= last.dayNumber(); ++s) {
        cli::appendDumpLine(buffer, DateValue(s), form);
        if (buffer.size() > (1 << 20) - 4096) {
            std::fwrite(buffer.data(), 1, buffer.size(), stdout);
            buffer.clear();
        }
    }
    std::fwrite(buffer.data(), 1, buffer.size(), stdout);
}

bool isStdin(const std::vector<std::string>& args)
{
    return args.size() == 1 && args[0] == "-";
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = cli::runEventCommand(argc, argv))
        return *status;
    CLI::App app{"Lịch Lumo trên dòng lệnh: âm lịch 1900–2199 và lịch vạn niên của ngày.\n"
                 "Không có lệnh: lịch vạn niên của hôm nay.",
                 "lichlumo-cli"};
    app.require_subcommand(0, 1);

    std::string dayDate;
    auto* day = app.add_subcommand("day", "Lịch vạn niên của một ngày dương lịch");
    day->add_option("DATE", dayDate, "Ngày dương lịch YYYY-MM-DD")->required();

    std::vector<std::string> l2s;
    auto* lunar2solar = app.add_subcommand(
        "lunar2solar", "Ngày dương lịch của một ngày âm lịch; '-' đọc mỗi dòng một yêu cầu NGÀY THÁNG NĂM");
    lunar2solar->add_option("ARGS", l2s, "NGÀY THÁNG NĂM âm lịch, hoặc -")->required();

    std::vector<std::string> spanArgs;
    auto* spanCmd =
        app.add_subcommand("span", "Khoảng cách năm, tháng, ngày giữa hai ngày; '-' đọc mỗi dòng hai ngày A B");
    spanCmd->add_option("ARGS", spanArgs, "Hai ngày YYYY-MM-DD (0100–9999), hoặc -")->required();

    std::vector<std::string> telexArgs;
    auto* telexCmd = app.add_subcommand("telex", "Đổi chữ gõ kiểu Telex sang Unicode; '-' đọc từng dòng");
    telexCmd->add_option("TEXT", telexArgs, "Chữ cần đổi, hoặc -")->required();

    std::vector<std::string> vniArgs;
    auto* vniCmd = app.add_subcommand("vni", "Đổi chữ gõ kiểu VNI sang Unicode; '-' đọc từng dòng");
    vniCmd->add_option("TEXT", vniArgs, "Chữ cần đổi, hoặc -")->required();

    std::string dumpFrom, dumpTo;
    bool raw = false;
    auto* dumpCmd = app.add_subcommand("dump", "Mỗi ngày từ FROM đến TO một dòng JSON");
    dumpCmd->add_option("FROM", dumpFrom, "Ngày đầu YYYY-MM-DD")->required();
    dumpCmd->add_option("TO", dumpTo, "Ngày cuối YYYY-MM-DD")->required();
    dumpCmd->add_flag("--raw", raw, "Chữ ở dạng gõ VNI như khi lưu");

    for (const cli::WordsCommand& command : cli::eventCommands()) // listed in the help; run above
        app.add_subcommand(std::string(command.name), std::string(command.summary));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "lichlumo-cli: " << e.what() << " (xem lichlumo-cli --help)\n";
        return kUsageError;
    }

    try {
        if (*day) {
            std::cout << report(dateArgument(dayDate));
        } else if (*lunar2solar) {
            if (isStdin(l2s))
                batch(3, "NGÀY THÁNG NĂM", [](const auto& w) { return lunarToSolar(w[0], w[1], w[2]); });
            else if (l2s.size() == 3)
                std::cout << lunarToSolar(l2s[0], l2s[1], l2s[2]) << '\n';
            else
                throw UsageError{"lunar2solar cần NGÀY THÁNG NĂM hoặc -"};
        } else if (*spanCmd) {
            if (isStdin(spanArgs))
                batch(2, "hai ngày A B", [](const auto& w) { return span(w[0], w[1]); });
            else if (spanArgs.size() == 2)
                std::cout << span(spanArgs[0], spanArgs[1]) << '\n';
            else
                throw UsageError{std::string("span cần hai ngày YYYY-MM-DD hoặc -")};
        } else if (*telexCmd || *vniCmd) {
            const auto& args = *telexCmd ? telexArgs : vniArgs;
            const auto convert = *telexCmd ? telex : [](const std::string& t) { return VniToUtf8(t); };
            if (args.size() != 1)
                throw UsageError{std::string(*telexCmd ? "telex" : "vni") +
                                 " cần đúng một TEXT (đặt trong dấu nháy) hoặc -"};
            if (isStdin(args))
                batch(0, "một dòng chữ", [&](const auto& w) { return convert(w[0]); });
            else
                std::cout << convert(args[0]) << '\n';
        } else if (*dumpCmd) {
            dump(dumpFrom, dumpTo, raw);
        } else {
            std::cout << report(today());
        }
    } catch (const UsageError& e) {
        std::cerr << "lichlumo-cli: " << e.message << '\n';
        return kUsageError;
    }
    return 0;
}
