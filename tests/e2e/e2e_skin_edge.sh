#!/usr/bin/env bash
# The main window's outline at a device pixel ratio of 1.5 (QT_SCALE_FACTOR)
# on a private X server: first with no compositor, where the window is cut by
# its shape in logical pixels and the emblem's round top steps from the
# desktop straight to the skin's colour; then with xcompmgr as the
# compositing manager, where the window is drawn with real transparency and
# most steps of that outline pass through colours between the two.
# Usage: e2e_skin_edge.sh <build dir> <install bin dir> <screenshot folder>
# Exits 77 (skipped) when Xvfb, xcompmgr or an X tool is missing.
set -uo pipefail
export LC_ALL=C.UTF-8

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
need_tools Xvfb xcompmgr xsetroot xdotool xwininfo xprop import cmake
e2e_setup "$3"
install_program "$1" "$2"
start_xvfb

# The main window at 1.5: its logical 514 pixels are 771 on the screen.
readonly scaled_width=771
scaled_main_visible() { [ -n "$(window_of_width $scaled_width)" ]; }

# edge_steps <picture> <x> <y>: the emblem's round top, the window's top left
# at x y. Down each column of the arc, the first pixel that is not the
# desktop's: how many such steps pass through a colour between the desktop
# and the skin a few pixels further in, and how many columns were read.
edge_steps() {
  /usr/bin/convert "$1" -alpha off -crop "90x40+$(($2 + 60))+$3" +repage -depth 8 txt:- |
    awk -F'[,:() ]+' 'NR > 1 {r[$1, $2] = $3; g[$1, $2] = $4; b[$1, $2] = $5; w = $1 > w ? $1 : w; h = $2 > h ? $2 : h}
      function far(x1, y1, x2, y2) {
        return (r[x1, y1] - r[x2, y2]) ^ 2 + (g[x1, y1] - g[x2, y2]) ^ 2 + (b[x1, y1] - b[x2, y2]) ^ 2 > 24 ^ 2
      }
      function between(v, a, c) { return (v - a) * (v - c) <= 4 }
      END {
        for (x = 0; x <= w; x++) {
          for (y = 0; y <= h - 3 && !far(x, y, 0, 0); y++) {}
          if (y > h - 3) continue
          columns++
          i = y + 3
          if (far(x, y, 0, 0) && far(x, y, x, i) && between(r[x, y], r[0, 0], r[x, i]) &&
              between(g[x, y], g[0, 0], g[x, i]) && between(b[x, y], b[0, 0], b[x, i]))
            blended++
        }
        print blended + 0, columns + 0
      }'
}

# The emblem's middle is no longer the desktop's colour.
drawn() { [ "$(pixel_at $((mx + 105)) $((my + 70)))" != "$(pixel_at 0 0)" ]; }

# run_program <name>: the program at 1.5 until its window is drawn, its
# screenshot <name>, and the window's place in mx my.
run_program() {
  QT_SCALE_FACTOR=1.5 QT_QPA_PLATFORM=xcb "$app" >"$e2e_work/$1.log" 2>&1 &
  app_pid=$!
  track_last_job
  wait_for 10 scaled_main_visible || { cat "$e2e_work/$1.log"; fail "$1: the main window was not shown at 1.5"; }
  read -r mx my _ _ < <(geometry_of "$(window_of_width $scaled_width)")
  wait_for 5 drawn || fail "$1: the window is not drawn"
  shot "$1"
}

stop_program() {
  kill "$app_pid"
  wait_end "$app_pid" 10
}

# ---- No compositor: cut by the shape ------------------------------------------
xsetroot -solid '#FFFFFF'
run_program cut-no-compositor
read -r blended columns < <(edge_steps "$(last_shot)" "$mx" "$my")
echo "without a compositor: $blended of $columns steps blended"
((columns >= 60)) || fail "without a compositor the emblem's top was not found ($columns columns)"
((blended * 10 <= columns)) || fail "without a compositor $blended of $columns steps are blended: not cut"
stop_program

# ---- xcompmgr: blended ---------------------------------------------------------
xcompmgr >"$e2e_work/xcompmgr.log" 2>&1 &
track_last_job
# It names the window that owns _NET_WM_CM_S0 as it takes the selection.
compositor_named() { xdotool search --name '^xcompmgr$' >/dev/null; }
wait_for 5 compositor_named || fail "xcompmgr did not start"
run_program blended-xcompmgr
read -r blended columns < <(edge_steps "$(last_shot)" "$mx" "$my")
echo "with xcompmgr: $blended of $columns steps blended"
((columns >= 60)) || fail "with a compositor the emblem's top was not found ($columns columns)"
((blended * 2 >= columns)) || fail "with a compositor only $blended of $columns steps are blended"
stop_program
echo "ok in $SECONDS s: $e2e_shot_count screenshots in $e2e_shots"
