#include "cli/good_days_command.h"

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

constexpr std::string_view kDetails =
    "\nCác ngày (YYYY-MM-DD, trong bảng âm lịch 1900-01-31..2200-02-14) nên làm VIỆC mà không kỵ nó,\n"
    "theo thứ tự ngày, kèm ngày Hoàng đạo hay Hắc đạo và các giờ tốt. VIỆC khớp một phần tên việc,\n"
    "không kể dấu và chữ hoa: \"cuoi hoi\" tìm được \"Cưới hỏi\", \"don tu\" tìm được \"Đơn từ\".\n"
    "\n"
    "  --for VIỆC   việc cần làm\n"
    "  --json       mỗi ngày một dòng JSON\n";

// A date the lunar table covers.
DateValue dayArgument(const std::string& text)
{
    const DateValue day = dateArgument(text);
    try {
        lunar(day);
    } catch (const RangeError&) {
        throw UsageError{"ngày " + day.isoDate() + " nằm ngoài bảng âm lịch (1900-01-31 đến 2200-02-14)"};
    }
    return day;
}

} // namespace

std::string goodDaysReport(const GoodDayFinder& finder, DateValue first, DateValue last, bool json)
{
    const std::vector<GoodDay> days = finder.find(first, last);
    ShownText shown(TextForm::Unicode);
    std::string out;
    out.reserve(days.size() * (json ? 320 : 120));
    for (const GoodDay& day : days) {
        const LunarDate l = lunar(day.day);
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
            continue;
        }
        out += day.day.isoDate();
        out += "  ";
        out += lunarText;
        out += " âm lịch  ";
        if (!day.dayLabel.empty()) {
            out += shown(day.dayLabel);
            out += "  ";
        }
        out += "Giờ tốt: ";
        out += shown(day.goodHours);
        out += '\n';
    }
    return out;
}

namespace {

void runGoodDays(const CommandInput& input)
{
    static constexpr OptionForm kOptions[] = {{"--for", 1}, {"--json", 0}};
    const CommandArgs args(input.words, kOptions);
    if (args.wantsHelp())
        return printCommandHelp(input.out, goodDaysCommand());
    if (args.positionals().size() != 2)
        throw UsageError{"good-days cần TỪ_NGÀY ĐẾN_NGÀY (xem lichlumo-cli good-days --help)"};
    const DateValue first = dayArgument(args.positionals()[0]);
    const DateValue last = dayArgument(args.positionals()[1]);
    if (first > last)
        throw UsageError{"ngày đầu " + first.isoDate() + " ở sau ngày cuối " + last.isoDate()};
    if (!args.has("--for"))
        throw UsageError{"good-days cần --for VIỆC"};
    const GoodDayFinder finder(args.values("--for")[0]);
    if (finder.isEmpty())
        throw UsageError{"--for cần chữ của việc cần tìm"};

    input.out << goodDaysReport(finder, first, last, args.has("--json"));
}

} // namespace

const Command& goodDaysCommand()
{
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
