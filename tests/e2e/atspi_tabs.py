#!/usr/bin/env python3
"""Reads the running program's main window over AT-SPI, as a screen reader
does: one line "window<TAB>name" for the frame named by its first argument,
then one line per page tab of its page tab list:
"tab<TAB>name<TAB>selected<TAB>focused<TAB>x y width height" (1 or 0, screen
coordinates). With --focus as its second argument it prints instead one
line "focus<TAB>role<TAB>name" for the object of that frame that has the
keyboard. Exits 1 while the program or its tab list (or focus) is not there
yet."""
import sys

import pyatspi


def find(obj, role, depth=0):
    if obj is None or depth > 12:
        return None
    if obj.getRole() == role:
        return obj
    for child in obj:
        found = find(child, role, depth + 1)
        if found is not None:
            return found
    return None


def find_focused(obj, depth=0):
    if obj is None or depth > 14:
        return None
    states = obj.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return None
    focused = states.contains(pyatspi.STATE_FOCUSED)
    for child in obj:
        found = find_focused(child, depth + 1)
        # The deepest focused object (the selected tab rather than its
        # list), but a named control rather than its unnamed inner part.
        if found is not None:
            return obj if focused and obj.name and not found.name else found
    return obj if focused else None


def main():
    window_name = sys.argv[1]
    focus_only = len(sys.argv) > 2 and sys.argv[2] == "--focus"
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "Lịch Lumo":
            continue
        for window in app:
            if window is None or window.name != window_name:
                continue
            if focus_only:
                focused = find_focused(window)
                if focused is None:
                    return 1
                print(f"focus\t{focused.getRoleName()}\t{focused.name}")
                return 0
            tabs = find(window, pyatspi.ROLE_PAGE_TAB_LIST)
            if tabs is None:
                return 1
            print(f"window\t{window.name}")
            for tab in tabs:
                if tab is None or tab.getRole() != pyatspi.ROLE_PAGE_TAB:
                    continue
                states = tab.getState()
                box = tab.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print(f"tab\t{tab.name}\t{int(states.contains(pyatspi.STATE_SELECTED))}\t"
                      f"{int(states.contains(pyatspi.STATE_FOCUSED))}\t{box.x} {box.y} {box.width} {box.height}")
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
