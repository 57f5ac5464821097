#!/usr/bin/env python3
"""Presses a button of the running program over AT-SPI, as assistive tools
do where no pointer can be moved (a headless Wayland compositor):
atspi_press.py <process id> <window name> <button name>. The button's name
is compared without its "&". Exits 1 while the window or button is not
there yet."""
import sys

import pyatspi


def find_button(obj, name, depth=0):
    if obj is None or depth > 12:
        return None
    if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON and obj.name.replace("&", "") == name:
        return obj
    for child in obj:
        found = find_button(child, name, depth + 1)
        if found is not None:
            return found
    return None


def main():
    pid, window_name, button_name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.get_process_id() != pid:
            continue
        for window in app:
            if window is None or window.name != window_name:
                continue
            button = find_button(window, button_name)
            if button is not None:
                button.queryAction().doAction(0)
                return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
