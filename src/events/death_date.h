#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_value.h"
#include "events/event.h"

namespace lumo {

// A family knows the solar day of a death (it is on the certificate); a giỗ
// keeps the lunar date of that day.

// The lunar day, month, leap flag and lunar year of a solar day: what a giỗ
// of a death on that day keeps. None outside the table (31/1/1900 ..
// 14/2/2200, lunar years 1900..2199).
std::optional<YearlyDate> gioDateOfDeath(DateValue day);

// A solar day as typed: "14/4/2025" (day/month/year; '-' or '.' may stand
// for '/') or "2025-04-14", blanks at either end allowed. None for any other
// text or a day the month does not have; the year has four digits, so a
// year still being typed is no day yet.
std::optional<DateValue> typedSolarDay(std::string_view text);

// "tức 17/3 Ất Tị âm lịch": the lunar date a giỗ keeps, with the year's name.
std::string gioDateText(const YearlyDate& gio);

// "Mất ngày 14/4/2025 dương lịch, tức 17/3 Ất Tị âm lịch".
std::string deathConversionText(DateValue day, const YearlyDate& gio);

// What an editor shows beside a typed death date as it is typed: its lunar
// date (gioDateText), why it cannot be read, or empty for a blank text.
std::string deathDatePreview(std::string_view typed);

} // namespace lumo
