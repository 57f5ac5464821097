/*
 * Implements good-days. It checks two dates inside the lunar table and an activity, asks a
 * GoodDayFinder for the days in that range that pass its rules, and prints them through
 * goodDaysReport as text or JSON lines. With --list it prints the known activities instead. An
 * empty result produces no output: nothingFound judges every day again to count refusals by
 * reason, and that sentence is thrown as NothingFound.
 */
#include "cli/good_days_command.h"

#include <map>
#include <ostream>

#include "almanac/good_days.h"
#include "calendar/calendar_error.h"
#include "calendar/lunar.h"
#include "cli/command_args.h"
#include "cli/command_line.h"
#include "cli/json_object.h"
#include "cli/shown_text.h"

namespace lumo::cli {
namespace {

// The long help for printCommandHelp. It also states the exit statuses that NothingFound and
// UsageError lead to.
constexpr std::string_view kDetails =
    "  lichlumo-cli good-days --list\n"
    "\nCác ngày (YYYY-MM-DD, trong bảng âm lịch 1900-01-31..2200-02-14) tốt cho VIỆC, theo thứ tự\n"
    "ngày: ngày Hoàng đạo, nên làm VIỆC mà không kỵ nó, không phải ngày Tam nương (âm lịch mùng 3, 7,\n"
    "13, 18, 22, 27) hay Nguyệt kỵ (mùng 5, 14, 23); cưới hỏi, xây dựng, làm nhà, khởi công, động thổ\n"
    "và nhập trạch không vào tháng bảy âm lịch. Mỗi ngày một dòng: ngày, ngày âm lịch, Hoàng đạo,\n"
    "trực, việc khớp và các giờ tốt. VIỆC khớp một phần tên việc, không kể dấu và chữ hoa:\n"
    "\"cuoi hoi\" tìm được \"Cưới hỏi\"; gõ kiểu Telex (\"cuoiws hoir\") hay VNI (\"cu7o71i ho3i\")\n"
    "cũng được.\n"
    "\n"
    "  --for VIỆC   việc cần làm, một trong các việc của --list\n"
    "  --json       mỗi ngày một dòng JSON\n"
    "  --list       các việc có ngày nên làm, mỗi việc một dòng\n"
    "\n"
    "Trạng thái thoát: 0 khi có ngày tốt; 1 khi không có ngày nào (kèm một câu trên đầu ra lỗi\n"
    "chuẩn, đếm số ngày bị loại theo từng lý do); 2 khi yêu cầu sai, kể cả một việc không có trong\n"
    "--list.\n";

// A date the lunar table covers.
DateValue dayArgument(const std::string& text)
{
    const DateValue day = dateArgument(text);
    try {
        // lunar is called only for its RangeError, which becomes a usage error naming the table's
        // range. Its result is discarded.
        lunar(day);
    } catch (const RangeError&) {
        throw UsageError{"ngày " + day.isoDate() + " nằm ngoài bảng âm lịch (1900-01-31 đến 2200-02-14)"};
    }
    return day;
}

// Why days were refused, as the sentence for an empty answer counts them.
std::string_view refusalText(Refusal refusal)
{
    switch (refusal) {
    // None is not a refusal, so it has no text.
    case Refusal::None: break;
    case Refusal::NotAdvised: return "không nên làm việc ấy";
    case Refusal::Forbidden: return "kỵ việc ấy";
    case Refusal::NotHoangDao: return "không Hoàng đạo";
    case Refusal::TamNuong: return "Tam nương";
    case Refusal::NguyetKy: return "Nguyệt kỵ";
    case Refusal::SeventhMonth: return "trong tháng bảy âm lịch";
    }
    return {};
}

// "Không có ngày nào ... (3 ngày Tam nương, ...)": each reason with the
// number of days it refused, in the order the rules are checked.
std::string nothingFound(const GoodDayFinder& finder, std::string_view text, DateValue first, DateValue last)
{
    std::map<Refusal, int> counts;
    // Every day from first to last inclusive is judged, so 2024-01-01 to 2024-01-10 gives ten
    // judgments spread over the reasons.
    for (int serial = first.dayNumber(); serial <= last.dayNumber(); ++serial)
        ++counts[finder.judge(DateValue(serial))];
    std::string reasons;
    for (const auto& [refusal, count] : counts)
        reasons += (reasons.empty() ? "" : ", ") + std::to_string(count) + " ngày " + std::string(refusalText(refusal));
    return "Không có ngày nào từ " + first.isoDate() + " đến " + last.isoDate() + " tốt cho việc " + quotedWord(text) +
           " (" + reasons + ").";
}

} // namespace

std::string goodDaysReport(const std::vector<GoodDay>& days, bool json)
{
    ShownText shown(TextForm::Unicode);
    std::string out;
    // The reserve is a size guess per day, 360 bytes for JSON and 140 for text. It only sets
    // capacity.
    out.reserve(days.size() * (json ? 360 : 140));
    for (const GoodDay& day : days) {
        const LunarDate& l = day.lunarDate;
        // The same day/month, leapMark, /year form as the dump's lunarText.
        const std::string lunarText = std::to_string(l.day) + "/" + std::to_string(l.month) + std::string(leapMark(l)) +
                                      "/" + std::to_string(l.year);
        if (json) {
            JsonObject o(out);
            o.text("date", day.day.isoDate());
            o.text("lunar", lunarText);
            o.text("advice", shown(day.activities.advice));
            o.text("avoid", shown(day.activities.avoid));
            o.text("ngayhd", shown(day.dayLabel));
            o.text("hddaily", shown(day.goodHours));
            o.text("officer", shown(day.officer));
            o.text("activity", day.activity);
            continue;
        }
        out += day.day.isoDate();
        out += "  ";
        out += lunarText;
        out += " âm lịch  ";
        out += shown(day.dayLabel);
        out += "  Trực ";
        out += shown(day.officer);
        out += "  Nên: ";
        out += day.activity;
        out += "  Giờ tốt: ";
        out += shown(day.goodHours);
        out += '\n';
    }
    return out;
}

namespace {

std::string activityList()
{
    std::string out;
    for (const std::string& activity : knownActivities())
        out += activity + '\n';
    return out;
}

void runGoodDays(const CommandInput& input)
{
    static constexpr OptionForm kOptions[] = {{"--for", 1}, {"--json", 0}, {"--list", 0}};
    const CommandArgs args(input.words, kOptions);
    // Help is printed before any other check, whatever else is on the line.
    if (args.wantsHelp())
        return printCommandHelp(input.out, goodDaysCommand());
    if (args.has("--list")) {
        // --list must be the only word, so "--list --json" is refused.
        if (input.words.size() != 1)
            throw UsageError{"--list chỉ dùng một mình sau good-days"};
        input.out << activityList();
        return;
    }
    if (args.positionals().size() != 2)
        throw UsageError{"good-days cần TỪ_NGÀY ĐẾN_NGÀY (xem lichlumo-cli good-days --help)"};
    const DateValue first = dayArgument(args.positionals()[0]);
    const DateValue last = dayArgument(args.positionals()[1]);
    // Equal dates are allowed and ask about a single day.
    if (first > last)
        throw UsageError{"ngày đầu " + first.isoDate() + " ở sau ngày cuối " + last.isoDate()};
    if (!args.has("--for"))
        throw UsageError{"good-days cần --for VIỆC"};
    const std::string& text = args.values("--for")[0];
    // The finder is built from the raw --for text. isEmpty is checked before isKnown so that blank
    // text gets its own message.
    const GoodDayFinder finder(text);
    if (finder.isEmpty())
        throw UsageError{"--for cần chữ của việc cần tìm"};
    if (!finder.isKnown())
        throw UsageError{"không có việc " + quotedWord(text) + " (xem các việc bằng: lichlumo-cli good-days --list)"};

    const std::vector<GoodDay> days = finder.find(first, last);
    // No days found is an error carrying the per-reason counts, not an empty output.
    if (days.empty())
        throw NothingFound{nothingFound(finder, text, first, last)};
    input.out << goodDaysReport(days, args.has("--json"));
}

} // namespace

const Command& goodDaysCommand()
{
    // The command record returned by reference. runGoodDays's help also reads it through
    // goodDaysCommand.
    static constexpr Command command = {"good-days",
                                        "TỪ_NGÀY ĐẾN_NGÀY --for VIỆC [--json]",
                                        "Những ngày tốt cho một việc, từ TỪ_NGÀY đến ĐẾN_NGÀY",
                                        kDetails,
                                        {},
                                        runGoodDays,
                                        true};
    return command;
}

} // namespace lumo::cli
