"""Shared by the iCalendar checks: run lichlumo-cli with a private data
folder, read an .ics file the way RFC 5545 says, and check its lines."""

import os
import re
import subprocess
import sys
import tempfile

SKIP = 77


def require(module):
    """The module, or the test is skipped when its Debian package is missing."""
    try:
        return __import__(module)
    except ImportError:
        print(f"skipped: python3 module {module} is not installed", file=sys.stderr)
        sys.exit(SKIP)


class Cli:
    def __init__(self, path):
        self.path = path
        self.data = tempfile.TemporaryDirectory(prefix="lichlumo-ics-")
        self.env = dict(os.environ, XDG_DATA_HOME=self.data.name, SOURCE_DATE_EPOCH="1735689600")

    def run(self, *args):
        done = subprocess.run([self.path, *args], env=self.env, capture_output=True)
        if done.returncode != 0:
            raise AssertionError(f"lichlumo-cli {' '.join(args)} ended with {done.returncode}: "
                                 f"{done.stderr.decode(errors='replace')}")
        return done.stdout

    def add(self, *args):
        return self.run("events", "add", *args).decode().strip()


def check_lines(ics):
    """CRLF line ends, at most 75 octets a line, folds between characters;
    returns the unfolded content lines as text."""
    assert ics.endswith(b"\r\n"), "the calendar must end in CRLF"
    physical = ics[:-2].split(b"\r\n")
    for line in physical:
        assert b"\n" not in line and b"\r" not in line, f"a bare line break in {line!r}"
        assert len(line) <= 75, f"{len(line)} octets: {line!r}"
        assert line[:1] != b" " or (line[1:2] and (line[1] & 0xC0) != 0x80), f"a fold inside a character: {line!r}"
        line.decode("utf-8")  # each physical line holds whole characters
    unfolded = re.sub(rb"\r\n ", b"", ics).decode("utf-8")
    return unfolded[:-2].split("\r\n")


def run_checks(checks):
    failed = 0
    for check in checks:
        try:
            check()
            print(f"ok: {check.__name__}")
        except Exception as error:  # a parser error fails the check too
            failed += 1
            print(f"FAILED: {check.__name__}: {error}")
    print(f"{len(checks) - failed} passed, {failed} failed")
    return 1 if failed else 0
