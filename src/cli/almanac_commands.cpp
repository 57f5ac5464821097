/*
 * Implements the day, lunar2solar, span, telex, vni and dump commands and their help table. Each
 * run function checks its word count, turns arguments into dates or texts, and turns calendar
 * exceptions into UsageError messages that name the accepted form and range. The commands that
 * accept "-" instead hand the input stream to batch, which answers line by line. It uses the same
 * helpers but answers each failed line inline, so one bad request does not stop the stream.
 * almanacCommands exposes the table that runCommandLine dispatches on.
 */
#include "cli/almanac_commands.h"

#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "calendar/calendar_error.h"
#include "calendar/date_span.h"
#include "calendar/lunar.h"
#include "cli/day_report.h"
#include "cli/dump_line.h"
#include "cli/event_session.h"
#include "shell/typed_lunar_date.h"
#include "shell/utf.h"
#include "shell/vietnamese_text.h"

namespace lumo::cli {
namespace {

// Used only in messages; it has to match the bounds that lunar() enforces, which this file does
// not check.
constexpr std::string_view kTableRange = "1900-01-31..2200-02-14";

// The dates a command takes: those of the lunar table, or any of the date type.
struct DateForm {
    std::string_view first;
    std::string_view last;
};
// Only the message text depends on the form; parsing is the same for both, so a table-only date is
// refused later, by report.
constexpr DateForm kTableDates = {"1900-01-31", "2200-02-14"};
constexpr DateForm kAnyDate = {"0100-01-01", "9999-12-31"};

// A solar date written YYYY-MM-DD. Only the shape and the date type are
// checked here; a day outside the table is refused by what needs the table.
DateValue dateArgument(const std::string& text, DateForm form)
{
    try {
        return parseIsoDate(text);
    } catch (const CalendarError&) {
        // The CalendarError is replaced rather than passed on, so the user sees the expected
        // YYYY-MM-DD form and the range that fits the command.
        throw UsageError{"ngày không hợp lệ " + quotedWord(text) + ": cần một ngày có thật dạng YYYY-MM-DD, từ " +
                         std::string(form.first) + " đến " + std::string(form.last)};
    }
}

std::string report(DateValue date)
{
    try {
        return dayReport(date);
    } catch (const RangeError&) {
        // dayReport throws RangeError for dates outside the lunar table; the message repeats the
        // table range so the user knows which dates work.
        throw UsageError{"ngày " + date.isoDate() + " nằm ngoài bảng âm lịch (" + std::string(kTableRange) + ")"};
    }
}

std::string lunarToSolar(const std::string& day, const std::string& month, const std::string& year)
{
    // Built before the try so that every catch below can quote exactly what the user typed, joined
    // as D/M/Y.
    const std::string asked = quotedWord(day + "/" + month + "/" + year);
    try {
        // The solar date is found first and then converted back with TransLu, so the printed lunar
        // date is the one actually found, for example the ordinary month when a leap month also
        // exists.
        const DateValue solar = TransSolar(day, month, year);
        return solar.isoDate() + " " + TransLu(solar);
    } catch (const InputError&) {
        throw UsageError{asked + " không phải ba số nguyên NGÀY THÁNG NĂM (mỗi số tối đa 9 chữ số)"};
    } catch (const NotFoundError&) {
        throw UsageError{"không có ngày âm lịch " + asked};
    } catch (const RangeError&) {
        throw UsageError{"ngày âm lịch " + asked + " nằm ngoài bảng âm lịch (âm lịch 1/1/1900..30/12/2199, " +
                         "dương lịch " + std::string(kTableRange) + ")"};
    }
}

std::string span(const std::string& first, const std::string& second)
{
    // Both dates take the full date range, and the VNI result of DateSpanText is converted for
    // display.
    return vniToUtf8(DateSpanText(dateArgument(first, kAnyDate), dateArgument(second, kAnyDate)));
}

std::string telex(const std::string& text)
{
    std::u16string converted = fromUtf8(text);
    return toUtf8(TelexToUnicode(converted));
}

std::vector<std::string> wordsOf(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

bool readsInput(const CommandInput& input)
{
    // Batch mode only when "-" is the single word; "-" together with other words is refused by
    // each command's word-count check.
    return input.words.size() == 1 && input.words[0] == "-";
}

// One answer line per input line; a failed request answers "error: " and
// its message, so the lines still pair up. `fields` words a line, or 0 for
// the whole line as one text.
template <typename Answer>
void batch(const CommandInput& input, std::size_t fields, std::string_view form, Answer answer)
{
    std::string line;
    while (std::getline(input.in, line)) {
        // Removes a trailing carriage return so lines with CRLF endings split into the same words
        // as LF lines.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        try {
            // With fields 0 the whole line, spaces included, is the single word, and the size
            // check below always passes.
            const std::vector<std::string> w = fields == 0 ? std::vector<std::string>{line} : wordsOf(line);
            // Example: fields 3 with "1 1" or "1 1 2000 x" throws here, and the catch below prints
            // "error: cần NGÀY THÁNG NĂM".
            if (w.size() != std::max<std::size_t>(fields, 1))
                throw UsageError{"cần " + std::string(form)};
            input.out << answer(w) << '\n';
        } catch (const UsageError& e) {
            input.out << "error: " << e.message << '\n';
        }
    }
}

void runDay(const CommandInput& input)
{
    if (input.words.size() != 1)
        throw UsageError{"lệnh day cần đúng một NGÀY dạng YYYY-MM-DD"};
    // Example: 1900-01-30 parses but report throws UsageError, because the table starts at
    // 1900-01-31.
    const DateValue date = dateArgument(input.words[0], kTableDates);
    input.out << report(date);
    // Without a home there is no events file: the almanac alone.
    if (eventsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")).empty())
        return;
    EventSession session(input.err);
    // The almanac is written before the events file is read, so it stays in the output even when
    // loading reports problems.
    input.out << dayEntriesReport(session.load(), date);
    // Called after both reports are written, so whatever it signals comes after a complete answer.
    session.requireWhole();
}

void runLunarToSolar(const CommandInput& input)
{
    const auto& w = input.words;
    if (readsInput(input))
        batch(input, 3, "NGÀY THÁNG NĂM", [](const auto& l) { return lunarToSolar(l[0], l[1], l[2]); });
    else if (w.size() == 3)
        input.out << lunarToSolar(w[0], w[1], w[2]) << '\n';
    else
        throw UsageError{"lệnh lunar2solar cần NGÀY THÁNG NĂM âm lịch hoặc -"};
}

void runSpan(const CommandInput& input)
{
    const auto& w = input.words;
    if (readsInput(input))
        batch(input, 2, "hai ngày A B dạng YYYY-MM-DD", [](const auto& l) { return span(l[0], l[1]); });
    else if (w.size() == 2)
        input.out << span(w[0], w[1]) << '\n';
    else
        throw UsageError{"lệnh span cần hai ngày dạng YYYY-MM-DD hoặc -"};
}

void convertText(const CommandInput& input, std::string_view command, std::string (*convert)(const std::string&))
{
    // Checked before readsInput; a lone "-" passes this check and then switches to batch mode.
    if (input.words.size() != 1)
        throw UsageError{"lệnh " + std::string(command) + " cần đúng một CHỮ (đặt trong dấu nháy) hoặc -"};
    if (readsInput(input))
        batch(input, 0, "một dòng chữ", [&](const auto& l) { return convert(l[0]); });
    else
        input.out << convert(input.words[0]) << '\n';
}

void runTelex(const CommandInput& input)
{
    convertText(input, "telex", telex);
}

void runVni(const CommandInput& input)
{
    // A lambda with no captures converts to the plain function pointer that convertText takes.
    convertText(input, "vni", [](const std::string& text) { return vniToUtf8(text); });
}

void runDump(const CommandInput& input)
{
    if (input.words.size() != 2)
        throw UsageError{"lệnh dump cần hai ngày TỪ ĐẾN dạng YYYY-MM-DD"};
    const DateValue first = dateArgument(input.words[0], kAnyDate);
    const DateValue last = dateArgument(input.words[1], kAnyDate);
    // Only the order is checked; any number of days up to the full date range is written.
    if (first > last)
        throw UsageError{"ngày đầu " + first.isoDate() + " ở sau ngày cuối " + last.isoDate()};
    // "--raw" is the only flag inputOf lets through for dump, because it is the only entry in
    // kRawFlag.
    const TextForm form = input.hasFlag("--raw") ? TextForm::Vni : TextForm::Unicode;
    constexpr std::size_t kChunk = 1 << 20;
    std::string buffer;
    buffer.reserve(kChunk);
    // Loops over serial day numbers, both ends included, so each date gets exactly one line in
    // order.
    for (int s = first.dayNumber(); s <= last.dayNumber(); ++s) {
        appendDumpLine(buffer, DateValue(s), form);
        // Writes out once the buffer is within 4 KiB of the reserved megabyte, which keeps it near
        // its reserved capacity however long the range is.
        if (buffer.size() > kChunk - 4096) {
            input.out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
        }
    }
    // Writes the remaining partial chunk; it may be empty.
    input.out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

// dump's accepted option words; Command::flags is a span over this array.
constexpr std::string_view kRawFlag[] = {"--raw"};

constexpr Command kCommands[] = {
    {"day",
     "NGÀY",
     "Lịch vạn niên của một ngày dương lịch",
     "\nNGÀY viết YYYY-MM-DD, từ 1900-01-31 đến 2200-02-14 (bảng âm lịch).\n"
     "Sau các dòng lịch, mỗi dòng một ngày lễ đang bật hoặc một sự kiện của gia đình rơi vào ngày ấy,\n"
     "như lichlumo-cli events và events holidays in. Một mục sai trong tệp sự kiện: in các mục\n"
     "đọc được, báo lỗi trên stderr và thoát với trạng thái 3.\n",
     {},
     runDay},
    {"lunar2solar",
     "NGÀY THÁNG NĂM | -",
     "Ngày dương lịch của một ngày âm lịch",
     "\nIn ngày dương lịch (YYYY-MM-DD) rồi ngày âm lịch tìm được. Năm âm lịch từ 1900\n"
     "đến 2199; khi một tháng có cả tháng thường và tháng nhuận, tháng thường được chọn.\n"
     "Với -, đọc mỗi dòng một yêu cầu NGÀY THÁNG NĂM.\n",
     {},
     runLunarToSolar},
    {"span",
     "NGÀY_A NGÀY_B | -",
     "Khoảng cách năm, tháng, ngày giữa hai ngày",
     "\nHai ngày dương lịch YYYY-MM-DD từ 0100-01-01 đến 9999-12-31, theo thứ tự nào cũng được.\n"
     "Với -, đọc mỗi dòng hai ngày.\n",
     {},
     runSpan},
    {"telex",
     "CHỮ | -",
     "Đổi chữ gõ kiểu Telex sang Unicode",
     "\nCHỮ là một đối số (đặt trong dấu nháy). Với -, đổi từng dòng của đầu vào chuẩn.\n",
     {},
     runTelex},
    {"vni",
     "CHỮ | -",
     "Đổi chữ gõ kiểu VNI sang Unicode",
     "\nCHỮ là một đối số (đặt trong dấu nháy). Với -, đổi từng dòng của đầu vào chuẩn.\n",
     {},
     runVni},
    {"dump", "TỪ ĐẾN [--raw]", "Mỗi ngày từ TỪ đến ĐẾN một dòng JSON",
     "\nTỪ và ĐẾN viết YYYY-MM-DD, từ 0100-01-01 đến 9999-12-31. Ngoài bảng âm lịch\n"
     "(1900-01-31..2200-02-14), các trường cần ngày âm lịch là null.\n"
     "  --raw  chữ ở dạng gõ VNI như khi lưu\n",
     kRawFlag, runDump},
};

} // namespace

std::span<const Command> almanacCommands()
{
    return kCommands;
}

} // namespace lumo::cli
