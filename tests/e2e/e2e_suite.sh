#!/usr/bin/env bash
# End-to-end suite: installs the built program into a scratch folder and
# drives the installed `lichlumo` with xdotool on a private X server, with
# trayer as its tray host (no session bus, so the icon goes by XEmbed) and a
# private system bus on which a mock answers for logind and systemd. Each
# step leaves a numbered screenshot in the screenshot folder.
# Usage: e2e_suite.sh <build dir> <install bin dir> <power mock> <screenshot folder>
# Exits 77 (skipped) when Xvfb, trayer, an X tool or dbus-daemon is missing.
set -uo pipefail
# Window titles are Vietnamese: xdotool matches them only in a UTF-8 locale,
# whatever the caller's.
export LC_ALL=C.UTF-8

build=$1
bindir=$2
mock=$3
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
need_tools Xvfb trayer xdotool xwininfo xprop import dbus-daemon md5sum cmake
e2e_setup "$4"

install_program "$build" "$bindir"

start_xvfb
start_tray_host
start_private_bus
calls="$e2e_work/power-calls"
touch "$calls"
"$mock" "$DBUS_SYSTEM_BUS_ADDRESS" "$calls" >"$e2e_work/mock.out" 2>"$e2e_work/mock.log" &
track_last_job
wait_for 5 grep -q ready "$e2e_work/mock.out" || fail "the power mock did not start"

# ---- What the suite knows of the program's windows ---------------------------
# (the windows, message boxes and tabs themselves: e2e_lib.sh)
# The frame under the tabs, where each view is shown.
readonly view_x=54 view_y=120 view_width=413 view_height=205

# A checksum of the view frame once two reads 0.1 s apart agree.
view_sum() {
  local last now
  last=$(crop_sum $((mx + view_x)) $((my + view_y)) $view_width $view_height)
  for _ in $(seq 30); do
    sleep 0.1
    now=$(crop_sum $((mx + view_x)) $((my + view_y)) $view_width $view_height)
    [ "$now" = "$last" ] && { echo "$now"; return; }
    last=$now
  done
  echo "$now"
}

view_changed_from() {
  [ "$(crop_sum $((mx + view_x)) $((my + view_y)) $view_width $view_height)" != "$1" ]
}

click_tab() {
  click_at $((strip_x + tab_middle[$1])) $((strip_y + 13))
}

