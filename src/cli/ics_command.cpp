/*
 * Implements the ics command: it checks two years and the options, picks which kinds of entries to
 * include, and reads the events file only when holidays or events are wanted. It then turns the
 * entries between the two years into iCalendar text and writes it to a file or standard output.
 * The events file is checked for unread entries only after the output is written, so the readable
 * entries still come out first; the help text gives status 3 for that case.
 */
#include "cli/ics_command.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>

#include "cli/command_args.h"
#include "cli/command_line.h"
#include "cli/event_session.h"
#include "events/icalendar.h"
#include "events/yearly_rule.h"
#include "platform/file_error.h"
#include "platform/posix_file_system.h"

namespace lumo::cli {
namespace {

// Help body shown after the usage line; it gives the default selection when none of --holidays,
// --monthly or --events is given, and that default must match the one runIcs sets.
constexpr std::string_view kDetails =
    "\nLịch iCalendar (RFC 5545) có mọi lần các ngày lễ và sự kiện rơi vào các năm dương lịch\n"
    "TỪ_NĂM..ĐẾN_NĂM (1900–2199), mỗi lần một sự kiện cả ngày, để nhập vào lịch khác\n"
    "(GNOME Calendar, Thunderbird, Google, điện thoại).\n"
    "Nhập lại lần nữa thì sửa các sự kiện cũ, không thêm bản sao.\n"
    "\n"
    "  --holidays   các ngày lễ đang bật (xem lichlumo-cli events holidays)\n"
    "  --monthly    mùng một và rằm mọi tháng âm lịch, cả tháng nhuận\n"
    "  --events     các sự kiện của bạn (lichlumo-cli events)\n"
    "               không có cả ba: ngày lễ và sự kiện, không có mùng một và rằm\n"
    "  --alarm-hour GIỜ\n"
    "               giờ nhắc mỗi sự kiện (0–23, mặc định 8): vào ngày đó và, khi nhắc trước,\n"
    "               thêm một lần nhắc chừng ấy ngày trước; ngày lễ không nhắc\n"
    "  -o TỆP       ghi vào TỆP thay vì ra màn hình\n"
    "\n"
    "Khi tệp sự kiện có mục không đọc được, lịch chỉ có các mục đọc được và lệnh thoát với trạng thái 3.\n";

// numberArgument parses the text, and any year outside kFirstEventYear..kLastEventYear is a usage
// error, so calendarEntries only ever gets years the lunar table covers.
int yearArgument(const std::string& text)
{
    const int year = numberArgument(text, "NĂM");
    if (year < kFirstEventYear || year > kLastEventYear)
        throw UsageError{"năm " + std::to_string(year) + " nằm ngoài bảng âm lịch (từ 1900 đến 2199)"};
    return year;
}

// Both ends are accepted: 0 and 23 pass, while 24 or -1 is a usage error.
int alarmHourArgument(const std::string& text)
{
    const int hour = numberArgument(text, "GIỜ");
    if (hour < 0 || hour > 23)
        throw UsageError{"giờ nhắc " + std::to_string(hour) + " không có trong ngày (từ 0 đến 23)"};
    return hour;
}

constexpr std::int64_t kLastStampSeconds = 253402300799; // 9999-12-31T23:59:59Z

// SOURCE_DATE_EPOCH when set, for output that a build can reproduce; else now.
std::int64_t stampSeconds()
{
    // An empty SOURCE_DATE_EPOCH counts as unset and falls through to the current time.
    if (const char* fixed = std::getenv("SOURCE_DATE_EPOCH"); fixed && *fixed) {
        char* end = nullptr;
        // The checks reject text with no digits (end == fixed), trailing text such as "12x" (*end
        // != '\0'), and negative values.
        const long long value = std::strtoll(fixed, &end, 10);
        // Up to the last second of 9999: the stamp has four digits of year.
        if (end == fixed || *end != '\0' || value < 0 || value > kLastStampSeconds)
            throw UsageError{"SOURCE_DATE_EPOCH cần số giây từ 1970 đến hết năm 9999 (0 đến " +
                             std::to_string(kLastStampSeconds) + "), không phải " + quotedWord(fixed)};
        return value;
    }
    return static_cast<std::int64_t>(std::time(nullptr));
}

void runIcs(const CommandInput& input)
{
    // The number after each option is how many values it takes: 0 for a plain flag, 1 for
    // --alarm-hour and -o, which are read with values()[0].
    static constexpr OptionForm kOptions[] = {
        {"--holidays", 0}, {"--monthly", 0}, {"--events", 0}, {"--alarm-hour", 1}, {"-o", 1}};
    const CommandArgs args(input.words, kOptions);
    // Help is handled before the positional check, so "ics --help" works without years.
    if (args.wantsHelp())
        return printCommandHelp(input.out, icsCommand());
    if (args.positionals().size() != 2)
        throw UsageError{"ics cần TỪ_NĂM ĐẾN_NĂM (xem lichlumo-cli ics --help)"};
    const int from = yearArgument(args.positionals()[0]);
    const int to = yearArgument(args.positionals()[1]);
    // Equal years are allowed and give one year's calendar, from 1 January to 31 December.
    if (from > to)
        throw UsageError{"năm đầu " + std::to_string(from) + " ở sau năm cuối " + std::to_string(to)};
    const int alarmHour =
        args.has("--alarm-hour") ? alarmHourArgument(args.values("--alarm-hour")[0]) : kDefaultAlarmHour;

    EntrySelection selection{args.has("--holidays"), args.has("--monthly"), args.has("--events")};
    // With no selection flag, holidays and personal events are included but not the monthly first
    // and fifteenth days.
    if (!selection.holidays && !selection.monthly && !selection.events)
        selection = {true, false, true};
    // The session is only needed for holidays or events, because holiday switches and events both
    // come from the events file; a monthly-only calendar uses an empty EventsFile and reads no
    // file.
    std::optional<EventSession> session;
    if (selection.events || selection.holidays)
        session.emplace(input.err);
    const EventsFile file = session ? session->load() : EventsFile{};
    // stampSeconds runs before anything is written, so a bad SOURCE_DATE_EPOCH stops the command
    // with no partial output.
    const std::string text =
        icsCalendar(calendarEntries(file.events, file.switches, selection, DateValue::fromYmd(from, 1, 1),
                                    DateValue::fromYmd(to, 12, 31)),
                    stampSeconds(), alarmHour);
    if (args.has("-o")) {
        PosixFileSystem files;
        const std::string& path = args.values("-o")[0];
        // A returned FileError is printed as a warning line and the command goes on, so the
        // written file is still counted as output.
        if (const std::optional<FileError> unsynced = writeUserFile(files, path, text))
            input.err << "lichlumo-cli: " << unsyncedMessage(*unsynced, path) << '\n';
    } else
        input.out << text;
    // Runs last, after the calendar is already out, so unread entries never suppress the readable
    // ones.
    if (session)
        session->requireWhole();
}

} // namespace

const Command& icsCommand()
{
    static constexpr Command command = {"ics",
                                        "TỪ_NĂM ĐẾN_NĂM [TÙY_CHỌN...]",
                                        "Lịch iCalendar (.ics) các ngày lễ và sự kiện của những năm TỪ_NĂM..ĐẾN_NĂM",
                                        kDetails,
                                        {},
                                        runIcs,
                                        true};
    return command;
}

} // namespace lumo::cli
