/*
 * Fills the almanac texts of one date by calling each almanac function, and turns a new text in
 * the year, month or day list into either the next shown date or a refusal that keeps the current
 * one.
 */
#include "views/almanac_view_model.h"

#include <algorithm>

#include "almanac/activities.h"
#include "almanac/auspicious.h"
#include "almanac/day_officer.h"
#include "almanac/directions.h"
#include "calendar/calendar_error.h"
#include "calendar/lunar_table.h"
#include "calendar/month_names.h"
#include "calendar/solar_terms.h"
#include "shell/typed_number.h"

namespace lumo {

AlmanacTexts hienthi(DateValue date)
{
    AlmanacTexts texts;
    const Activities activities = viec(date);
    texts.nenlam1 = activities.advice;
    texts.kylam1 = activities.avoid;
    texts.ht = Huongtot(date);
    texts.hx = Huongxau(date);
    texts.tk = TIETKHI(date);
    texts.mn = menhngay(date);
    texts.gt = HDdaily(date);
    texts.lunarDate = lunarInTable(date);
    // The values that need no lunar date are filled first, so a date outside the table still gets
    // them; tcngay and gx stay empty.
    if (!texts.lunarDate)
        return texts;
    texts.tcngay = ngayhd(date);
    texts.gx = gioxau(date);
    return texts;
}

AlmanacChoice almanacChoice(CivilDate shown, AlmanacList list, std::string_view text)
{
    // Keeps the day within the new month: day 31 with month 2 of 2026 gives DaysOfMonth 28, so 28.
    const auto clamped = [](int year, int month, int day) {
        return CivilDate{year, month, std::min(day, DaysOfMonth(month, year))};
    };
    switch (list) {
    case AlmanacList::Year: {
        const auto year = wholeNumber(text);
        // A text that is not a whole number, or a year outside the lunar table, is refused with
        // the date unchanged.
        if (!year || *year < kFirstLunarYear || *year > kLastLunarYear)
            return {shown, "Năm: hãy chọn hoặc gõ một năm từ " + std::to_string(kFirstLunarYear) + " đến " +
                               std::to_string(kLastLunarYear) + "."};
        return {clamped(*year, shown.month, shown.day), {}};
    }
    case AlmanacList::Month: {
        // 0 means the text is none of the month words.
        const int month = MonthNumberOfName(text);
        if (month == 0)
            return {shown, "Tháng: hãy chọn một tháng trong danh sách, từ Mot đến Muoi Hai."};
        return {clamped(shown.year, month, shown.day), {}};
    }
    case AlmanacList::Day: {
        const auto day = wholeNumber(text);
        const int length = DaysOfMonth(shown.month, shown.year);
        if (!day || *day < 1 || *day > length)
            return {shown, "Ngày: tháng " + std::to_string(shown.month) + " năm " + std::to_string(shown.year) +
                               " có " + std::to_string(length) + " ngày, hãy chọn từ 1 đến " + std::to_string(length) +
                               "."};
        // The day was checked against the shown month's length, so it needs no clamping.
        return {{shown.year, shown.month, *day}, {}};
    }
    }
    // Reached only for a list value outside the enumerators: the date is kept, with no refusal.
    return {shown, {}};
}

} // namespace lumo
