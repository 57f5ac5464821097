"""Property: any Unicode text kept as an event's name or note comes back the
same from the .ics, through two real parsers (python3-icalendar and
python3-vobject), however the lines fold and whatever needs escaping.

python3-icalendar 4.0.3 unescapes "\\n" before "\\\\", so it reads a literal
backslash followed by n or N as a line break: texts with a backslash are
compared through vobject only."""

import datetime
import random
import sys

from ics_support import Cli, check_lines, require, run_checks

icalendar = require("icalendar")
vobject = require("vobject")

SEED = int(sys.argv[2]) if len(sys.argv) > 2 else 5545
CASES = 80
rng = random.Random(SEED)

# Where characters are drawn from, by weight: the escaped ASCII ones often.
RANGES = [
    (30, [(0x20, 0x7E)]),
    (10, [(ord(c), ord(c)) for c in ";,\\:\"'"]),
    (20, [(0xA0, 0x24F), (0x1EA0, 0x1EF9)]),  # Latin, every Vietnamese letter
    (5, [(0x300, 0x36F)]),  # combining marks
    (10, [(0x4E00, 0x9FFF), (0x600, 0x6FF), (0x900, 0x97F)]),
    (10, [(0x1F300, 0x1FAFF), (0x10000, 0x10FFFF)]),  # four-octet characters
    (5, [(0x2028, 0x2029), (0xFEFF, 0xFEFF), (0x200D, 0x200D), (0xFFFD, 0xFFFD), (0xE000, 0xF8FF)]),
]


def char(backslash):
    while True:
        ranges = rng.choices([r for _, r in RANGES], weights=[w for w, _ in RANGES])[0]
        low, high = rng.choice(ranges)
        c = rng.randint(low, high)
        if not 0xD800 <= c <= 0xDFFF and (backslash or c != ord("\\")):
            return chr(c)


def text(length, breaks, backslash):
    chars = [("\n" if rng.random() < 0.5 else "\t") if breaks and rng.random() < 0.05 else char(backslash)
             for _ in range(length)]
    # The tool trims blanks at either end of what it is given.
    return "".join(chars).strip(" \t\r\n") or "x"


BIDI = {0x061C, 0x200E, 0x200F, *range(0x202A, 0x202F), *range(0x2066, 0x206A)}
INVISIBLE = {*range(0x09, 0x0E), 0x20, 0x85, 0xA0, 0xAD, 0x34F, 0x115F, 0x1160, 0x1680, 0x17B4, 0x17B5,
             *range(0x180B, 0x1810), *range(0x2000, 0x2010), *range(0x2028, 0x2030), *range(0x205F, 0x2070),
             0x2800, 0x3000, 0x3164, *range(0xFE00, 0xFE10), 0xFEFF, 0xFFA0, *range(0xE0000, 0xE1000)}


def refused_name(name):
    """The tool refuses a name of spaces and invisible characters only, or one
    holding a bidirectional control."""
    return any(ord(c) in BIDI for c in name) or all(ord(c) in INVISIBLE for c in name)


cli = Cli(sys.argv[1])
expected = {}
for case in range(CASES):
    # Every other case without a backslash, which python3-icalendar misreads:
    # half the cases are always compared through both parsers.
    backslash = case % 2 == 1
    name = text(rng.choice([1, 5, 40, 120]), breaks=False, backslash=backslash)
    while refused_name(name):
        name = text(rng.choice([1, 5, 40, 120]), breaks=False, backslash=backslash)
    note = text(rng.choice([0, 10, 200]), breaks=True, backslash=backslash) if rng.random() < 0.7 else ""
    remind = rng.choice([0, 1, 30])
    args = ["--lunar", "1", "1", "--remind", str(remind)] + (["--note", note] if note else [])
    # After "--" every word is the name's, so the options come first.
    ident = cli.add(*args, "--", name) if name.startswith("-") else cli.add(name, *args)
    # U+2028 and U+2029 are written as line breaks.
    expected[f"event-{ident}-2025@lichlumo"] = tuple(
        t.replace("\u2028", "\n").replace("\u2029", "\n")
        for t in (name, "Ngày 1 tháng 1 âm lịch" + ("\n" + note if note else ""))) + (remind,)

ICS = cli.run("ics", "2025", "2025", "--events")


def test_lines():
    check_lines(ICS)


def test_icalendar_reads_every_text_back():
    events = icalendar.Calendar.from_ical(ICS).walk("VEVENT")
    assert len(events) == CASES
    compared = 0
    for e in events:
        name, description, remind = expected[str(e["UID"])]
        alarms = e.walk("VALARM")
        assert len(alarms) == 1 + (remind > 0)
        if "\\" in name + description:
            continue
        compared += 1
        assert str(e["SUMMARY"]) == name, (str(e["SUMMARY"]), name)
        assert str(e["DESCRIPTION"]) == description, (str(e["DESCRIPTION"]), description)
        for alarm in alarms:
            assert str(alarm["DESCRIPTION"]) == name
    assert compared >= CASES // 2, compared


def test_vobject_reads_every_text_back():
    events = vobject.readOne(ICS.decode("utf-8")).vevent_list
    assert len(events) == CASES
    for e in events:
        name, description, remind = expected[e.uid.value]
        assert e.summary.value == name, (e.summary.value, name)
        assert e.description.value == description, (e.description.value, description)
        alarms = e.valarm_list
        assert sorted(a.trigger.value for a in alarms) == sorted(
            [datetime.timedelta(hours=8)] + ([datetime.timedelta(days=-remind, hours=8)] if remind else []))
        for alarm in alarms:
            assert alarm.description.value == name


sys.exit(run_checks([test_lines, test_icalendar_reads_every_text_back, test_vobject_reads_every_text_back]))
