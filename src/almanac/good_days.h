#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "almanac/activities.h"
#include "calendar/date_value.h"
#include "calendar/lunar.h"

namespace lumo {

// Why a day is not offered for an activity, None when it is. The rules are
// checked in this order and a day refused by several gets the first.
enum class Refusal {
    None,
    NotAdvised,   // no advised activity of the day holds the text
    Forbidden,    // a forbidden one does
    NotHoangDao,  // ngayhd says Hắc đạo, or nothing
    TamNuong,     // lunar day 3, 7, 13, 18, 22 or 27
    NguyetKy,     // lunar day 5, 14 or 23
    SeventhMonth, // a wedding, building or moving house in lunar month 7
};

// lunarDay in [1, 30].
constexpr bool isTamNuong(int lunarDay)
{
    return lunarDay == 3 || lunarDay == 7 || lunarDay == 13 || lunarDay == 18 || lunarDay == 22 || lunarDay == 27;
}

// lunarDay in [1, 30].
constexpr bool isNguyetKy(int lunarDay)
{
    return lunarDay == 5 || lunarDay == 14 || lunarDay == 23;
}

// An ngayhd text.
constexpr bool isHoangDao(std::string_view dayLabel)
{
    return dayLabel == "Nga2y Hoa2ng d9a5o";
}

// A wedding, building or moving house, which lunar month 7 (either month 7,
// the leap one too) does not take; by the words of an activity folded with
// foldForSearch: "cưới hỏi", "hôn nhân", "xây dựng", "làm nhà", "khởi
// công", "dựng kho", "động thổ", "nhập trạch", "chuyển nhà".
bool shunsSeventhMonth(std::string_view foldedActivity);

// What the rules look at, for one day and one activity.
struct DayFacts {
    bool advised = false;   // an advised activity of the day holds the text
    bool forbidden = false; // a forbidden one does
    bool shuns7 = false;    // shunsSeventhMonth of the advised activity matched
    std::string_view dayLabel;
    LunarDate lunarDate;
};

// The first rule the day breaks, None when it breaks none.
Refusal refusalOf(const DayFacts& facts);

// A good day and what makes it good. The almanac's texts are VNI-typed.
struct GoodDay {
    DateValue day;
    LunarDate lunarDate;
    Activities activities;
    std::string_view dayLabel; // ngayhd: "Nga2y Hoa2ng d9a5o"
    std::string_view officer;  // Trucdate
    std::string activity;      // the advised activity matched, in Unicode, capital first letter
    std::string goodHours;     // HDdaily
};

// Every activity some day advises, once each (two spellings that fold alike
// are one, the first kept), in Unicode with a capital first letter, in the
// order of the officers and their lists.
const std::vector<std::string>& knownActivities();

// Finds the days good for one activity. The text matches part of one
// activity (the lists are split at their commas) with marks, case and runs
// of blanks folded away and đ read as d: "cuoi hoi" finds "Cưới Hỏi". The
// text is read as typed, else as Telex, else as VNI, whichever first
// matches part of a known activity: "cuoiws hoir" and "cu7o71i ho3i" find
// "Cưới Hỏi" too.
class GoodDayFinder {
public:
    explicit GoodDayFinder(std::string_view text);

    // True when the text holds nothing to search for once folded.
    bool isEmpty() const { return m_folded.empty(); }
    // True when some known activity holds the text, in one of its forms.
    bool isKnown() const { return m_known; }

    // An advised activity holds the text and no forbidden one does.
    bool isGood(const Activities& activities) const;

    // Why the day is not good, None when it is. Throws RangeError when the
    // day lies outside the lunar table (31/1/1900..14/2/2200).
    Refusal judge(DateValue day) const;

    // The good days of first..last in date order. Throws RangeError when a
    // day lies outside the lunar table.
    std::vector<GoodDay> find(DateValue first, DateValue last) const;

private:
    // What the lists alone say, the same for every day of one officer.
    struct ListVerdict {
        bool advised = false;
        bool forbidden = false;
        bool shuns7 = false;
        std::string activity; // Unicode; empty when not advised
    };

    ListVerdict verdictOn(const Activities& activities) const;
    Refusal judge(DateValue day, const ListVerdict& verdict, LunarDate& lunarDate, std::string_view& dayLabel) const;
    // The first activity of the list holding the text, Unicode; or empty.
    std::string firstHolding(std::string_view vniList) const;

    std::string m_folded;
    bool m_known = false;
};

} // namespace lumo
