"""lichlumo-cli ics imported into a real calendar program (khal): every
event shows on its solar day, and importing the file again updates the
events instead of adding copies."""

import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile

from ics_support import SKIP, Cli, check_lines, run_checks

if not shutil.which("khal"):
    print("skipped: khal is not installed", file=sys.stderr)
    sys.exit(SKIP)

import pytz  # noqa: E402 (khal's own modules, there when khal is)
from khal.khalendar.event import Event  # noqa: E402

cli = Cli(sys.argv[1])
cli.add("Giỗ ông nội", "--lunar", "10", "3", "--kind", "gio", "--remind", "3")
cli.add("Sinh nhật mẹ", "--lunar", "1", "2", "--leap", "--year", "2004", "--kind", "sinh-nhat")
cli.add("Ngày cưới, kỷ niệm; 10 năm", "--solar", "29", "2")

home = tempfile.TemporaryDirectory(prefix="lichlumo-khal-")
calendar = os.path.join(home.name, "calendar")
os.mkdir(calendar)
config = os.path.join(home.name, "config")
with open(config, "w") as f:
    f.write(f"""[calendars]
[[lich]]
path = {calendar}
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
[default]
default_calendar = lich
""")
khal_env = dict(os.environ, HOME=home.name, XDG_DATA_HOME=os.path.join(home.name, "data"),
                XDG_CONFIG_HOME=os.path.join(home.name, "config-home"), LANG="C.UTF-8", TZ="Asia/Ho_Chi_Minh")


def khal(*args):
    done = subprocess.run(["khal", "-c", config, *args], env=khal_env, capture_output=True, text=True)
    assert done.returncode == 0, f"khal {' '.join(args)}: {done.stderr}"
    return done.stdout


def expected_days(ics):
    """(day, name) of each VEVENT, read from the unfolded lines."""
    days, start = [], None
    for line in check_lines(ics):
        if line.startswith("DTSTART;VALUE=DATE:"):
            v = line.split(":", 1)[1]
            start = f"{v[0:4]}-{v[4:6]}-{v[6:8]}"
        elif line.startswith("SUMMARY:"):
            name = line.split(":", 1)[1].replace("\\,", ",").replace("\\;", ";").replace("\\\\", "\\")
            days.append((start, name))
    return sorted(days)


def listed(year):
    out = khal("list", "--format", "{start-date} {title}", "--day-format", "", f"{year}-01-01", "365d")
    return sorted(tuple(line.split(" ", 1)) for line in out.splitlines() if line.strip())


ICS_PATH = os.path.join(home.name, "lich.ics")


def export(first, last):
    cli.run("ics", str(first), str(last), "-o", ICS_PATH)
    with open(ICS_PATH, "rb") as f:
        return f.read()


def test_each_event_on_its_day():
    ics = export(2024, 2026)
    khal("import", "--batch", ICS_PATH)
    want = expected_days(ics)
    assert len(want) > 50
    got = listed(2024) + listed(2025) + listed(2026)
    got = sorted(set(got))  # a range end may repeat a day
    assert got == want, f"khal shows {len(got)}, the file holds {len(want)}: " + ", ".join(
        f"{g} / {w}" for g, w in zip(got, want) if g != w)
    for day in [("2025-04-07", "Giỗ ông nội"), ("2025-02-28", "Sinh nhật mẹ (21 tuổi)"), ("2025-02-28", "Ngày cưới, kỷ niệm; 10 năm"),
                ("2024-02-29", "Ngày cưới, kỷ niệm; 10 năm"), ("2025-01-29", "Tết Nguyên Đán")]:
        assert day in got, day


def test_alarms_after_import():
    """khal's own reading of the events it imported: each family event rings on
    its day at 08:00 and, reminding ahead, that many days before; holidays never."""
    tz = pytz.timezone("Asia/Ho_Chi_Minh")
    reminds = {"Giỗ ông nội": 3}
    families = {"Giỗ ông nội", "Sinh nhật mẹ", "Ngày cưới, kỷ niệm; 10 năm"}
    seen = set()
    for file in os.listdir(calendar):
        with open(os.path.join(calendar, file)) as f:
            event = Event.fromString(f.read(), locale={"default_timezone": tz, "local_timezone": tz})
        offsets = sorted(delta for delta, _ in event.alarms)
        family = re.sub(r" \(\d+ tuổi\)$", "", event.summary)  # the age of each year
        if family not in families:
            assert offsets == [], (event.summary, offsets)
            continue
        seen.add(family)
        days = reminds.get(family, 0)
        at = datetime.timedelta(hours=8)
        assert offsets == sorted([at] + ([at - datetime.timedelta(days=days)] if days else [])), (event.summary, offsets)
    assert seen == families, seen


def test_import_again_updates():
    before = len(os.listdir(calendar))
    export(2024, 2026)
    khal("import", "--batch", ICS_PATH)
    assert len(os.listdir(calendar)) == before, "a second import added copies"


sys.exit(run_checks([test_each_event_on_its_day, test_alarms_after_import, test_import_again_updates]))
