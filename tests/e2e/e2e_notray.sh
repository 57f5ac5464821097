#!/usr/bin/env bash
# The installed program on a desktop without any notification area: Xvfb
# with a plain window manager (twm), no tray host and no session bus, so
# neither XEmbed nor a StatusNotifierWatcher. The program says so once,
# its main window is an ordinary (task-bar) window, "Thu Nhỏ" minimises it,
# a second start brings it back, and SIGTERM ends it cleanly.
# Usage: e2e_notray.sh <build dir> <install bin dir> <screenshot folder>
# Exits 77 (skipped) when Xvfb, twm or an X tool is missing.
set -uo pipefail
export LC_ALL=C.UTF-8

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
need_tools Xvfb twm xdotool xwininfo xprop import cmake
e2e_setup "$3"
install_program "$1" "$2"
start_xvfb
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$e2e_work/no-bus"
# No title bars, windows where they ask instead of where a click puts them,
# and the X server's built-in font.
printf 'NoTitle\nRandomPlacement\nUsePPosition "on"\n' >"$e2e_work/twmrc"
printf '%sFont "fixed"\n' Title Resize Menu Icon IconManager >>"$e2e_work/twmrc"
twm -f "$e2e_work/twmrc" >"$e2e_work/twm.log" 2>&1 &
track_last_job

# The ICCCM state the window manager gives a window: Normal or Iconic.
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}'; }
in_state() { [ "$(wm_state "$1")" = "$2" ]; }

"$app" >"$e2e_work/app.log" 2>&1 &
app_pid=$!
track_last_job
wait_for 10 main_visible || { cat "$e2e_work/app.log"; fail "the main window was not shown"; }
main=$(window_of_width $main_width)
wait_for 5 in_state "$main" Normal || fail "the window manager does not manage the main window"
wait_for 15 box_shown "Thông báo" || fail "no notice that there is no tray after the grace period"
shot no-tray-notice
answer_box "Thông báo" c
wait_for 5 box_gone "Thông báo" || fail "the notice stayed after \"Có\""
types=$(xprop -id "$main" _NET_WM_WINDOW_TYPE)
[[ $types == *_NET_WM_WINDOW_TYPE_NORMAL* && $types != *UTILITY* ]] ||
  fail "the main window is not an ordinary task-bar window: $types"

locate_main
# A second notice would be modal: the click reaching the window proves none came.
click_at 346 344 # "Thu Nhỏ"
wait_for 5 in_state "$main" Iconic || {
  box_shown "Thông báo" && fail "the notice came twice"
  fail "\"Thu Nhỏ\" did not minimise the window (state $(wm_state "$main"))"
}
main_hidden || fail "the minimised window is still on the screen"
shot minimised

"$app" >"$e2e_work/second.log" 2>&1 &
second_pid=$!
track_last_job
wait_for 5 box_shown "Thông báo" || fail "a second start showed no message"
answer_box "Thông báo" c
wait_end "$second_pid" 5
[ "$end_code" = 0 ] || fail "the second start ended with status $end_code"
wait_for 5 in_state "$main" Normal || fail "a second start did not bring the window back"
wait_for 5 main_visible || fail "the window is not shown again"
shot back-after-second-start

kill -TERM "$app_pid"
wait_end "$app_pid" 10
[ "$end_code" = 0 ] || { cat "$e2e_work/app.log"; fail "SIGTERM ended the program with status $end_code"; }
lock_released || fail "the lock was left behind"
no_process_left
echo "ok in $SECONDS s: $e2e_shot_count screenshots in $e2e_shots"
