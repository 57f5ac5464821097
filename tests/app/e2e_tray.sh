#!/usr/bin/env bash
# End-to-end run of the real program on a private X server with a real
# tray host (trayer, XEmbed): the icon appears, the hide button hides the
# window, a double click on the icon brings it back, the menu switches tabs,
# the menu's quit item ends the program and leaves no icon.
# Usage: e2e_tray.sh <lichlumo binary> <screenshot folder>
# Exits 77 (skipped) when Xvfb, trayer, xdotool or import is missing.
set -uo pipefail

app=$1
shots=$2
for tool in Xvfb trayer xdotool xwininfo import dbus-daemon; do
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

trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
  --transparent false >/dev/null 2>&1 &
pids+=($!)
wait_for 50 xdotool search --class trayer >/dev/null || fail "trayer did not start"

# The program's power actions may only ever reach a private bus.
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <listen>unix:tmpdir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile --print-address=3 3>"$work/bus" 2>/dev/null &
pids+=($!)
wait_for 50 test -s "$work/bus" || fail "private bus did not start"

mkdir -m 700 "$work/runtime"
# No session bus: Qt then speaks XEmbed to trayer.
env -u DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS="$(head -1 "$work/bus")" \
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  "$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)

icon_present() { xwininfo -root -tree | grep -A4 '"panel"' | grep -q '("lichlumo"'; }
main_window() { xdotool search --onlyvisible --class lichlumo 2>/dev/null | while read -r w; do
  [ "$(xwininfo -id "$w" | awk '/Width:/ {print $2}')" = 514 ] && echo "$w"; done | head -1; }
main_visible() { [ -n "$(main_window)" ]; }
main_hidden() { [ -z "$(main_window)" ]; }

wait_for 100 icon_present || { cat "$work/app.log"; fail "no tray icon"; }
wait_for 100 main_visible || fail "main window not shown"
sleep 0.5
import -window root "$shots/1-start.png"

win=$(main_window)
eval "$(xdotool getwindowgeometry --shell "$win")"
wx=$X; wy=$Y
# Hide button "Thu Nhỏ" at (312, 332), 69 x 25.
xdotool mousemove $((wx + 346)) $((wy + 344)) click 1
wait_for 50 main_hidden || fail "hide button did not hide the window"
import -window root "$shots/2-hidden.png"

# The icon sits in trayer's panel at the top right.
icon=$(xwininfo -root -tree | grep -A4 '"panel"' | grep '("lichlumo"' | grep -o '+[0-9]*+[0-9]*$' | head -1)
ix=$(echo "$icon" | cut -d+ -f2); iy=$(echo "$icon" | cut -d+ -f3)
ix=$((ix + 10)); iy=$((iy + 10))
xdotool mousemove "$ix" "$iy" click 1
sleep 0.6
main_hidden || fail "a single click showed the window"
xdotool mousemove "$ix" "$iy" click --repeat 2 --delay 100 1
wait_for 50 main_visible || fail "double click did not show the window"
sleep 0.3
import -window root "$shots/3-double-click.png"

# Menu: "Tìm ngày" by its access key selects tab 4.
xdotool mousemove "$ix" "$iy" click 3
sleep 0.6
import -window root "$shots/4-menu.png"
xdotool key y
sleep 0.6
win=$(main_window)
[ -n "$win" ] || fail "main window gone after the menu"
import -window root "$shots/5-tab4.png"
# Tab 4 selected: its grown tab reaches row 0 of the strip (at 52, 96).
pixel=$(import -window root -crop 1x1+$((wx + 52 + 190))+$((wy + 96)) txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}')
[ "$pixel" != "#C7FFC7" ] || fail "tab 4 was not selected (pixel $pixel)"

# Menu: the last item quits at once.
xdotool mousemove "$ix" "$iy" click 3
sleep 0.6
xdotool key Up Return
wait_for 50 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "quit item did not end the program"
wait "$app_pid"
status=$?
[ "$status" -eq 0 ] || { cat "$work/app.log"; fail "program ended with status $status"; }
sleep 0.3
icon_present && fail "icon left in the tray"
import -window root "$shots/6-ended.png"
echo "ok: screenshots in $shots"
