#!/usr/bin/env bash
# The installed program in a Wayland session: a headless Weston with
# XWayland, WAYLAND_DISPLAY and XDG_SESSION_TYPE set as a session sets them.
#  1. With XWayland there the program runs on it: the skinned main window
#     and the reminder at the bottom right are X windows.
#  2. Without XWayland (no DISPLAY) it runs natively: both are Wayland
#     surfaces, placed by the compositor.
#  3. QT_QPA_PLATFORM set by the user wins over XWayland.
# Neither panel exists here, so the program says so once. Each run ends
# through SIGTERM, as at the session's end: status 0, lock released.
# Usage: e2e_wayland.sh <build dir> <install bin dir> <screenshot folder>
# Exits 77 (skipped) when Weston, XWayland or an X tool is missing.
set -uo pipefail
export LC_ALL=C.UTF-8

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
need_tools weston Xwayland weston-debug weston-screenshooter xdotool xwininfo cmake
e2e_setup "$3"
install_program "$1" "$2"
start_weston --xwayland
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$e2e_work/no-bus"
x_display=$DISPLAY

# end_by_sigterm <pid> <what>
end_by_sigterm() {
  lock_held || fail "$2: no single-instance lock while running"
  kill -TERM "$1"
  wait_end "$1" 10
  [ "$end_code" = 0 ] || { cat "$e2e_work/app.log"; fail "$2: SIGTERM ended the program with status $end_code"; }
  lock_released || fail "$2: the lock was left behind"
  no_process_left
}

# ---- 1. XWayland --------------------------------------------------------------
"$app" >"$e2e_work/app.log" 2>&1 &
app_pid=$!
track_last_job
wait_for 15 main_visible || { cat "$e2e_work/app.log"; fail "no main window on XWayland"; }
wait_for 5 reminder_visible || fail "no reminder on XWayland"
read -r rx ry rw rh < <(geometry_of "$(window_of_width $reminder_width)")
read -r _ _ screen_w screen_h < <(geometry_of "$(xwininfo -root | awk '/Window id:/ {print $4}')")
[ $((rx + rw)) = "$screen_w" ] || fail "the reminder's right edge is at $((rx + rw)), not $screen_w"
gap=$((screen_h - ry - rh))
((gap >= rh / 4 - 1 && gap <= rh / 4 + 1)) || fail "the reminder ends $gap px above the bottom"
wait_for 15 box_shown "Thông báo" || fail "no notice that there is no tray after the grace period"
[ -z "$(wayland_windows $app_pid)" ] || fail "native Wayland surfaces next to XWayland: $(wayland_windows $app_pid)"
shot xwayland-main-window-reminder-notice
end_by_sigterm $app_pid "XWayland"

# ---- 2. Native Wayland: no XWayland in the session ----------------------------
unset DISPLAY
"$app" >"$e2e_work/app.log" 2>&1 &
app_pid=$!
track_last_job
wait_for 10 wayland_window $app_pid ${main_width}x421 ||
  { cat "$e2e_work/app.log"; fail "no main window on native Wayland (surfaces: $(wayland_windows $app_pid))"; }
wait_for 5 wayland_window $app_pid ${reminder_width}x143 || fail "no reminder on native Wayland"
# The app id, which launchers and docks match with the desktop entry's file name.
app_ids=$(weston-debug scene-graph 2>/dev/null | awk -v pid="$app_pid" '/role xdg_toplevel/ && index($0, "PID " pid ",")' |
  grep -o ' of [^ ,]*,' | sort -u)
[ "$app_ids" = " of vn.lichlumo.LichLumo," ] || fail "the windows' app ids: $app_ids"
shot native-wayland-main-window-reminder
# Placement and staying on top are the compositor's here: nothing to warn about.
grep -v '^$' "$e2e_work/app.log" && fail "the program complained on native Wayland"
end_by_sigterm $app_pid "native Wayland"

# ---- 3. The user's QT_QPA_PLATFORM wins over XWayland -------------------------
export DISPLAY=$x_display
QT_QPA_PLATFORM=wayland "$app" >"$e2e_work/app.log" 2>&1 &
app_pid=$!
track_last_job
wait_for 10 wayland_window $app_pid ${main_width}x421 || fail "QT_QPA_PLATFORM=wayland was not followed"
main_visible && fail "an X window next to QT_QPA_PLATFORM=wayland"
end_by_sigterm $app_pid "QT_QPA_PLATFORM=wayland"
echo "ok in $SECONDS s: $e2e_shot_count screenshots in $e2e_shots"
