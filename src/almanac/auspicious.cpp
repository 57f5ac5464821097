#include "almanac/auspicious.h"

#include <array>

#include "calendar/lunar.h"
#include "calendar/stem_branch.h"

namespace lumo {
namespace {

// Branch indices: 0 Ty1, 1 Su73u, 2 Da62n, 3 Ma4o, 4 Thi2n, 5 Ti5, 6 Ngo5,
// 7 Mu2i, 8 Tha6n, 9 Da65u, 10 Tua61t, 11 Ho75i.
struct MonthPairRow {
    std::array<int, 4> good;
    std::array<int, 4> bad;
};

// Rows for lunar months (1, 7), (2, 8) ... (6, 12).
constexpr std::array<MonthPairRow, 6> kDayRows = {{
    {{0, 1, 5, 7}, {6, 3, 11, 9}},
    {{2, 3, 7, 9}, {8, 5, 1, 11}},
    {{4, 5, 9, 11}, {10, 7, 1, 11}},
    {{6, 7, 1, 11}, {0, 9, 5, 11}},
    {{8, 9, 1, 3}, {2, 11, 7, 5}},
    {{10, 11, 3, 0}, {4, 1, 9, 7}},
}};

constexpr std::array<std::string_view, 12> kHourSpans = {"23h-1h",  "1h-3h",   "3h-5h",   "5h-7h",
                                                         "7h-9h",   "9h-11h",  "11h-13h", "13h-15h",
                                                         "15h-17h", "17h-19h", "19h-21h", "21h-23h"};

// Indexed by lunar month - 1; named on days whose branch is month - 1.
constexpr std::array<std::string_view, 12> kBadHours = {
    "Ho75i 21h-23h", "Ty1 23h-1h",   "Su73u 1h-3h",  "Da62n 3h-5h",   "Ma4o 5h-7h",    "Thi2n 7h-9h",
    "Ti5 9h-11h",    "Ngo5 11h-13h", "Mu2i 13h-15h", "Tha6n 15h-17h", "Da65u 17h-19h", "Tua61t 19h-21h"};

bool contains(const std::array<int, 4>& branches, int b)
{
    for (const int x : branches)
        if (x == b)
            return true;
    return false;
}

} // namespace

std::string_view ngayhd(DateValue date)
{
    const int month = lunar(date).month;
    const int b = dayBranchIndex(date);
    const MonthPairRow& row = kDayRows[static_cast<std::size_t>((month - 1) % 6)];
    std::string_view result;
    if (contains(row.good, b))
        result = "Nga2y Hoa2ng d9a5o";
    // Second on purpose: a Hoi day in months 3, 4, 9, 10 stands in both lists.
    if (contains(row.bad, b))
        result = "Nga2y Ha81c d9a5o";
    return result;
}

std::string HDdaily(DateValue date)
{
    const int r = ((date.dayNumber() + 8) % 6 + 6) % 6; // floored: the cycle runs on before 1899-12-22
    std::string text;
    int count = 0;
    for (int i = 0; i < 12; ++i) {
        const int v = (i + 12 - 2 * r) % 12;
        if (v == 0 || v == 1 || v == 3 || v == 6 || v == 8 || v == 9) {
            ++count;
            text += kHourSpans[static_cast<std::size_t>(i)];
            text += count == 6 ? "." : ", ";
        }
    }
    return text;
}

std::string_view gioxau(DateValue date)
{
    const int month = lunar(date).month;
    if (dayBranchIndex(date) == month - 1)
        return kBadHours[static_cast<std::size_t>(month - 1)];
    return "Kho6ng co1";
}

} // namespace lumo
