#!/usr/bin/python3
"""Lists a CalDAV calendar's events as JSON, read with python3-caldav.

    read_calendar.py --user NAME [--certificate PEM] CALENDAR_URL  < password

The password is the first line of standard input (never the command line).
Prints a JSON list sorted by href, one object per VEVENT:
    {"href": "/bo/lich/x.ics", "uid": ..., "summary": ..., "dtstart": "2026-03-15",
     "x": {"X-LICHLUMO-ID": "...", ...}}
dtstart is ISO 8601 (a date, or a date and time); "x" holds every X-LICHLUMO-*
property of the event, by name, as text. A client written by others, so the
tests compare what they wrote with what an independent reader sees.
With --certificate, https is checked against that PEM file.
"""
import argparse
import json
import sys
import urllib.parse

import caldav


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--user", required=True)
    parser.add_argument("--certificate")
    parser.add_argument("url")
    args = parser.parse_args()
    password = sys.stdin.readline().rstrip("\n")

    client = caldav.DAVClient(url=args.url, username=args.user, password=password,
                              ssl_verify_cert=args.certificate or True)
    events = []
    for resource in client.calendar(url=args.url).events():
        href = urllib.parse.urlsplit(str(resource.url)).path
        for component in resource.icalendar_instance.walk("VEVENT"):
            start = component.get("DTSTART")
            events.append({
                "href": href,
                "uid": str(component.get("UID", "")),
                "summary": str(component.get("SUMMARY", "")),
                "dtstart": start.dt.isoformat() if start is not None else "",
                "x": {name: str(value) for name, value in component.items() if name.startswith("X-LICHLUMO-")},
            })
    events.sort(key=lambda e: (e["href"], e["dtstart"]))
    json.dump(events, sys.stdout, ensure_ascii=False, indent=1)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
