#!/usr/bin/env bash
# The installed program started before the desktop's notification area, as
# at login: the icon appears as soon as a panel comes, an XEmbed tray
# (trayer) or a StatusNotifierWatcher (sni_panel_mock.py on a private
# session bus), and again when that panel restarts; no notice that there is
# no tray comes, not even after the grace period.
# Usage: e2e_late_tray.sh <build dir> <install bin dir> <screenshot folder>
# Exits 77 (skipped) when Xvfb, trayer, an X tool, dbus-daemon or python3-gi is missing.
set -uo pipefail
export LC_ALL=C.UTF-8

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
need_tools Xvfb trayer xdotool xwininfo import dbus-daemon cmake
python=/usr/bin/python3
"$python" -c 'from gi.repository import Gio' 2>/dev/null || { echo "skip: python3-gi is not installed"; exit 77; }
# The mock watcher in the background, its pid tracked (not a subshell's:
# it is killed to restart the panel).
start_watcher() {
  "$python" "$(dirname "$0")/sni_panel_mock.py" watcher "$DBUS_SESSION_BUS_ADDRESS" >"$watcher_out" 2>"$e2e_work/watcher.log" &
  track_last_job
  wait_for 5 grep -q ready "$watcher_out" || { cat "$e2e_work/watcher.log"; fail "the mock watcher did not start"; }
}
e2e_setup "$3"
install_program "$1" "$2"
start_xvfb

# The grace period of the notice, and a margin past it.
readonly grace_s=10 late_s=3

# start_app <log>: the program, its pid in app_pid and its start in app_start.
start_app() {
  "$app" >"$e2e_work/$1" 2>&1 &
  app_pid=$!
  app_start=$(now_ms)
  track_last_job
  wait_for 10 main_visible || { cat "$e2e_work/$1"; fail "the main window was not shown"; }
}
no_notice_yet() { box_gone "Thông báo" || fail "a notice that there is no tray, with a panel there"; }
# Polls for a notice until the grace period and a second more have passed.
no_notice_after_grace() {
  while (($(now_ms) < app_start + (grace_s + 1) * 1000)); do
    no_notice_yet
    sleep 0.2
  done
  no_notice_yet
}
end_app() {
  kill -TERM "$app_pid"
  wait_end "$app_pid" 10
  [ "$end_code" = 0 ] || fail "SIGTERM ended the program with status $end_code"
}

# ---- XEmbed: trayer comes a few seconds after the program --------------------
start_app xembed.log
no_icon || fail "an icon before any tray"
sleep $late_s
no_notice_yet
start_tray_host
wait_for 5 one_icon || { cat "$e2e_work/xembed.log"; fail "no icon after trayer came (icons: $(tray_icons))"; }
shot xembed-icon-after-late-tray
no_notice_after_grace
# The hide button now hides to the tray: the window leaves the screen.
locate_main
click_at 346 344 # "Thu Nhỏ"
wait_for 5 main_hidden || fail "the hide button did not hide the window to the late tray"

# The panel restarts: the icon comes back.
kill "${e2e_pids[-1]}"
wait_for 5 no_icon || fail "trayer did not go"
start_tray_host
wait_for 5 one_icon || fail "no icon after trayer restarted (icons: $(tray_icons))"
shot xembed-icon-after-restart
end_app

# ---- StatusNotifierItem: the watcher comes a few seconds after the program ---
kill "${e2e_pids[-1]}" # trayer: from here only the panel on the session bus
wait_for 5 no_icon || fail "trayer did not go"
start_session_bus
watcher_out="$e2e_work/watcher.out"
start_app sni.log
sleep $late_s
no_notice_yet
start_watcher
wait_for 5 grep -q '^registered ' "$watcher_out" ||
  { cat "$e2e_work/sni.log"; fail "the icon did not register with the late watcher"; }
no_notice_after_grace

# The panel restarts: Qt registers the icon with the new watcher.
kill "${e2e_pids[-1]}"
wait "${e2e_pids[-1]}" 2>/dev/null
start_watcher
wait_for 5 grep -q '^registered ' "$watcher_out" ||
  { cat "$e2e_work/sni.log"; fail "the icon did not register again after the watcher restarted"; }
end_app
no_process_left
echo "ok in $SECONDS s: $e2e_shot_count screenshots in $e2e_shots"