# The tray menu's items from the top, separators not counted.
readonly item_show=0 item_events=9 item_quit=10
open_menu() {
  local x y
  read -r x y < <(icon_middle)
  xdotool mousemove "$x" "$y" click 3 mousemove $park_x $park_y
  wait_for 5 menu_open || fail "the tray menu did not open"
}
# The menu: a mapped override-redirect window of the program on the root.
menu_open() {
  local w
  for w in $(xwininfo -root -children | awk '/\("lichlumo"/ {print $1}'); do
    xwininfo -id "$w" | grep -q 'IsViewable' && xwininfo -id "$w" | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
menu_closed() { ! menu_open; }
choose_item() {
  local keys=()
  for ((i = 0; i <= $1; i++)); do keys+=(Down); done
  xdotool key "${keys[@]}" Return
  wait_for 5 menu_closed || fail "the tray menu stayed open"
}

# ---- Start-up: main window, reminder at the right edge, tray icon ------------
QT_QPA_PLATFORM=xcb "$app" >"$e2e_work/app.log" 2>&1 &
app_pid=$!
track_last_job
wait_for 10 main_visible || { cat "$e2e_work/app.log"; fail "the main window was not shown"; }
wait_for 2 reminder_visible || fail "no reminder at start-up"
reminder_seen=$(now_ms)
locate_main
read -r rx ry rw rh < <(geometry_of "$(window_of_width $reminder_width)")
read -r _ _ screen_w screen_h < <(geometry_of "$(xwininfo -root | awk '/Window id:/ {print $4}')")
[ $((rx + rw)) = "$screen_w" ] || fail "the reminder's right edge is at $((rx + rw)), not $screen_w"
# Its bottom lies a quarter of its height above the screen's bottom.
gap=$((screen_h - ry - rh))
((gap >= rh / 4 - 1 && gap <= rh / 4 + 1)) || fail "the reminder ends $gap px above the bottom"
expect_tab 1 "start-up"
shot start-main-window-and-reminder
wait_for 5 one_icon || fail "no tray icon (icons: $(tray_icons))"
shot tray-icon

# ---- Clicks on the tabs switch views ----------------------------------------
declare -A view_of_tab
view_of_tab[1]=$(view_sum)
for tab in 2 3 4 5 6 7 1; do
  click_tab $tab
  expect_tab $tab "click on tab $tab"
  sum=$(view_sum)
  [ $tab = 1 ] && [ "$sum" != "${view_of_tab[1]}" ] && fail "tab 1 does not show the view it started with"
  view_of_tab[$tab]=$sum
  shot "tab$tab-clicked"
done
distinct=$(printf '%s\n' "${view_of_tab[@]}" | sort -u | wc -l)
[ "$distinct" = 7 ] || fail "the seven tabs show only $distinct different views"

# ---- The reminder leaves after its eight seconds -----------------------------
elapsed=$(($(now_ms) - reminder_seen))
((elapsed >= 7000)) || reminder_visible || fail "the reminder left after only $elapsed ms"
wait_for $(((12000 - elapsed) / 1000 + 1)) reminder_gone || fail "the reminder is still there after 12 s"
elapsed=$(($(now_ms) - reminder_seen))
((elapsed >= 7000)) || fail "the reminder left after only $elapsed ms"
main_visible || fail "the main window left with the reminder"
echo "the reminder was seen for $elapsed ms"
shot reminder-gone

# ---- Hide button, single and double click on the icon ------------------------
click_at 346 344 # "Thu Nhỏ"
wait_for 5 main_hidden || fail "the hide button did not hide the window"
one_icon || fail "the icon left with the window"
shot hidden-in-tray
read -r ix iy < <(icon_middle)
xdotool mousemove "$ix" "$iy" click 1 mousemove $park_x $park_y
wait_for 1 main_visible && fail "a single click on the icon showed the window"
xdotool mousemove "$ix" "$iy" click --repeat 2 --delay 100 1 mousemove $park_x $park_y
wait_for 5 main_visible || fail "a double click on the icon did not show the window"
shot double-click-shows-window

# ---- The tray menu opens each view -------------------------------------------
click_at 346 344
wait_for 5 main_hidden || fail "the hide button did not hide the window"
open_menu
shot tray-menu
choose_item $item_show
wait_for 5 main_visible || fail "\"Hiện chương trình\" did not show the window"
# item, tab, name; the first runs with the window hidden.
menu_tabs=("1 4 find-day" "2 5 timed-action" "3 3 biorhythm" "4 2 almanac" "5 1 calendar" "7 6 articles"
  "8 7 about")
click_at 346 344
wait_for 5 main_hidden || fail "the hide button did not hide the window"
for entry in "${menu_tabs[@]}"; do
  read -r item tab name <<<"$entry"
  open_menu
  choose_item "$item"
  wait_for 5 main_visible || fail "menu item $name did not show the window"
  expect_tab "$tab" "menu item $name"
  [ "$(view_sum)" = "${view_of_tab[$tab]}" ] || fail "menu item $name shows another view than tab $tab"
  shot "menu-$name-tab$tab"
done

# ---- A jump in the search view moves the grid and returns to tab 1 -----------
click_tab 4
expect_tab 4 "click on tab 4"
locate_main
xdotool windowfocus --sync "$(window_of_width $main_width)"
# The solar jump's day, month and year boxes, then "Nhảy Đến".
for field in "330 2" "382 9" "440 1945"; do
  read -r x text <<<"$field"
  click_at "$x" 171
  xdotool key ctrl+a type "$text"
done
shot search-2-9-1945-typed
click_at 421 301
expect_tab 1 "the jump"
[ "$(view_sum)" != "${view_of_tab[1]}" ] || fail "the jump left the grid and card as they were"
# Sunday 2 September 1945 is the first cell of the second row, highlighted.
highlight=$(pixel_at $((mx + 64)) $((my + 180)))
[ "$highlight" = "#FFFF80" ] || fail "the jump's day is not highlighted (colour $highlight)"
shot jumped-to-september-1945

# ---- The immediate restart reaches the mock's systemd, and only after "Có" ---
click_tab 5
expect_tab 5 "click on tab 5"
click_at 80 275 # "Cao cấp": the tools page
wait_for 5 view_changed_from "${view_of_tab[5]}" || fail "\"Cao cấp\" did not open the tools page"
shot tools-page
click_at 175 266 # "Reset nhanh"
wait_for 5 box_shown "Hỏi" || fail "the immediate restart asked nothing"
shot restart-question
answer_box "Hỏi" k # "Không"
wait_for 5 box_gone "Hỏi" || fail "the question stayed after \"Không\""
click_at 175 266
wait_for 5 box_shown "Hỏi" || fail "the immediate restart asked nothing the second time"
answer_box "Hỏi" c # "Có"
wait_for 5 box_gone "Hỏi" || fail "the question stayed after \"Có\""
wait_for 5 test -s "$calls" || fail "no power call reached the mock"
expected_calls="org.freedesktop.systemd1.Manager Reboot"
[ "$(cat "$calls")" = "$expected_calls" ] || fail "the mock got: $(cat "$calls")"
main_visible || fail "the main window left after the restart request"
shot restart-sent-to-mock

# ---- The windows the program opens stand above its main window --------------
# Shown by the menu, the main window stays on top. The events window, its
# editor and the quit question are owned by the window that asks
# (WM_TRANSIENT_FOR, which window managers keep above the owner) and lie
# above it in the stacking order read from the X server. No window manager
# runs here: the order is the server's own.
owner_of() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -o '0x[0-9a-f]*$'; }
# The program's top-level windows from the bottom up, as the server stacks them.
stacking() { xwininfo -root -children | awk '/\("lichlumo"/ {print $1}' | tac; }
# expect_above <window> <owner> <what>: owned by it and stacked above it.
expect_above() {
  local owner position_of_window= position_of_owner= i=0 w
  owner=$(owner_of "$1")
  [ -n "$owner" ] && (($(printf '%d' "$owner") == $2)) ||
    fail "$3: WM_TRANSIENT_FOR is \"$owner\", not the window that asks ($(printf '0x%x' "$2"))"
  while read -r w; do
    (($(printf '%d' "$w") == $1)) && position_of_window=$i
    (($(printf '%d' "$w") == $2)) && position_of_owner=$i
    i=$((i + 1))
  done < <(stacking)
  [ -n "$position_of_window" ] && [ -n "$position_of_owner" ] || fail "$3: not on the X server's stack"
  ((position_of_window > position_of_owner)) || fail "$3: stacked under the window that asks"
}
click_at 346 344
wait_for 5 main_hidden || fail "the hide button did not hide the window"
open_menu
choose_item $item_show
wait_for 5 main_visible || fail "\"Hiện chương trình\" did not show the window"
main_id=$(window_of_width $main_width)
xprop -id "$main_id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the shown window is not kept on top"
open_menu
choose_item $item_events
wait_for 5 box_shown "Ngày giỗ" || fail "the menu item opened no events window"
events_id=$(message_box "Ngày giỗ")
expect_above "$events_id" "$main_id" "the events window"
shot events-window-above-main
xdotool windowfocus --sync "$events_id" key alt+t # "Thêm…"
wait_for 5 box_shown "Thêm ngày" || fail "\"Thêm…\" opened no editor"
editor_id=$(message_box "Thêm ngày")
expect_above "$editor_id" "$events_id" "the editor"
shot editor-above-events-window
xdotool windowfocus --sync "$editor_id" key Escape
wait_for 5 box_gone "Thêm ngày" || fail "the editor stayed after Escape"
xdotool windowfocus --sync "$events_id" key Escape
wait_for 5 box_gone "Ngày giỗ" || fail "the events window stayed after Escape"
locate_main
click_at 420 344 # "Thoát"
wait_for 5 box_shown "Hỏi" || fail "\"Thoát\" asked nothing"
expect_above "$(message_box "Hỏi")" "$main_id" "the quit question"
shot quit-question-above-main
answer_box "Hỏi" k # "Không"
wait_for 5 box_gone "Hỏi" || fail "the quit question stayed after \"Không\""
kill -0 "$app_pid" 2>/dev/null || fail "\"Không\" ended the program"

