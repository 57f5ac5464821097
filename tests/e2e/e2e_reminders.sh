#!/usr/bin/env bash
# The installed program reminds an event of today: Xvfb with trayer, and a
# private session bus on which notification_server_mock.py plays the
# desktop's notification server. The event, added by the installed
# command-line tool, comes as exactly one notice a moment after the window;
# a click on it opens the events window; after a restart the same day it
# does not come again.
# Usage: e2e_reminders.sh <build dir> <install bin dir> <screenshot folder>
# Exits 77 (skipped) when Xvfb, trayer, an X tool, dbus-daemon or python3-gi is missing.
set -uo pipefail
export LC_ALL=C.UTF-8

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
need_tools Xvfb trayer xdotool xwininfo import dbus-daemon cmake
python=/usr/bin/python3
"$python" -c 'from gi.repository import Gio' 2>/dev/null || { echo "skip: python3-gi is not installed"; exit 77; }
e2e_setup "$3"
install_program "$1" "$2"
start_xvfb
start_tray_host
start_session_bus

# Today's date must hold until the program has read it.
before_midnight() { [ "$(date +%H%M)" != 2359 ]; }
wait_for 61 before_midnight || fail "the clock stands at 23:59"
name="Sinh nhật bà Tư"
"$cli" events add "$name" --solar "$(date +%-d)" "$(date +%-m)" --kind sinh-nhat >/dev/null ||
  fail "lichlumo-cli could not add the event"

notices="$e2e_work/notices"
mkfifo "$e2e_work/server-in"
"$python" "$(dirname "$0")/notification_server_mock.py" "$DBUS_SESSION_BUS_ADDRESS" \
  <"$e2e_work/server-in" >"$notices" 2>"$e2e_work/server.log" &
track_last_job
exec 4>"$e2e_work/server-in"
wait_for 5 grep -q '^ready' "$notices" || { cat "$e2e_work/server.log"; fail "the mock server did not start"; }
notice_count() { grep -c '^notify ' "$notices"; }
has_notices() { [ "$(notice_count)" -ge "$1" ]; }

# ---- First run: one notice, whose click opens the events window --------------
"$app" >"$e2e_work/app.log" 2>&1 4>&- &
app_pid=$!
track_last_job
wait_for 10 main_visible || { cat "$e2e_work/app.log"; fail "the main window was not shown"; }
wait_for 10 has_notices 1 || { cat "$e2e_work/app.log"; fail "no reminder came"; }
notice=$(grep -m1 '^notify ' "$notices")
[[ $notice == *$'\t'"Hôm nay: $name"$'\t'* ]] || fail "the reminder reads: $notice"
[ -s "$XDG_STATE_HOME/lichlumo/reminders-shown.txt" ] || fail "no record of the reminder"

id=$(echo "$notice" | cut -f1 | cut -d' ' -f2)
echo "click $id" >&4
wait_for 5 box_shown "Ngày giỗ & Sự kiện" || fail "a click on the notice did not open the events window"
# The check that sent the first notice sent them all, before the click came back.
has_notices 2 && fail "a second notice came: $(tail -1 "$notices")"
shot events-window-from-notice

kill -TERM "$app_pid"
wait_end "$app_pid" 10
[ "$end_code" = 0 ] || { cat "$e2e_work/app.log"; fail "SIGTERM ended the program with status $end_code"; }

# ---- Restarted the same day: nothing again ----------------------------------
"$app" >"$e2e_work/second.log" 2>&1 4>&- &
app_pid=$!
track_last_job
wait_for 10 main_visible || { cat "$e2e_work/second.log"; fail "the main window was not shown again"; }
# The reminders are read a second after the window.
wait_for 4 has_notices 2 && fail "the reminder came again after a restart: $(tail -1 "$notices")"
shot restarted-without-reminder

kill -TERM "$app_pid"
wait_end "$app_pid" 10
[ "$end_code" = 0 ] || { cat "$e2e_work/second.log"; fail "SIGTERM ended the program with status $end_code"; }
lock_released || fail "the lock was left behind"
no_process_left
echo "ok in $SECONDS s: $e2e_shot_count screenshots in $e2e_shots"
