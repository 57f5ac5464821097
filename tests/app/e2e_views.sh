#!/usr/bin/env bash
# End-to-end look at the views of the real program on a private X server:
# the reminder at start-up and tabs 1, 2, 4 and 6, each saved as a
# screenshot; the reminder must be gone after its eight seconds.
# Usage: e2e_views.sh <lichlumo binary> <screenshot folder>
# Exits 77 (skipped) when Xvfb, xdotool, xwininfo or import is missing.
set -uo pipefail

app=$1
shots=$2
for tool in Xvfb xdotool xwininfo import; do
  command -v "$tool" >/dev/null || { echo "skip: $tool is not installed"; exit 77; }
done
mkdir -p "$shots"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }

# Polls a condition for up to $1 tenths of a second.
wait_for() {
  local tries=$1; shift
  for ((i = 0; i < tries; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
wait_for 50 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

mkdir -m 700 "$work/runtime"
# No buses at all: nothing here may reach the machine's power services.
env -u DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-bus" \
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
pids+=($!)

# Visible windows of the program with the given width.
window_of_width() { xdotool search --onlyvisible --class lichlumo 2>/dev/null | while read -r w; do
  [ "$(xwininfo -id "$w" | awk '/Width:/ {print $2}')" = "$1" ] && echo "$w"; done | head -1; }
main_visible() { [ -n "$(window_of_width 514)" ]; }
popup_visible() { [ -n "$(window_of_width 318)" ]; }
popup_gone() { ! popup_visible; }

wait_for 100 main_visible || { cat "$work/app.log"; fail "main window not shown"; }
started=$(date +%s)
popup_visible || fail "no reminder at start-up"
sleep 0.5
import -window root "$shots/popup-and-tab1.png"

win=$(window_of_width 514)
eval "$(xdotool getwindowgeometry --shell "$win")"
# Tab centres in the strip's row, from the window's top left.
declare -A tabs=([2]=121 [4]=263 [6]=379)
for tab in 2 4 6; do
  xdotool mousemove $((X + tabs[$tab])) $((Y + 109)) click 1
  sleep 0.5
  import -window root "$shots/tab$tab.png"
done
xdotool mousemove $((X + 73)) $((Y + 109)) click 1

wait_for 120 popup_gone || fail "the reminder is still there after 12 s"
elapsed=$(($(date +%s) - started))
[ "$elapsed" -ge 6 ] || fail "the reminder left after only $elapsed s"
main_visible || fail "the main window went away with the reminder"
import -window root "$shots/after-reminder.png"