# ---- A second start shows the single-instance message and ends ---------------
QT_QPA_PLATFORM=xcb "$app" >"$e2e_work/second.log" 2>&1 &
second_pid=$!
track_last_job
wait_for 5 box_shown "Thông báo" || { cat "$e2e_work/second.log"; fail "a second start showed no message"; }
one_icon || fail "a second start added an icon (icons: $(tray_icons))"
shot second-start-message
answer_box "Thông báo" c
wait_for 5 process_ended "$second_pid" || fail "the second start did not end"
wait "$second_pid"
status=$?
[ "$status" = 0 ] || fail "the second start ended with status $status"
one_icon || fail "icons after the second start: $(tray_icons)"
kill -0 "$app_pid" 2>/dev/null || fail "the first instance ended with the second"
shot second-start-ended

# ---- The menu's quit item leaves no icon and no process ----------------------
open_menu
choose_item $item_quit
wait_for 5 process_ended "$app_pid" || fail "the quit item did not end the program"
wait "$app_pid"
status=$?
[ "$status" = 0 ] || { cat "$e2e_work/app.log"; fail "the program ended with status $status"; }
wait_for 5 no_icon || fail "an icon was left in the tray"
no_process_left
[ "$(cat "$calls")" = "$expected_calls" ] || fail "the mock got more calls: $(cat "$calls")"
shot quit-no-icon
echo "ok in $SECONDS s: $e2e_shot_count screenshots in $e2e_shots"
