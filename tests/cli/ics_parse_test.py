"""lichlumo-cli ics read by a real parser (python3-icalendar): the calendar's
shape, every occurrence on its day with its lunar date, and the alarms."""

import datetime
import json
import re
import subprocess
import sys

from ics_support import Cli, check_lines, require, run_checks

icalendar = require("icalendar")
cli = Cli(sys.argv[1])

GIO = cli.add("Giỗ ông nội; bà, cụ \\ tổ", "--lunar", "10", "3", "--year", "1985", "--kind", "gio",
              "--remind", "3", "--note", "Nhà bác cả\nmang hoa, hương")
LEAP = cli.add("Sinh nhật mẹ (tháng nhuận)", "--lunar", "1", "2", "--leap", "--year", "2004",
               "--kind", "sinh-nhat", "--remind", "30")
LAST = cli.add("Giỗ cụ cuối năm", "--lunar", "30", "12", "--kind", "gio")
FEB29 = cli.add("Sinh nhật Lan " + "🎉 dài " * 12, "--solar", "29", "2", "--kind", "sinh-nhat")
DIED = cli.add("Giỗ bà", "--died", "2004-04-14")
REMINDS = {GIO: 3, LEAP: 30, LAST: 0, FEB29: 0, DIED: 0}

ICS = cli.run("ics", "2003", "2006")
CAL = icalendar.Calendar.from_ical(ICS)
EVENTS = CAL.walk("VEVENT")
# Lunar dates as the tool's own day dump gives them, to check DESCRIPTION.
DUMP = {d["date"]: d for d in map(json.loads, cli.run("dump", "2003-01-01", "2006-12-31").splitlines())}


def occurrences(uid_part):
    return sorted(e.decoded("DTSTART") for e in EVENTS if uid_part in str(e["UID"]))


def test_calendar():
    check_lines(ICS)
    assert CAL["VERSION"] == "2.0"
    assert str(CAL["PRODID"]).startswith("-//")
    uids = [str(e["UID"]) for e in EVENTS]
    assert len(uids) == len(set(uids)), "UIDs repeat"


def test_every_event_is_one_whole_day():
    for e in EVENTS:
        start, end = e.decoded("DTSTART"), e.decoded("DTEND")
        assert type(start) is datetime.date and type(end) is datetime.date, e["UID"]
        assert end - start == datetime.timedelta(days=1), e["UID"]
        stamp = e.decoded("DTSTAMP")
        assert stamp == datetime.datetime(2025, 1, 1, tzinfo=datetime.timezone.utc), stamp
        assert start.year in range(2003, 2007)


def test_description_holds_the_days_lunar_date():
    for e in EVENTS:
        day = DUMP[e.decoded("DTSTART").isoformat()]
        leap = " nhuận" if day["leap"] else ""
        first_line = str(e["DESCRIPTION"]).split("\n")[0]
        assert first_line == f"Ngày {day['lunarDay']} tháng {day['lunarMonth']}{leap} âm lịch", (first_line, day)


def test_texts():
    gio = [e for e in EVENTS if GIO in str(e["UID"])]
    assert str(gio[0]["SUMMARY"]) == "Giỗ ông nội; bà, cụ \\ tổ"
    assert str(gio[0]["DESCRIPTION"]) == "Ngày 10 tháng 3 âm lịch\nNhà bác cả\nmang hoa, hương"
    feb = [e for e in EVENTS if FEB29 in str(e["UID"])]
    assert str(feb[0]["SUMMARY"]) == "Sinh nhật Lan " + "🎉 dài " * 11 + "🎉 dài"


def test_names_by_the_customs():
    def summaries(uid_part):
        return [(e.decoded("DTSTART").year, str(e["SUMMARY"])) for e in sorted(
            (e for e in EVENTS if uid_part in str(e["UID"])), key=lambda e: e.decoded("DTSTART"))]
    # No giỗ on the death itself; the first and the second after it are named.
    assert summaries(DIED) == [(2005, "Giỗ bà (giỗ đầu)"), (2006, "Giỗ bà (giỗ hết)")], summaries(DIED)
    assert summaries(LEAP) == [(2004, "Sinh nhật mẹ (tháng nhuận)"), (2005, "Sinh nhật mẹ (tháng nhuận) (1 tuổi)"),
                               (2006, "Sinh nhật mẹ (tháng nhuận) (2 tuổi)")], summaries(LEAP)


