#!/usr/bin/env bash
# The installed program with a StatusNotifierItem panel: Xvfb without an
# XEmbed tray, and a private session bus on which sni_panel_mock.py plays
# org.kde.StatusNotifierWatcher with a host. The icon registers with it, its
# dbusmenu holds every tray menu item in order with one access key each,
# the panel's Activate (its plain click) shows the window, a menu item's
# event opens its tab as in the XEmbed tray, and the quit item ends the
# program and its registration.
# Usage: e2e_sni.sh <build dir> <install bin dir> <screenshot folder>
# Exits 77 (skipped) when Xvfb, an X tool, dbus-daemon or python3-gi is missing.
set -uo pipefail
export LC_ALL=C.UTF-8

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
need_tools Xvfb xdotool xwininfo xprop import dbus-daemon cmake
# The system's Python, which has python3-gi (not one a version manager puts first).
python=/usr/bin/python3
"$python" -c 'from gi.repository import Gio' 2>/dev/null || { echo "skip: python3-gi is not installed"; exit 77; }
e2e_setup "$3"
install_program "$1" "$2"
start_xvfb
# The installed icon theme, where a desktop would have it.
export XDG_DATA_DIRS="$e2e_work/root$(dirname "$2")/share:/usr/share"
start_session_bus
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$e2e_work/no-bus"
start_sni_watcher

start_app_on_sni

# ---- The item's title and icon, the window's names for the launcher ----------
title=$(panel property "$item" Title) || fail "no Title from $item"
[ "$title" = "Lịch Lumo" ] || fail "the item's title is \"$title\""
icon_name=$(panel property "$item" IconName) || fail "no IconName from $item"
[ "$icon_name" = lichlumo ] || fail "the item's icon name is \"$icon_name\", not the installed icon's"
pixmaps=$(panel property "$item" IconPixmap) || fail "no IconPixmap from $item"
[ "${#pixmaps}" -gt 100 ] || fail "the item gives no pixmaps with its icon name"
main=$(window_of_width $main_width)
wm_class=$(xprop -id "$main" WM_CLASS)
[ "$wm_class" = 'WM_CLASS(STRING) = "lichlumo", "vn.lichlumo.LichLumo"' ] || fail "the window's class: $wm_class"
desktop_entry=$(grep -h '^StartupWMClass=' "$e2e_work"/root/usr/local/share/applications/*.desktop)
[ "$desktop_entry" = StartupWMClass=vn.lichlumo.LichLumo ] || fail "the desktop entry's window class: $desktop_entry"

# ---- The menu as the panel reads it ------------------------------------------
expected_menu="Hiện chương trình
-
Tìm ngà_y
Hẹn _giờ
Nhịp _sinh học
Lịch _Lumo
Lịch thườn_g
-
Tính năng ca_o cấp
  Tắt màn hìn_h
  Tắt má_y nhanh
  Khởi động lạ_i nhanh
  Giải _phóng bộ nhớ RAM....
-
Tài liệ_u
_Tác giả
Ngày giỗ và Sự _kiện
-
_Thoát"
menu=$(panel layout "$item") || fail "no dbusmenu layout from $item"
[ "$menu" = "$expected_menu" ] || fail "the panel's menu differs:$(diff <(echo "$expected_menu") <(echo "$menu"))"

# ---- Activate shows the hidden window ----------------------------------------
# A notice that there is no tray would be modal: the click reaching the
# window proves none came.
locate_main
click_at 346 344 # "Thu Nhỏ"
wait_for 5 main_hidden || {
  box_shown "Thông báo" && fail "a notice that there is no tray, next to a panel"
  fail "the hide button did not hide the window"
}
panel activate "$item" || fail "Activate failed"
wait_for 5 main_visible || fail "the panel's Activate did not show the window"
# Windows Qt made again (the window kept on top) keep the class too.
classes=$(xwininfo -root -tree | grep -o '("lichlumo" "[^"]*")' | sort -u)
[ "$classes" = '("lichlumo" "vn.lichlumo.LichLumo")' ] || fail "the program's windows' classes: $classes"
shot activate-shows-window

# ---- A menu item's event acts as in the XEmbed tray --------------------------
locate_main
click_at 346 344
wait_for 5 main_hidden || fail "the hide button did not hide the window"
panel click "$item" "Tìm ngà_y" || fail "the event of \"Tìm ngày\" failed"
wait_for 5 main_visible || fail "\"Tìm ngày\" did not show the window"
locate_main
expect_tab 4 "the panel's \"Tìm ngày\""
shot find-day-from-panel-menu

# ---- The quit item ends the program and its registration ---------------------
panel click "$item" "_Thoát" || fail "the event of \"Thoát\" failed"
wait_end "$app_pid" 10
[ "$end_code" = 0 ] || { cat "$e2e_work/app.log"; fail "the quit item ended the program with status $end_code"; }
wait_for 5 grep -q "^unregistered $item" "$watcher_out" || fail "the icon stayed registered"
lock_released || fail "the lock was left behind"
no_process_left
echo "ok in $SECONDS s: $e2e_shot_count screenshots in $e2e_shots"
