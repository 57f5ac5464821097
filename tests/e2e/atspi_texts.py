#!/usr/bin/env python3
"""Reads what a screen reader finds shown in the running program's window
named by the first argument: one line per object,
"role<TAB>name<TAB>description<TAB>text<TAB>section<TAB>x y width height",
where text is an editable or text object's contents, section the name of
the nearest named ancestor below the window (a day card's "Tờ lịch"), and
the box is in screen coordinates. Exits 1 while the window is not there."""
import sys

import pyatspi


def text_of(obj):
    try:
        text = obj.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, text.characterCount)


def walk(obj, section, depth=0):
    if obj is None or depth > 16 or not obj.getState().contains(pyatspi.STATE_SHOWING):
        return
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    flat = [s.replace("\t", " ").replace("\n", " ") for s in (obj.name, obj.description, text_of(obj))]
    print("\t".join([obj.getRoleName(), *flat, section, f"{box.x} {box.y} {box.width} {box.height}"]))
    if obj.name and depth > 0:
        section = obj.name
    for child in obj:
        walk(child, section, depth + 1)


def main():
    window_name = sys.argv[1]
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Lịch Lumo":
            continue
        for window in app:
            if window is not None and window.name == window_name and window.getRoleName() == "frame":
                walk(window, "")
                return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