def test_rule_set():
    # 10/3 every year; the leap second month of 2004 itself, then the regular one;
    # day 30 of month 12 on the month's last day; 29 February on the 28th.
    assert [d.isoformat() for d in occurrences(GIO)] == ["2003-04-11", "2004-04-28", "2005-04-18", "2006-04-07"]
    for d in occurrences(GIO):
        assert (DUMP[d.isoformat()]["lunarDay"], DUMP[d.isoformat()]["lunarMonth"]) == (10, 3)
    leap = occurrences(LEAP)
    assert leap[0].isoformat() == "2004-03-21" and DUMP["2004-03-21"]["leap"] is True
    assert [DUMP[d.isoformat()]["leap"] for d in leap[1:]] == [False, False]
    for d in occurrences(LAST):
        after = DUMP.get((d + datetime.timedelta(days=1)).isoformat())
        assert after is None or (after["lunarDay"], after["lunarMonth"]) == (1, 1), d
    assert [d.isoformat() for d in occurrences(FEB29)] == ["2003-02-28", "2004-02-29", "2005-02-28", "2006-02-28"]


def test_holidays():
    tet = sorted(e.decoded("DTSTART").isoformat() for e in EVENTS if str(e["SUMMARY"]) == "Tết Nguyên Đán")
    assert tet[0::3] == ["2003-02-01", "2004-01-22", "2005-02-09", "2006-01-29"], tet
    names = {str(e["SUMMARY"]) for e in EVENTS}
    for name in ["Giao thừa", "Ông Công Ông Táo", "Quốc khánh", "Ngày Giải phóng miền Nam", "Tết Trung Thu"]:
        assert name in names, name
    assert not any(n.startswith("Rằm tháng") and n != "Rằm tháng Giêng" for n in names), "rằm without --monthly"
    # Thanh Minh on the day the almanac names its term, once a year.
    thanh_minh = [e for e in EVENTS if str(e["SUMMARY"]) == "Tết Thanh Minh"]
    assert [e.decoded("DTSTART").year for e in thanh_minh] == [2003, 2004, 2005, 2006]
    for e in thanh_minh:
        assert DUMP[e.decoded("DTSTART").isoformat()]["term"] == "Thanh Minh", e.decoded("DTSTART")
        assert str(e["UID"]) == f"holiday-thanh-minh-{e.decoded('DTSTART').year}@lichlumo"


def alarm_offsets(events):
    """uid: the sorted TRIGGER offsets of its alarms, each a DISPLAY alarm."""
    offsets = {}
    for e in events:
        alarms = e.walk("VALARM")
        assert all(str(a["ACTION"]) == "DISPLAY" for a in alarms)
        offsets[str(e["UID"])] = sorted(a.decoded("TRIGGER") for a in alarms)
    return offsets


def expected_offsets(uid, hour):
    """On the day at the hour and, reminding n days ahead, n days before at that hour."""
    if uid.startswith("holiday-"):
        return []
    days = next(n for ident, n in REMINDS.items() if ident in uid)
    at = datetime.timedelta(hours=hour)
    return sorted([at] + ([at - datetime.timedelta(days=days)] if days else []))


def test_alarms():
    for uid, offsets in alarm_offsets(EVENTS).items():
        assert offsets == expected_offsets(uid, 8), (uid, offsets)


def test_alarm_hour():
    for hour in [0, 19, 23]:
        events = icalendar.Calendar.from_ical(cli.run("ics", "2005", "2005", "--alarm-hour", str(hour))).walk("VEVENT")
        for uid, offsets in alarm_offsets(events).items():
            assert offsets == expected_offsets(uid, hour), (hour, uid, offsets)
    for wrong in ["24", "-1", "8h"]:
        done = subprocess.run([cli.path, "ics", "2005", "2005", "--alarm-hour", wrong], env=cli.env, capture_output=True)
        assert done.returncode == 2 and not done.stdout, (wrong, done.returncode)


def test_monthly_only():
    cal = icalendar.Calendar.from_ical(cli.run("ics", "2025", "2025", "--monthly"))
    names = [str(e["SUMMARY"]) for e in cal.walk("VEVENT")]
    assert "Rằm tháng Sáu nhuận" in names and "Mùng một tháng Sáu nhuận" in names
    assert all(re.fullmatch(r"(Mùng một|Rằm) tháng [^ ].*", n) for n in names), names


sys.exit(run_checks([test_calendar, test_every_event_is_one_whole_day, test_description_holds_the_days_lunar_date,
                     test_texts, test_names_by_the_customs, test_rule_set, test_holidays, test_alarms, test_alarm_hour,
                     test_monthly_only]))
