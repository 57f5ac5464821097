#!/usr/bin/env bash
# The installed program passing midnight on its own: libfaketime starts its
# wall clock fifteen seconds before New Year's midnight in Hà Nội's zone and
# lets it run on, while Qt's timers keep the real monotonic clock, as on a
# machine whose clock is simply read late in the day. Read over AT-SPI (as
# in e2e_atspi.sh) and on the screen: before midnight the grid frames
# 31/12/2026 as today and the day card and the year list show that day;
# after it, with nothing touched, the grid shows January 2027 with 1/1
# framed, the card shows the new day and the year list 2027.
# Usage: e2e_midnight.sh <build dir> <install bin dir> <screenshot folder>
# Exits 77 (skipped) when Xvfb, trayer, an X tool, dbus-daemon, the AT-SPI
# bus launcher, python3-pyatspi or libfaketime is missing.
set -uo pipefail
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
faketime_lib=$(compgen -G '/usr/lib/*/faketime/libfaketime.so.1' | head -1)
[ -n "$faketime_lib" ] || { echo "skip: libfaketime is not installed"; exit 77; }
reader="$(dirname "$0")/atspi_texts.py"
e2e_setup "$3"
install_program "$build" "$bindir"

start_xvfb
start_tray_host
start_session_bus
start_accessibility_bus "$launcher"

# The fake clock is the program's alone: the tools of this script keep the
# machine's, so every time limit below is real time. A sanitized program
# wants its runtime first among the libraries; the preloaded clock comes
# before it, which is harmless, so that check is off.
TZ=Asia/Ho_Chi_Minh LD_PRELOAD="$faketime_lib" FAKETIME="@2026-12-31 23:59:45" FAKETIME_DONT_FAKE_MONOTONIC=1 \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$app" >"$e2e_work/app.log" 2>&1 &
track_last_job

readonly window_name='Lịch Lumo' texts="$e2e_work/texts"
read_texts() { "$python" "$reader" "$window_name" >"$texts" 2>"$e2e_work/reader.log"; }
# The grid's cells that say they are today, by their day number.
today_cells() { awk -F'\t' '$1 == "table cell" && $3 ~ /^Hôm nay/ {print $2}' "$texts"; }
today_cell_box() { awk -F'\t' '$1 == "table cell" && $3 ~ /^Hôm nay/ {print $6; exit}' "$texts"; }
card_lines() { awk -F'\t' '$1 == "label" && $5 == "Tờ lịch" {print $2}' "$texts" | paste -sd '|'; }
year_listed() { awk -F'\t' '$1 == "combo box" && $3 == "Chon nam can xem" {print $2}' "$texts"; }
days_in_grid() { awk -F'\t' '$1 == "table cell" && $2 ~ /^[0-9]+$/' "$texts" | wc -l; }
today_is() { read_texts && [ "$(today_cells)" = "$1" ]; }

# The cell AT-SPI names as today is framed in the grid's today colour
# (DayCell::kTodayFrame) on the screen: both frame edges, all round.
today_framed() {
  local x y w h
  read -r x y w h < <(today_cell_box)
  ((w > 0 && h > 0)) || return 1
  (($(import -window root -depth 8 -crop "${w}x${h}+$x+$y" txt:- | grep -ci '#0060C0') >= 2 * (w + h)))
}
# ---- As the program starts, on the last day of 2026 ----------------------------
wait_for 15 today_is 31 || { cat "$e2e_work/app.log" "$e2e_work/reader.log"; fail "before midnight the grid's today is: $(today_cells | paste -sd '|')"; }
wait_for 5 today_framed || fail "before midnight the today cell is not framed on the screen"
shot before-midnight
[ "$(card_lines)" = "Tháng Mười Hai- 2026|31|Thứ Năm |Năm  2026-BínhNgọ|Ngày 23 Tháng 11 Âm Lịch|Ngày KỷMão" ] ||
  fail "before midnight the day card reads: $(card_lines)"
[ "$(year_listed)" = 2026 ] || fail "before midnight the year list shows $(year_listed)"
[ "$(days_in_grid)" = 31 ] || fail "December has $(days_in_grid) days in the grid"

# ---- Midnight passes by the program's clock alone -------------------------------
# Fifteen seconds to midnight, one more past it by the program's own timer.
wait_for 30 today_is 1 || fail "thirty seconds on, the grid's today is: $(today_cells | paste -sd '|')"
wait_for 5 today_framed || fail "after midnight the today cell is not framed on the screen"
shot after-midnight
[ "$(card_lines)" = "Tháng Một- 2027|1|Thứ Sáu |Năm  2026-BínhNgọ|Ngày 24 Tháng 11 Âm Lịch|Ngày CanhThìn" ] ||
  fail "after midnight the day card reads: $(card_lines)"
[ "$(year_listed)" = 2027 ] || fail "after midnight the year list shows $(year_listed)"
[ "$(days_in_grid)" = 31 ] || fail "January has $(days_in_grid) days in the grid"
echo "ok in $SECONDS s: $e2e_shot_count screenshots in $e2e_shots"
