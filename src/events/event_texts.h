#pragma once

#include <string>

#include "calendar/date_value.h"
#include "calendar/lunar.h"
#include "events/event.h"
#include "events/holidays.h"
#include "events/yearly_rule.h"

namespace lumo {

// Short Vietnamese texts (UTF-8) about events and their days, as a list of
// them shows them.

// "10/3 âm lịch", "1/2 nhuận âm lịch, năm 2004", "29/2 dương lịch".
std::string yearlyDateText(const YearlyDate& date);

// "1/1 âm lịch, 3 ngày", "ngày cuối tháng 12 âm lịch", "2/9 dương lịch",
// "ngày 15 mọi tháng âm lịch, cả tháng nhuận", "ngày tiết Thanh Minh, đầu
// tháng 4 dương lịch".
std::string holidayDateText(const Holiday& holiday);

// "Thứ Hai 14/4/2025", "Chủ Nhật 13/12/2026".
std::string solarDayText(DateValue day);

// "10/3 Ất Tị", "1/2 nhuận Giáp Thân": day, month and the year's stem and
// branch.
std::string lunarDayShortText(const LunarDate& date);

// "hôm nay", "ngày mai", "còn 12 ngày".
std::string daysLeftText(int days);

// Who reads a date problem: the command line names its options (--leap,
// --year), an editor its fields, the events file its keys (leap, year).
enum class DateWording { CommandLine, Editor, File };

// Why `date` cannot be kept, for its dateProblem: "tháng 4 dương lịch không
// có ngày 31", without a field label or a final full stop; empty for None.
std::string dateProblemText(DateProblem problem, const YearlyDate& date, DateWording wording);

} // namespace lumo
