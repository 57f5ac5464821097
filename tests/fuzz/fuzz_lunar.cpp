// Lunar <-> solar: lunar() of any serial against the year and month walk
// over the table's queries, the search (TransSolar) against the walk one
// solar day at a time comparing TransLu texts, and the round trips between
// them. Serials outside the date type must be refused when a date value is
// made of them.
#include <algorithm>
#include <optional>
#include <string>

#include "calendar/calendar_error.h"
#include "calendar/lunar.h"
#include "calendar/lunar_table.h"
#include "fuzz/fuzz_check.h"
#include "shell/typed_lunar_date.h"

using namespace lumo;

namespace {

const int kTableFirst = serialFromCivil({1900, 1, 31});
const int kTableLast = serialFromCivil({2200, 2, 14});

// The conversion as its rule is written: years, then months in the order
// 1..L, leap L, L+1..12, adding lengths from 1900-01-31.
std::optional<LunarDate> lunarByTheWalk(int serial)
{
    const int offset = serial - kTableFirst;
    if (offset < 0)
        return std::nullopt;
    int acc = -1;
    int year = kFirstLunarYear;
    for (;; ++year) {
        if (year > kLastLunarYear)
            return std::nullopt;
        acc += YearDays(year);
        if (acc >= offset) {
            acc -= YearDays(year);
            break;
        }
    }
    const int leapMonth = LeapMonth(year);
    bool leap = false;
    int month = 1;
    for (int i = 1; i <= 12; ++i) {
        int length = 0;
        if (!leap && leapMonth > 0 && i == leapMonth + 1) {
            leap = true;
            --month;
            i = leapMonth;
            length = LeapDay(year);
        } else {
            length = MonthDays(year, i);
        }
        if (leap && i != leapMonth)
            leap = false;
        acc += length;
        if (acc >= offset) {
            acc -= length;
            break;
        }
        ++month;
    }
    return LunarDate{year, month, offset - acc, leap};
}

enum class Outcome { Found, NotFound, Range, Input };
struct Answer {
    Outcome outcome;
    int serial = 0;
    bool operator==(const Answer&) const = default;
};

// The search as its rule is written, starting no earlier than the table.
Answer searchByTheWalk(int d, int m, int y, const std::string& ds, const std::string& ms, const std::string& ys)
{
    if (y < kFirstLunarYear || y > kLastLunarYear)
        return {Outcome::Range};
    const std::int64_t start = normalisedSerial(y, m, d);
    if (start > kTableLast)
        return {Outcome::Range};
    for (int s = static_cast<int>(std::max<std::int64_t>(start, kTableFirst)); s <= kTableLast; ++s) {
        const DateValue candidate(s);
        const LunarDate l = lunar(candidate);
        if (TransLu(candidate) == ds + "/" + ms + std::string(leapMark(l)) + "/" + ys)
            return {Outcome::Found, s};
        if (l.year > y)
            return {Outcome::NotFound};
    }
    return {Outcome::Range};
}

Answer search(const std::string& d, const std::string& m, const std::string& y)
{
    try {
        return {Outcome::Found, TransSolar(d, m, y).dayNumber()};
    } catch (const InputError&) {
        return {Outcome::Input};
    } catch (const NotFoundError&) {
        return {Outcome::NotFound};
    } catch (const RangeError&) {
        return {Outcome::Range};
    }
}

void checkSerial(std::int32_t serial)
{
    const bool inType = serial >= kFirstSerial && serial <= kLastSerial;
    try {
        const DateValue date(serial);
        fuzz::check(inType, "a date value outside the date type cannot be made");
        const std::optional<LunarDate> l = lunarInTable(date);
        fuzz::check(l == lunarByTheWalk(serial), "lunar() equals the year and month walk", date.isoDate());
        if (!l)
            return;
        // Back again: the regular month comes first when it has that day.
        const bool regularFirst = l->leap && l->day <= MonthDays(l->year, l->month);
        const Answer back = search(std::to_string(l->day), std::to_string(l->month), std::to_string(l->year));
        fuzz::check(back.outcome == Outcome::Found, "every lunar date of the table is found");
        if (regularFirst)
            fuzz::check(back.serial < serial && !lunar(DateValue(back.serial)).leap,
                        "a leap month's day goes to its regular month first");
        else
            fuzz::check(back.serial == serial, "lunar -> solar -> lunar gives the day back", date.isoDate());
    } catch (const RangeError&) {
        fuzz::check(!inType, "every serial of the date type makes a date value");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const std::uint8_t mode = input.byte();
    if (mode % 3 == 0) {
        // Any serial; a byte's worth of them land in the table.
        const std::int32_t raw = input.int32();
        checkSerial(raw);
        checkSerial(kTableFirst + static_cast<int>(static_cast<std::uint32_t>(raw) % (kTableLast - kTableFirst + 3)) -
                    1);
    } else if (mode % 3 == 1) {
        // Numbers near a table year, where the day walk stays short.
        const int d = static_cast<std::int8_t>(input.byte());
        const int m = static_cast<std::int8_t>(input.byte()) % 40;
        const int y = 1895 + input.byte() % 200 + input.byte() % 120;
        const std::string ds = std::to_string(d), ms = std::to_string(m), ys = std::to_string(y);
        fuzz::check(search(ds, ms, ys) == searchByTheWalk(d, m, y, ds, ms, ys), "TransSolar equals the day-by-day walk",
                    ds + "/" + ms + "/" + ys);
    } else {
        // Any texts: the walk when they read as short-walk numbers, else
        // only an answer that keeps its promise.
        const std::string ds(input.text()), ms(input.text()), ys(input.rest());
        const Answer a = search(ds, ms, ys);
        if (a.outcome == Outcome::Found) {
            fuzz::check(TransLu(DateValue(a.serial)).starts_with(ds + "/" + ms), "a found date carries the request");
            return 0;
        }
        try {
            const int d = std::stoi(ds), m = std::stoi(ms), y = std::stoi(ys);
            if (a.outcome != Outcome::Input && d > -200 && d < 200 && m > -50 && m < 50)
                fuzz::check(a == searchByTheWalk(d, m, y, ds, ms, ys), "TransSolar equals the day-by-day walk",
                            ds + "/" + ms + "/" + ys);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
