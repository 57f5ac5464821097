#!/usr/bin/env bash
# The installed program's quick power items when the system says no: a
# StatusNotifierItem panel (sni_panel_mock.py on a private session bus)
# clicks "Tắt máy nhanh" and "Khởi động lại nhanh", the user confirms, and
# power_bus_mock on a private system bus answers AccessDenied; then the
# manager is gone from the bus. Each time a box tells that it was not done,
# the window stays usable, and the program keeps running.
# Usage: e2e_power_refused.sh <build dir> <install bin dir> <power mock> <screenshot folder>
# Exits 77 (skipped) when Xvfb, an X tool, dbus-daemon or python3-gi is missing.
set -uo pipefail
export LC_ALL=C.UTF-8

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
need_tools Xvfb xdotool xwininfo import dbus-daemon cmake
python=/usr/bin/python3
"$python" -c 'from gi.repository import Gio' 2>/dev/null || { echo "skip: python3-gi is not installed"; exit 77; }
mock=$3
e2e_setup "$4"
install_program "$1" "$2"
start_xvfb
start_session_bus
start_private_bus
calls="$e2e_work/power-calls"
touch "$calls"
"$mock" "$DBUS_SYSTEM_BUS_ADDRESS" "$calls" org.freedesktop.DBus.Error.AccessDenied >"$e2e_work/mock.out" \
  2>"$e2e_work/mock.log" &
track_last_job
mock_pid=$!
wait_for 5 grep -q ready "$e2e_work/mock.out" || fail "the power mock did not start"
start_sni_watcher

start_app_on_sni

# quick_item <label> <title of the failure box> <expected mock calls> <screenshot name>
quick_item() {
  # The panel's click waits while the question is open: in the background.
  panel click "$item" "$1" &
  wait_for 5 box_shown "Hỏi" || fail "\"$1\" asked nothing"
  answer_box "Hỏi" c # "Có"
  wait_for 5 box_shown "$2" || { cat "$e2e_work/app.log"; fail "\"$1\": no box telling of the failure"; }
  [ "$(cat "$calls")" = "$3" ] || fail "the mock got: $(cat "$calls")"
  shot "$4"
  xdotool windowfocus --sync "$(message_box "$2")" key Return
  wait_for 5 box_gone "$2" || fail "the failure box stayed after Enter"
  process_ended "$app_pid" && fail "the program ended"
  main_visible || fail "the main window left"
}

quick_item "Tắt má_y nhanh" "Tắt máy — Lịch Lumo" "org.freedesktop.systemd1.Manager PowerOff" \
  shutdown-not-allowed
# Without the manager on the bus.
kill "$mock_pid"
wait_end "$mock_pid" 5
quick_item "Khởi động lạ_i nhanh" "Khởi động lại máy — Lịch Lumo" "org.freedesktop.systemd1.Manager PowerOff" \
  restart-no-service

kill -TERM "$app_pid"
wait_end "$app_pid" 10
[ "$end_code" = 0 ] || fail "SIGTERM ended the program with status $end_code"
no_process_left
echo "ok in $SECONDS s: $e2e_shot_count screenshots in $e2e_shots"
