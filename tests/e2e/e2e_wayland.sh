#!/usr/bin/env bash
# The installed program in a Wayland session: a headless Weston with
# XWayland, WAYLAND_DISPLAY and XDG_SESSION_TYPE set as a session sets them.
#  1. With XWayland there the program runs on it: the skinned main window
#     and the reminder at the bottom right are X windows.
#  2. Without XWayland (no DISPLAY) it runs natively: both are Wayland
#     surfaces, placed by the compositor, with no red or magenta key colour
#     on the screen (no window shapes there: the skins are transparent).
#     "Thu Nhỏ", pressed over AT-SPI (no pointer here), minimises the
#     window; a second start brings it back.
#  3. QT_QPA_PLATFORM set by the user wins over XWayland.
# Neither panel exists here, so the program says so once. Each run ends
# through SIGTERM, as at the session's end: status 0, lock released.
# Usage: e2e_wayland.sh <build dir> <install bin dir> <screenshot folder>
# Exits 77 (skipped) when Weston, XWayland, an X tool or AT-SPI is missing.
set -uo pipefail
export LC_ALL=C.UTF-8

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
need_tools weston Xwayland weston-debug weston-screenshooter xdotool xwininfo cmake dbus-daemon dbus-send pgrep ps
[ -x /usr/bin/convert ] || { echo "skip: imagemagick is not installed"; exit 77; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "skip: at-spi2-core is not installed"; exit 77; }
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skip: python3-pyatspi is not installed"; exit 77; }
presser="$(dirname "$0")/atspi_press.py"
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
# A session bus with the accessibility bus, for AT-SPI to press buttons.
start_session_bus
start_accessibility_bus "$launcher"
# press <pid> <window> <button>
press() { "$python" "$presser" "$@" 2>>"$e2e_work/press.log"; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app" >"$e2e_work/app.log" 2>&1 &
app_pid=$!
track_last_job
wait_for 10 wayland_window $app_pid ${main_width}x421 ||
  { cat "$e2e_work/app.log"; fail "no main window on native Wayland (surfaces: $(wayland_windows $app_pid))"; }
wait_for 5 wayland_window $app_pid ${reminder_width}x143 || fail "no reminder on native Wayland"
# The app id, which launchers and docks match with the desktop entry's file name.
app_ids=$(weston-debug scene-graph 2>/dev/null | awk -v pid="$app_pid" '/role xdg_toplevel/ && index($0, "PID " pid ",")' |
  grep -o ' of [^ ,]*,' | sort -u)
[ "$app_ids" = " of vn.lichlumo.LichLumo," ] || fail "the windows' app ids: $app_ids"
# The first frames are drawn once two shots in a row show the same window.
window_sum=
frames_settled() {
  local x y sum
  shot native-wayland-frames
  read -r x y < <(wayland_place $app_pid ${main_width}x421)
  sum=$(picture_sum "$(last_shot)" "$x" "$y" $main_width 421)
  [ "$sum" = "$window_sum" ] && return 0
  window_sum=$sum
  return 1
}
wait_for 10 frames_settled || fail "the windows' first frames did not settle"
shot native-wayland-main-window-reminder
picture=$(last_shot)
read -r x y < <(wayland_place $app_pid ${main_width}x421)
[ -n "${y:-}" ] || fail "the main window's place is not in Weston's scene graph"
red=$(colour_count "$picture" "$x" "$y" $main_width 421 FF0000)
# Corners of the skins that are key colour: the desktop must show there, as
# it does once the windows are gone.
main_corner=("$((x + main_width - 8))" "$y" 8 8)
main_corner_sum=$(picture_sum "$picture" "${main_corner[@]}")
read -r x y < <(wayland_place $app_pid ${reminder_width}x143)
magenta=$(colour_count "$picture" "$x" "$y" $reminder_width 143 FF00FF)
reminder_corner=("$((x + reminder_width - 6))" "$((y + 143 - 6))" 6 6)
reminder_corner_sum=$(picture_sum "$picture" "${reminder_corner[@]}")
echo "key colour on native Wayland: $red red pixels in the main window, $magenta magenta in the reminder"
((red == 0)) || fail "$red pixels of key red show in the main window"
((magenta == 0)) || fail "$magenta pixels of key magenta show in the reminder"

# "Thu Nhỏ" minimises; with no tray a second start brings the window back.
wait_for 10 press $app_pid "Thông báo" "Có" || { cat "$e2e_work/press.log"; fail "no notice that there is no tray"; }
wait_for 10 press $app_pid "Lịch Lumo" "Thu Nhỏ" || { cat "$e2e_work/press.log"; fail "no \"Thu Nhỏ\" button"; }
wait_for 5 wayland_window_gone $app_pid ${main_width}x421 || fail "\"Thu Nhỏ\" left the window on the screen"
wait_for 12 wayland_window_gone $app_pid ${reminder_width}x143 || fail "the reminder stayed"
shot native-wayland-put-away
[ "$(picture_sum "$(last_shot)" "${main_corner[@]}")" = "$main_corner_sum" ] ||
  fail "the main window's key corner did not show the desktop"
[ "$(picture_sum "$(last_shot)" "${reminder_corner[@]}")" = "$reminder_corner_sum" ] ||
  fail "the reminder's key corner did not show the desktop"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app" >"$e2e_work/second.log" 2>&1 &
second_pid=$!
track_last_job
wait_for 10 wayland_window $app_pid ${main_width}x421 || fail "a second start did not bring the window back"
wait_for 10 press $second_pid "Thông báo" "Có" || fail "the second start showed no message"
wait_end $second_pid 10
[ "$end_code" = 0 ] || fail "the second start ended with status $end_code"
shot native-wayland-back-after-second-start
# Placement and staying on top are the compositor's here: nothing to warn about.
grep -v '^$' "$e2e_work/app.log" && fail "the program complained on native Wayland"
end_by_sigterm $app_pid "native Wayland"
stop_accessibility_bus
unset DBUS_SESSION_BUS_ADDRESS

# ---- 3. The user's QT_QPA_PLATFORM wins over XWayland -------------------------
export DISPLAY=$x_display
QT_QPA_PLATFORM=wayland "$app" >"$e2e_work/app.log" 2>&1 &
app_pid=$!
track_last_job
wait_for 10 wayland_window $app_pid ${main_width}x421 || fail "QT_QPA_PLATFORM=wayland was not followed"
main_visible && fail "an X window next to QT_QPA_PLATFORM=wayland"
end_by_sigterm $app_pid "QT_QPA_PLATFORM=wayland"
echo "ok in $SECONDS s: $e2e_shot_count screenshots in $e2e_shots"
