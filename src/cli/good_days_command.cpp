#include "cli/good_days_command.h"

#include <iostream>

#include "calendar/calendar_error.h"
#include "calendar/lunar.h"
#include "cli/command_args.h"
#include "cli/json_object.h"
#include "events/good_days.h"
#include "shell/vietnamese_text.h"

namespace lumo::cli {
namespace {

constexpr std::string_view kHelp =
    "Dùng: lichlumo-cli good-days TỪ_NGÀY ĐẾN_NGÀY --for VIỆC [--json]\n"
    "\n"
    "Các ngày (YYYY-MM-DD, trong bảng âm lịch 1900-01-31..2200-02-14) nên làm VIỆC mà không kỵ nó,\n"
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
        throw CommandError{"ngày " + text + " nằm ngoài bảng âm lịch (1900-01-31 đến 2200-02-14)"};
    }
    return day;
}

} // namespace

std::string goodDaysReport(const GoodDayFinder& finder, DateValue first, DateValue last, bool json)
{
    std::string out;
    for (const GoodDay& day : finder.find(first, last)) {
        const LunarDate l = lunar(day.day);
        const std::string lunarText = std::to_string(l.day) + "/" + std::to_string(l.month) + std::string(leapMark(l)) +
                                      "/" + std::to_string(l.year);
        const std::string label = VniToUtf8(day.dayLabel);
        const std::string hours = VniToUtf8(day.goodHours);
        if (json) {
            JsonObject o(out);
            o.text("date", day.day.isoDate());
            o.text("lunar", lunarText);
            o.text("advice", VniToUtf8(day.activities.advice));
            o.text("avoid", VniToUtf8(day.activities.avoid));
            o.text("ngayhd", label);
            o.text("hddaily", hours);
            continue;
        }
        out += day.day.isoDate() + "  " + lunarText + " âm lịch  ";
        if (!label.empty())
            out += label + "  ";
        out += "Giờ tốt: " + hours + "\n";
    }
    return out;
}

void runGoodDaysCommand(std::span<const std::string> words)
{
    static constexpr OptionForm kOptions[] = {{"--for", 1}, {"--json", 0}};
    const CommandArgs args(words, kOptions);
    if (args.wantsHelp()) {
        std::cout << kHelp;
        return;
    }
    if (args.positionals().size() != 2)
        throw CommandError{"good-days cần TỪ_NGÀY ĐẾN_NGÀY (xem lichlumo-cli good-days --help)"};
    const DateValue first = dayArgument(args.positionals()[0]);
    const DateValue last = dayArgument(args.positionals()[1]);
    if (first > last)
        throw CommandError{"ngày đầu " + args.positionals()[0] + " ở sau ngày cuối " + args.positionals()[1]};
    if (!args.has("--for"))
        throw CommandError{"good-days cần --for VIỆC"};
    const GoodDayFinder finder(args.values("--for")[0]);
    if (finder.isEmpty())
        throw CommandError{"--for cần chữ của việc cần tìm"};

    std::cout << goodDaysReport(finder, first, last, args.has("--json"));
}

} // namespace lumo::cli
