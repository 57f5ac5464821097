/*
 * Builds the day card's texts for one date: the lunar date where the table has it, the weekday
 * from selCentury, the header from the shown month and year, and the three lunar lines only when a
 * lunar date was found.
 */
#include "views/day_card_model.h"

#include "calendar/calendar_error.h"
#include "calendar/month_names.h"
#include "calendar/stem_branch.h"

namespace lumo {

std::string signedNumberText(int n)
{
    // -5 gives "-5", 2007 gives " 2007", 0 gives " 0".
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

DayCardTexts hienthilich(DateValue date, int selMonth, int selYear, int selCentury)
{
    const CivilDate civil = date.civil();
    DayCardTexts card;
    try {
        card.lunarDate = lunar(date);
    } catch (const RangeError&) {
        card.lunarDate.reset();
    }

    const int w = WeekdayOf(civil.day, civil.month, civil.year, selCentury);
    card.thulich1 = weekdayNameVni(w);
    // Weekday numbers 1 and 7 mark the weekend.
    card.weekend = w == 1 || w == 7;
    // Uses selMonth and selYear, so after a jump the header names the grid's month, not
    // necessarily the date's.
    card.thanglich1 = "Tha1ng " + std::string(MonthNameVni(selMonth)) + "-" + signedNumberText(selYear);
    card.ngaylich = std::to_string(civil.day);

    // Without a lunar date the year, lunar date and day name lines stay empty.
    if (card.lunarDate) {
        const LunarDate& l = *card.lunarDate;
        card.namlich1 = "Na8m " + signedNumberText(l.year) + "-" +
                        std::string(stemNames[static_cast<std::size_t>(yearStemIndex(l.year))]) +
                        std::string(branchNames[static_cast<std::size_t>(yearBranchIndex(l.year))]);
        card.ngaythanglich1 = "Nga2y " + std::to_string(l.day) + " Tha1ng " + std::to_string(l.month) +
                              std::string(leapMark(l)) + " A6m Li5ch";
        card.tengayam1 = "Nga2y " + std::string(canngay(date)) + std::string(chingay(date));
    }
    return card;
}

} // namespace lumo
