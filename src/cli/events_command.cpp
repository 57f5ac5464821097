/*
 * Implements the events command and its add, edit, remove and holidays subcommands. runEvents
 * picks the subcommand from the first word and falls back to listing. Each handler parses its own
 * options with CommandArgs, answers --help, and checks its words before opening an EventSession.
 * It then either loads the file or changes it inside update, whose callback returns whether the
 * file is written. add and edit share applyFields and keepProblem, so both apply the same rules to
 * names, dates, kinds and reminders.
 */
#include "cli/events_command.h"

#include <algorithm>
#include <ostream>
#include <random>

#include "cli/command_args.h"
#include "cli/command_line.h"
#include "cli/event_session.h"
#include "cli/json_object.h"
#include "events/death_date.h"
#include "events/event_texts.h"
#include "events/upcoming_events.h"
#include "events/yearly_rule.h"

namespace lumo::cli {
namespace {

// The long help shown by printCommandHelp. It describes the option rules that the handlers below
// check, so the two must change together.
constexpr std::string_view kDetails =
    "  lichlumo-cli events add TÊN --lunar NGÀY THÁNG [--leap] [--year NĂM] [--kind gio|sinh-nhat|khac]\n"
    "                      [--remind SỐ_NGÀY] [--note GHI_CHÚ]\n"
    "  lichlumo-cli events add TÊN --solar NGÀY THÁNG [--year NĂM] [--kind sinh-nhat|khac]\n"
    "                      [--remind SỐ_NGÀY] [--note GHI_CHÚ]\n"
    "  lichlumo-cli events add TÊN --died YYYY-MM-DD [--remind SỐ_NGÀY] [--note GHI_CHÚ]\n"
    "  lichlumo-cli events edit MÃ [--name TÊN] [--lunar NGÀY THÁNG [--leap] | --solar NGÀY THÁNG | --died "
    "YYYY-MM-DD]\n"
    "                      [--year NĂM | --no-year] [--kind ...] [--remind SỐ_NGÀY] [--note GHI_CHÚ]\n"
    "  lichlumo-cli events remove MÃ\n"
    "  lichlumo-cli events holidays [KHÓA on|off]\n"
    "\n"
    "Ngày giỗ, sinh nhật và các ngày hằng năm của gia đình, lưu trong $XDG_DATA_HOME/lichlumo/events.txt\n"
    "(mặc định ~/.local/share/lichlumo/events.txt).\n"
    "\n"
    "  events             liệt kê các sự kiện: mã, lần tới, số ngày còn lại, tên của lần tới theo\n"
    "                     phong tục (giỗ đầu, giỗ hết; sinh nhật ghi số tuổi tròn, từ 0 lúc sinh)\n"
    "    --json           mỗi sự kiện một dòng JSON\n"
    "    --from NGÀY      tính lần tới kể từ NGÀY (YYYY-MM-DD) thay vì hôm nay\n"
    "  add TÊN            thêm một sự kiện và in mã của nó\n"
    "    --lunar NGÀY THÁNG  ngày âm lịch; thêm --leap khi ngày gốc ở tháng nhuận\n"
    "    --solar NGÀY THÁNG  ngày dương lịch\n"
    "    --died YYYY-MM-DD  ngày mất theo dương lịch (như trên giấy chứng tử): lưu thành ngày giỗ\n"
    "                     âm lịch của ngày ấy, cả tháng nhuận và năm âm lịch; in ra ngày âm lịch ấy\n"
    "    --year NĂM       năm của ngày gốc (1900–2199), theo lịch của ngày ấy: với --lunar là năm\n"
    "                     âm lịch (ngày cuối năm âm lịch có thể rơi vào tháng 1, 2 năm dương lịch sau);\n"
    "                     lần đầu là chính ngày ấy\n"
    "    --kind           gio (ngày giỗ), sinh-nhat (sinh nhật) hoặc khac (mặc định)\n"
    "    --remind SỐ_NGÀY nhắc trước từ 0 đến 30 ngày (mặc định 0: nhắc đúng ngày)\n"
    "    --note GHI_CHÚ   ghi chú\n"
    "  edit MÃ            sửa sự kiện có mã ấy, giữ nguyên mã (lịch .ics nhập lại thì cập nhật nó);\n"
    "                     chỉ đổi những gì được cho, các tùy chọn như add, thêm --name TÊN,\n"
    "                     --no-year bỏ năm của ngày gốc; ngày mới cho cả --leap nếu ở tháng nhuận\n"
    "  remove MÃ          xóa sự kiện có mã ấy\n"
    "  holidays           liệt kê các ngày lễ có sẵn, bật hay tắt\n"
    "  holidays KHÓA on|off  bật hoặc tắt một ngày lễ\n"
    "\n"
    "Một mục sai trong tệp (dòng và lý do được báo) được giữ nguyên trong tệp, các mục khác vẫn dùng.\n"
    "Khi đó events và holidays in các mục đọc được rồi thoát với trạng thái 3.\n";

// Declared ahead because kEvents names it before its definition.
void runEvents(const CommandInput& input);

// The record returned by eventsCommand, with runEvents as its run function.
constexpr Command kEvents = {
    "events",
    "[--json] [--from NGÀY]",
    "Ngày giỗ, sinh nhật và ngày hằng năm: xem, thêm (add), sửa (edit), xóa (remove), ngày lễ (holidays)",
    kDetails,
    {},
    runEvents,
    true};

// Prints the help and returns true when it was asked for.
bool helped(const CommandArgs& args, const CommandInput& input)
{
    // Callers return as soon as this is true, so no other check runs when help is asked for.
    if (args.wantsHelp())
        printCommandHelp(input.out, kEvents);
    return args.wantsHelp();
}

void requirePositionals(const CommandArgs& args, std::size_t count, std::string_view form)
{
    // Too many and too few words are both refused with the same usage form.
    if (args.positionals().size() != count)
        throw UsageError{"cần đúng dạng: lichlumo-cli " + std::string(form) + " (xem lichlumo-cli events --help)"};
}

// --- events -----------------------------------------------------------

void list(const CommandInput& input, std::span<const std::string> words)
{
    static constexpr OptionForm kOptions[] = {{"--json", 0}, {"--from", 1}};
    const CommandArgs args(words, kOptions);
    if (helped(args, input))
        return;
    // runEvents has already routed add, edit, remove and holidays elsewhere, so any positional
    // word reaching list is an unknown subcommand.
    if (!args.positionals().empty())
        throw UsageError{"events không có lệnh " + quotedWord(args.positionals()[0]) +
                         " (chỉ có add, edit, remove, holidays)"};
    // --from takes one word, and that date replaces the day the command runs on.
    const DateValue today = args.has("--from") ? dateArgument(args.values("--from")[0]) : input.today;

    // Notes about unreadable entries go to the error stream, so standard output carries only the
    // list.
    EventSession session(input.err);
    const EventsFile file = session.load();
    const std::vector<UpcomingEvent> rows = upcomingEvents(file.events, today);

    std::string out;
    const bool json = args.has("--json");
    for (const UpcomingEvent& row : rows) {
        const Event& e = *row.event;
        const int daysLeft = row.daysLeft;
        // In the JSON branch, each object carries the same keys. The four next-related keys are
        // null when the event has no next occurrence.
        if (json) {
            JsonObject o(out);
            o.text("id", e.id);
            o.text("name", e.name);
            o.text("kind", kindKey(e.kind));
            o.text("calendar", e.date.calendar == CalendarKind::Lunar ? "lunar" : "solar");
            o.number("day", e.date.day);
            o.number("month", e.date.month);
            o.boolean("leap", e.date.leap);
            // A year is written only when the event's date has one; otherwise the key is null.
            e.date.year ? o.number("year", *e.date.year) : o.null("year");
            o.number("remind", e.remindDays);
            o.text("note", e.note);
            if (row.next) {
                o.text("next", row.next->day.isoDate());
                const LunarDate& l = row.next->lunarDay;
                o.text("nextLunar", std::to_string(l.day) + "/" + std::to_string(l.month) + std::string(leapMark(l)) +
                                        "/" + std::to_string(l.year));
                o.number("daysLeft", daysLeft);
                o.text("nextName", row.nextName);
            } else {
                o.null("next");
                o.null("nextLunar");
                o.null("daysLeft");
                o.null("nextName");
            }
            continue;
        }
        // The text line is the id, then either the next date and the days left, or ten dashes, the
        // width of a YYYY-MM-DD date.
        out += e.id + "  ";
        if (row.next)
            out += row.next->day.isoDate() + "  " + daysLeftText(daysLeft);
        else
            out += "----------  không còn lần nào trong bảng";
        // The name of the next occurrence is used when there is one; otherwise the event's own
        // name.
        out += "  " + (row.next ? row.nextName : e.name) + "  (" + std::string(kindLabel(e.kind, e.date.calendar)) +
               ", " + yearlyDateText(e.date);
        if (e.remindDays > 0)
            out += ", nhắc trước " + std::to_string(e.remindDays) + " ngày";
        out += ")\n";
    }
    // The "no events yet" sentence is shown only in text mode and only when everything was read.
    // An empty list after a partial read could hide entries that exist.
    if (!json && rows.empty() && session.whole())
        out = "Chưa có sự kiện nào (thêm bằng: lichlumo-cli events add TÊN --lunar NGÀY THÁNG).\n";
    input.out << out;
    // Called after printing, so the entries that were read are shown before the command fails.
    session.requireWhole();
}

// --- events add ---------------------------------------------------------

std::string eventProblemText(EventProblem problem)
{
    switch (problem) {
    case EventProblem::None: return {};
    case EventProblem::EmptyName: return "tên sự kiện không được để trống";
    case EventProblem::BadText: return "tên hay ghi chú có ký tự điều khiển hoặc không phải UTF-8";
    case EventProblem::RemindOutOfRange: return "--remind cần số ngày từ 0 đến 30";
    case EventProblem::SolarGio: return "ngày giỗ tính theo âm lịch: dùng --lunar";
    }
    // Reached only by a value outside the listed enumerators.
    return {};
}

// The giỗ of a death on the day given: its lunar date and lunar year.
YearlyDate diedDate(const std::string& text)
{
    // The death day is a solar date. gioDateOfDeath gives its lunar date with leap flag and lunar
    // year, or nothing outside the table.
    const DateValue day = dateArgument(text);
    const std::optional<YearlyDate> gio = gioDateOfDeath(day);
    if (!gio)
        throw UsageError{"ngày mất " + text +
                         " nằm ngoài bảng âm lịch (1900-01-31 đến 2200-02-14), không tính được ngày giỗ"};
    return *gio;
}

// --died gives a whole lunar date with its year, and a giỗ.
void checkDied(const CommandArgs& args)
{
    // --died already fixes the calendar, day, month, leap flag and year, so every option that sets
    // one of these clashes with it.
    if (!args.has("--died"))
        return;
    for (const std::string_view other : {"--lunar", "--solar", "--leap", "--year", "--no-year"})
        if (args.has(other))
            throw UsageError{"--died đã cho cả ngày lẫn năm âm lịch, không dùng cùng " + std::string(other)};
    // --kind may come with --died only when it names the death-anniversary key.
    if (args.has("--kind") && args.values("--kind")[0] != kindKey(EventKind::DeathAnniversary))
        throw UsageError{"--died chỉ dùng cho ngày giỗ (--kind gio)"};
}

// Fills in what the words give of an event's fields, leaving the others
// as they are; a new date is whole (--lunar without --leap is not leap).
void applyFields(const CommandArgs& args, Event& event)
{
    // --died is applied first and sets the date and kind. checkDied has already refused every
    // option that could change them afterwards.
    if (args.has("--lunar") && args.has("--solar"))
        throw UsageError{"cần một trong hai: --lunar NGÀY THÁNG hoặc --solar NGÀY THÁNG"};
    // Repeated here because edit reaches applyFields without an earlier checkDied.
    checkDied(args);
    if (args.has("--died")) {
        event.date = diedDate(args.values("--died")[0]);
        event.kind = EventKind::DeathAnniversary;
    }
    if (args.has("--note"))
        event.note = trimmed(args.values("--note")[0]);
    if (args.has("--lunar") || args.has("--solar")) {
        const bool lunarDate = args.has("--lunar");
        const std::vector<std::string>& dayMonth = args.values(lunarDate ? "--lunar" : "--solar");
        event.date.calendar = lunarDate ? CalendarKind::Lunar : CalendarKind::Solar;
        // Only the numbers are read here. Whether the day and month exist in that calendar is left
        // to dateProblem in keepProblem.
        event.date.day = numberArgument(dayMonth[0], "NGÀY");
        event.date.month = numberArgument(dayMonth[1], "THÁNG");
        // A new date always takes its leap flag from --leap, so an earlier leap flag does not
        // carry over.
        event.date.leap = args.has("--leap");
    } else if (args.has("--leap"))
        throw UsageError{"--leap chỉ dùng với --lunar"};
    // --year is set apart from the date, so edit --year changes the year and keeps the stored day
    // and month.
    if (args.has("--year"))
        event.date.year = numberArgument(args.values("--year")[0], "NĂM");
    if (args.has("--kind")) {
        const std::optional<EventKind> kind = kindOfKey(args.values("--kind")[0]);
        if (!kind)
            throw UsageError{"--kind cần gio, sinh-nhat hoặc khac, không phải " + quotedWord(args.values("--kind")[0])};
        event.kind = *kind;
    }
    if (args.has("--remind"))
        event.remindDays = numberArgument(args.values("--remind")[0], "--remind");
}

// Why the event cannot be kept, as the command line tells it; empty when it can.
std::string keepProblem(const Event& event)
{
    // Checks run in order: bidi characters in the name, then eventProblem, then dateProblem. Only
    // the first problem found is reported.
    if (nameTextProblem(event.name) == NameTextProblem::BidiControl)
        return "tên có ký tự điều khiển hướng chữ (như U+202E, U+200F), làm chữ hiện sai thứ tự";
    if (const EventProblem problem = eventProblem(event); problem != EventProblem::None)
        return eventProblemText(problem);
    if (const DateProblem problem = dateProblem(event.date); problem != DateProblem::None)
        return dateProblemText(problem, event.date, DateWording::CommandLine);
    return {};
}

void add(const CommandInput& input, std::span<const std::string> words)
{
    static constexpr OptionForm kOptions[] = {{"--lunar", 2}, {"--solar", 2}, {"--died", 1},   {"--leap", 0},
                                              {"--year", 1},  {"--kind", 1},  {"--remind", 1}, {"--note", 1}};
    const CommandArgs args(words, kOptions);
    if (helped(args, input))
        return;
    requirePositionals(args, 1, "events add TÊN --lunar NGÀY THÁNG hoặc --solar NGÀY THÁNG");
    // --died without a clashing option also satisfies the date requirement checked next.
    checkDied(args);
    if (!args.has("--died") && !args.has("--lunar") && !args.has("--solar"))
        throw UsageError{"cần một trong ba: --lunar NGÀY THÁNG, --solar NGÀY THÁNG hoặc --died YYYY-MM-DD"};

    Event event;
    event.name = trimmed(args.positionals()[0]);
    applyFields(args, event);
    // The event is checked before the store is opened, so a bad word never touches the file.
    if (const std::string problem = keepProblem(event); !problem.empty())
        throw UsageError{problem};

    // addEvent receives a generator whose every call returns a fresh 32-bit value from
    // random_device.
    std::random_device random;
    // Returning true asks update to write the file. event.id is filled in inside the callback and
    // printed afterwards.
    EventSession(input.err).update([&](EventsFile& file) {
        event.id = addEvent(file, event, [&] { return static_cast<std::uint32_t>(random()); });
        return true;
    });
    // The id stays alone on standard output, for scripts.
    if (args.has("--died"))
        input.err << deathConversionText(dateArgument(args.values("--died")[0]), event.date) << '\n';
    input.out << event.id << '\n';
}

// --- events edit --------------------------------------------------------

void edit(const CommandInput& input, std::span<const std::string> words)
{
    static constexpr OptionForm kOptions[] = {{"--name", 1},   {"--lunar", 2}, {"--solar", 2},   {"--died", 1},
                                              {"--leap", 0},   {"--year", 1},  {"--no-year", 0}, {"--kind", 1},
                                              {"--remind", 1}, {"--note", 1}};
    const CommandArgs args(words, kOptions);
    if (helped(args, input))
        return;
    requirePositionals(args, 1, "events edit MÃ [--name TÊN] [--lunar NGÀY THÁNG | --solar NGÀY THÁNG] ...");
    // At least one option of kOptions must be present; the id alone changes nothing.
    if (std::ranges::none_of(kOptions, [&](const OptionForm& o) { return args.has(o.name); }))
        throw UsageError{"events edit cần ít nhất một thay đổi (xem lichlumo-cli events --help)"};
    if (args.has("--year") && args.has("--no-year"))
        throw UsageError{"cần một trong hai: --year NĂM hoặc --no-year"};
    Event wordsOnly; // a wrong word is told before the file is locked
    // wordsOnly is also reused below for the conversion message: a --died date sets the whole date
    // whatever the stored event holds.
    applyFields(args, wordsOnly);

    const std::string& id = args.positionals()[0];
    bool found = false;
    std::string problem;
    // The fields are read and checked against the event as it is under the
    // lock, so a change made meanwhile by the window is kept.
    EventSession(input.err).update([&](EventsFile& file) {
        // found and problem are set inside the callback and read after update returns. Returning
        // false leaves the file unwritten.
        const Event* current = findEvent(file, id);
        found = current != nullptr;
        if (!found)
            return false;
        // The change is made on a copy. The stored event changes only through replaceEvent.
        Event event = *current;
        if (args.has("--name"))
            event.name = trimmed(args.values("--name")[0]);
        applyFields(args, event);
        // Applied after applyFields, so --no-year removes any year the stored event had. --year
        // together with --no-year was refused earlier.
        if (args.has("--no-year"))
            event.date.year.reset();
        problem = keepProblem(event);
        // The file is written only when the edited event has no problem and replaceEvent returns
        // true.
        return problem.empty() && replaceEvent(file, event);
    });
    // The errors are raised after update has returned, from the flags its callback set.
    if (!found)
        throw UsageError{"không có sự kiện mã " + quotedWord(id) + " (xem mã bằng: lichlumo-cli events)"};
    if (!problem.empty())
        throw UsageError{problem};
    if (args.has("--died"))
        input.err << deathConversionText(dateArgument(args.values("--died")[0]), wordsOnly.date) << '\n';
}

// --- events remove ------------------------------------------------------

void remove(const CommandInput& input, std::span<const std::string> words)
{
    const CommandArgs args(words, {});
    if (helped(args, input))
        return;
    requirePositionals(args, 1, "events remove MÃ");
    const std::string& id = args.positionals()[0];
    bool found = false;
    EventSession(input.err).update([&](EventsFile& file) {
        // The file is written only when an event with that id was removed.
        found = removeEvent(file, id);
        return found;
    });
    if (!found)
        throw UsageError{"không có sự kiện mã " + quotedWord(id) + " (xem mã bằng: lichlumo-cli events)"};
}

// --- events holidays ----------------------------------------------------

void holidays(const CommandInput& input, std::span<const std::string> words)
{
    const CommandArgs args(words, {});
    if (helped(args, input))
        return;
    const std::vector<std::string>& p = args.positionals();
    // With no words, the command lists each built-in holiday with its switch. It reads the file
    // without writing it.
    if (p.empty()) {
        EventSession session(input.err);
        const EventsFile file = session.load();
        std::string out;
        for (const Holiday& h : builtInHolidays()) {
            std::string key(h.key);
            // Keys are padded with spaces to 18 bytes. A longer key is kept whole, because the max
            // keeps its own size.
            key.resize(std::max<std::size_t>(key.size(), 18), ' ');
            out += key + (file.switches.isOn(h.key) ? "bật  " : "tắt  ") + std::string(h.name) + " (" +
                   holidayDateText(h) + ")\n";
        }
        input.out << out;
        // As in list, the holidays are printed first and the command fails afterwards if something
        // could not be read.
        session.requireWhole();
        return;
    }
    requirePositionals(args, 2, "events holidays KHÓA on|off");
    // Only built-in holiday keys can be switched. The key and the on or off word are checked
    // before the file is opened.
    if (!holidayOfKey(p[0]))
        throw UsageError{"không có ngày lễ khóa " + quotedWord(p[0]) +
                         " (xem các khóa bằng: lichlumo-cli events holidays)"};
    if (p[1] != "on" && p[1] != "off")
        throw UsageError{"cần on hoặc off, không phải " + quotedWord(p[1])};
    EventSession(input.err).update([&](EventsFile& file) {
        file.switches.set(p[0], p[1] == "on");
        return true;
    });
}

void runEvents(const CommandInput& input)
{
    const std::span<const std::string> words = input.words;
    // With no words, the verb is empty and the list runs.
    const std::string_view verb = words.empty() ? std::string_view() : std::string_view(words[0]);
    if (verb == "add")
        add(input, words.subspan(1));
    else if (verb == "edit")
        edit(input, words.subspan(1));
    else if (verb == "remove")
        remove(input, words.subspan(1));
    else if (verb == "holidays")
        holidays(input, words.subspan(1));
    else
        list(input, words);
}

} // namespace

const Command& eventsCommand()
{
    return kEvents;
}

} // namespace lumo::cli
