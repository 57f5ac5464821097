/*
 * Builds the almanac texts for a date from the almanac helpers, and turns the three list texts
 * into a date.
 */
#include "almanac/almanac_view_model.h"

#include "almanac/activities.h"
#include "almanac/auspicious.h"
#include "almanac/day_officer.h"
#include "almanac/directions.h"
#include "calendar/calendar_error.h"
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
    // The lunar date is taken before the three lunar-based values because ngayhd and gioxau call
    // lunar() too and would throw the same RangeError. Returning here keeps the values already
    // set.
    try {
        texts.lunarDate = lunar(date);
    } catch (const RangeError&) {
        return texts;
    }
    texts.tcngay = ngayhd(date);
    texts.gt = HDdaily(date);
    texts.gx = gioxau(date);
    return texts;
}

std::optional<DateValue> almanacDate(std::string_view yearText, std::string_view monthText, std::string_view dayText)
{
    const auto year = wholeNumber(yearText);
    const int month = MonthNumberOfName(monthText);
    const auto day = wholeNumber(dayText);
    // A month word that matches none of the twelve gives 0.
    if (!year || month == 0 || !day)
        return std::nullopt;
    try {
        // A date out of range throws RangeError, which becomes an empty result.
        return DateValue::fromYmd(*year, month, *day);
    } catch (const RangeError&) {
        return std::nullopt;
    }
}

} // namespace lumo
