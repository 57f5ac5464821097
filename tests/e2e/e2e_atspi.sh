#!/usr/bin/env bash
# What a screen reader finds in the installed program: the program runs on a
# private X server with a tray host and a private session bus, on which the
# AT-SPI bus launcher starts an accessibility bus of this script's own;
# atspi_tabs.py reads it as Orca does. Checks the main window's name, the seven tab
# captions and the selected tab, before and after a click on a tab, then
# walks the "Hẹn Giờ" page with Tab: every stop named, the message box left
# by Tab, and round to the tab strip.
# Usage: e2e_atspi.sh <build dir> <install bin dir> <screenshot folder>
# Exits 77 (skipped) when Xvfb, trayer, an X tool, dbus-daemon, the AT-SPI
# bus launcher or python3-pyatspi is missing.
set -uo pipefail
# Vietnamese names pass through Python's standard output.
export LC_ALL=C.UTF-8

build=$1
bindir=$2
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
need_tools Xvfb trayer xdotool import dbus-daemon dbus-send cmake pgrep ps
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "skip: at-spi2-core is not installed"; exit 77; }
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skip: python3-pyatspi is not installed"; exit 77; }
reader="$(dirname "$0")/atspi_tabs.py"
e2e_setup "$3"
install_program "$build" "$bindir"

start_xvfb
# A tray, as most desktops have one: without any, the program's notice about
# it would hold the focus.
start_tray_host
start_session_bus
# Qt is told to speak to the accessibility bus whatever the desktop says.
start_accessibility_bus "$launcher"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$app" >"$e2e_work/app.log" 2>&1 &
track_last_job

readonly window_name='Lịch Lumo'
readonly captions=('Lịch' 'Lumo' 'Nhịp Sinh Học' 'Tìm ngày' 'Hẹn Giờ' 'Tài Liệu' 'Tác Giả')
read_tabs() { "$python" "$reader" "$window_name" >"$e2e_work/tabs" 2>"$e2e_work/reader.log"; }
tab_names() { awk -F'\t' '$1 == "tab" {print $2}' "$e2e_work/tabs"; }
selected_tabs() { awk -F'\t' '$1 == "tab" && $3 == 1 {print $2}' "$e2e_work/tabs"; }
focused_tabs() { awk -F'\t' '$1 == "tab" && $4 == 1 {print $2}' "$e2e_work/tabs"; }
selected_is() { read_tabs && [ "$(selected_tabs)" = "$1" ]; }
focused_is() { read_tabs && [ "$(focused_tabs)" = "$1" ]; }

# ---- The window and its tabs, as the program starts ---------------------------
wait_for 15 read_tabs || { cat "$e2e_work/app.log" "$e2e_work/reader.log"; fail "no window \"$window_name\" with a tab list over AT-SPI"; }
shot atspi-start
[ "$(tab_names)" = "$(printf '%s\n' "${captions[@]}")" ] || fail "the tabs read: $(tab_names | paste -sd '|')"
[ "$(selected_tabs)" = "Lịch" ] || fail "selected at start: $(selected_tabs | paste -sd '|')"
wait_for 5 focused_is "Lịch" || fail "the keyboard is not on the selected tab at start (focused: $(focused_tabs))"

# ---- A click on the third tab, where AT-SPI says it is --------------------------
read -r x y w h < <(awk -F'\t' '$1 == "tab" && $2 == "Nhịp Sinh Học" {print $5}' "$e2e_work/tabs")
((w > 0 && h > 0)) || fail "the third tab has no place on the screen ($x $y $w $h)"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1 mousemove 0 767
wait_for 5 selected_is "Nhịp Sinh Học" || fail "after a click on the third tab the selected tab is: $(selected_tabs | paste -sd '|')"
shot atspi-third-tab-clicked

# ---- Tab through the "Hẹn Giờ" page, as a keyboard user with Orca does --------
read -r x y w h < <(awk -F'\t' '$1 == "tab" && $2 == "Hẹn Giờ" {print $5}' "$e2e_work/tabs")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1 mousemove 0 767
wait_for 5 selected_is "Hẹn Giờ" || fail "after a click on the fifth tab the selected tab is: $(selected_tabs | paste -sd '|')"
read_focus() { "$python" "$reader" "$window_name" --focus >"$e2e_work/focus" 2>>"$e2e_work/reader.log"; }
focused_name() { awk -F'\t' '$1 == "focus" {print $3}' "$e2e_work/focus"; }
focus_moved_from() { read_focus && [ "$(focused_name)" != "$1" ]; }
wait_for 5 read_focus || fail "nothing has the keyboard after a click on the fifth tab"
stops=()
previous=$(focused_name)
for _ in $(seq 12); do
  xdotool key Tab
  wait_for 5 focus_moved_from "$previous" || fail "Tab stays on \"$previous\" (stops so far: ${stops[*]})"
  previous=$(focused_name)
  stops+=("$previous")
  [ "$previous" = "Hẹn Giờ" ] || [ "$previous" = "Các thẻ" ] && break
done
walk=$(printf '%s|' "${stops[@]}")
if [[ "$walk" == "|"* || "$walk" == *"||"* ]]; then fail "a stop without a name: $walk"; fi
[[ "$walk" == "Hẹn giờ|Giờ|Phút|"*"|Chương trình|Tin nhắn|"* ]] || fail "the page's Tab order reads: $walk"
[[ "$walk" == *"|Hẹn Giờ|" || "$walk" == *"|Các thẻ|" ]] || fail "Tab did not come back round to the tab strip: $walk"
shot atspi-timed-action-walked
echo "Tab on the Hẹn Giờ page: $walk"
echo "ok in $SECONDS s: $e2e_shot_count screenshots in $e2e_shots"
