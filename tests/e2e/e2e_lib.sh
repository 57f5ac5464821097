# Helpers of the end-to-end scripts, sourced by each: a private X server
# with a tray host, a headless Weston, private system and session buses,
# polling with a time limit, numbered screenshots, the installed program and
# its windows. Whatever they start is ended when the script exits.

e2e_pids=()
e2e_work=
e2e_shots=
e2e_shot_count=0

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Exits 77 (skipped) unless every named program is on PATH.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skip: $tool is not installed"; exit 77; }
  done
}

# e2e_setup <screenshot folder>: a scratch folder, a fresh screenshot
# folder, and an environment in which no bus or display of the machine can
# be reached: until start_private_bus, the system bus names a socket that
# does not exist.
e2e_setup() {
  e2e_shots=$1
  e2e_work=$(mktemp -d)
  mkdir -p "$e2e_shots"
  rm -f "$e2e_shots"/*.png
  trap e2e_cleanup EXIT
  # The display and session come only from the script (ctest runs under
  # QT_QPA_PLATFORM=offscreen, a developer perhaps in a Wayland session).
  unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE DISPLAY
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$e2e_work/no-bus"
  export XDG_RUNTIME_DIR="$e2e_work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # Nor the user's files: the events and the record of reminders are the
  # suite's own, and with every holiday off no reminder comes on any date
  # unless a script adds an event.
  export XDG_DATA_HOME="$e2e_work/data" XDG_STATE_HOME="$e2e_work/state"
  mkdir -p "$XDG_DATA_HOME/lichlumo"
  local key
  {
    printf 'lichlumo-events 1\n[holidays]\n'
    for key in tet-nguyen-dan ram-thang-gieng gio-to-hung-vuong phat-dan doan-ngo vu-lan trung-thu \
      ong-cong-ong-tao giao-thua tet-duong-lich giai-phong lao-dong quoc-khanh thanh-minh; do
      printf '%s = off\n' "$key"
    done
  } >"$XDG_DATA_HOME/lichlumo/events.txt"
}

e2e_cleanup() {
  local i
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    kill "${e2e_pids[i]}" 2>/dev/null
  done
  wait 2>/dev/null
  rm -rf "$e2e_work"
}

# Ends with the suite: the process started last in the background.
track_last_job() {
  e2e_pids+=("$!")
}

now_ms() {
  local micro=${EPOCHREALTIME/[.,]/}
  echo $((micro / 1000))
}

# wait_for <seconds> <command...>: runs the command every 0.1 s until it
# succeeds (status 0) or the time limit has passed (status 1).
wait_for() {
  local deadline=$(($(now_ms) + $1 * 1000))
  shift
  while true; do
    "$@" && return 0
    (($(now_ms) < deadline)) || return 1
    sleep 0.1
  done
}

# shot <name>: the whole screen as <NN>-<name>.png, numbered in order; the
# compositor's output under Weston, else the X screen.
shot() {
  e2e_shot_count=$((e2e_shot_count + 1))
  local file
  file=$(printf '%s/%02d-%s.png' "$e2e_shots" "$e2e_shot_count" "$1")
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    (cd "$e2e_work" && rm -f wayland-screenshot-*.png && weston-screenshooter >/dev/null 2>&1 &&
      mv wayland-screenshot-*.png "$file")
  else
    import -window root "$file"
  fi
}

# The colour of one screen pixel as #RRGGBB.
pixel_at() {
  import -window root -depth 8 -crop "1x1+$1+$2" txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}' | head -1
}

# A checksum of a screen rectangle's pixels: crop_sum <x> <y> <width> <height>.
crop_sum() {
  import -window root -crop "$3x$4+$1+$2" rgb:- | md5sum | cut -d' ' -f1
}

# Xvfb on a free display; DISPLAY names it.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$e2e_work/display" 2>"$e2e_work/xvfb.log" &
  track_last_job
  wait_for 5 test -s "$e2e_work/display" || fail "Xvfb did not start"
  DISPLAY=":$(cat "$e2e_work/display")"
  export DISPLAY
}

# trayer as the tray host, at the top right of the screen (XEmbed).
start_tray_host() {
  trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
    --transparent false >"$e2e_work/trayer.log" 2>&1 &
  track_last_job
  wait_for 5 xdotool search --class trayer >/dev/null || fail "trayer did not start"
}

# private_bus <name>: a dbus-daemon of the suite's own
# (tests/support/private_bus.conf); its address is in $e2e_work/<name>-address.
private_bus() {
  dbus-daemon --config-file="$(dirname "${BASH_SOURCE[0]}")/../support/private_bus.conf" --nofork --nopidfile \
    --print-address=3 3>"$e2e_work/$1-address" 2>"$e2e_work/$1.log" &
  track_last_job
  wait_for 5 test -s "$e2e_work/$1-address" || fail "the private $1 bus did not start"
}

# A private bus exported as the system bus.
start_private_bus() {
  private_bus system
  DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$e2e_work/system-address")
  export DBUS_SYSTEM_BUS_ADDRESS
}

# A private bus exported as the session bus.
start_session_bus() {
  private_bus session
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$e2e_work/session-address")
  export DBUS_SESSION_BUS_ADDRESS
}

# start_weston [--xwayland]: a headless Weston as the session's compositor,
# its socket in the runtime folder, WAYLAND_DISPLAY and XDG_SESSION_TYPE set
# as a Wayland session sets them; with --xwayland DISPLAY names its X
# server, else DISPLAY is unset. Started with --debug so that weston-debug
# can read its scene graph and weston-screenshooter take pictures.
start_weston() {
  unset DISPLAY
  weston --backend=headless-backend.so --use-pixman --socket=e2e-wayland --width=1280 --height=800 --idle-time=0 --debug \
    "$@" >"$e2e_work/weston.log" 2>&1 &
  track_last_job
  export WAYLAND_DISPLAY=e2e-wayland XDG_SESSION_TYPE=wayland
  wait_for 10 test -S "$XDG_RUNTIME_DIR/e2e-wayland" || { cat "$e2e_work/weston.log"; fail "Weston did not start"; }
  if [ "${1:-}" = --xwayland ]; then
    wait_for 10 grep -q 'xserver listening on display' "$e2e_work/weston.log" ||
      { cat "$e2e_work/weston.log"; fail "Weston started no XWayland"; }
    DISPLAY=$(grep -o 'xserver listening on display :[0-9]*' "$e2e_work/weston.log" | grep -o ':[0-9]*$')
    export DISPLAY
  fi
}

# install_program <build dir> <install bin dir>: installs the build into the
# scratch folder; app names the installed program, cli its command-line tool.
install_program() {
  DESTDIR="$e2e_work/root" cmake --install "$1" >"$e2e_work/install.log" 2>&1 ||
    { cat "$e2e_work/install.log"; fail "cmake --install failed"; }
  app="$e2e_work/root$2/lichlumo"
  cli="$e2e_work/root$2/lichlumo-cli"
  [ -x "$app" ] || fail "no installed program at $app"
}

# Background processes of the suite are reaped as they end.
process_ended() { ! kill -0 "$1" 2>/dev/null; }

# wait_end <pid> <seconds>: waits for a background process's end and puts
# its exit status in end_code; fails when it still runs after the limit.
end_code=
wait_end() {
  wait_for "$2" process_ended "$1" || fail "process $1 did not end within $2 s"
  wait "$1"
  end_code=$?
}

no_process_left() {
  local exe
  for exe in /proc/[0-9]*/exe; do
    [ "$(readlink "$exe" 2>/dev/null)" = "$app" ] && fail "a process of the program is left: $exe"
  done
  return 0
}

# The single-instance lock in the runtime folder: held while the program runs.
lock_held() { compgen -G "$XDG_RUNTIME_DIR/lichlumo-*.lock" >/dev/null; }
lock_released() { ! lock_held; }

# ---- The program's windows on the X display ----------------------------------
readonly main_width=514 reminder_width=318
# The pointer rests here, off every window, so no hover or tooltip shows.
readonly park_x=0 park_y=767
# The tab strip's place in the main window, its background, and the middle
# of each tab (from the strip's left). A selected tab grows up to the
# strip's first pixel row; the others leave it the background colour.
readonly strip_x=52 strip_y=96 strip_width=419 strip_back='#C7FFC7'
readonly tab_middle=(0 22 69 138 213 270 327 384)

mx=0 my=0 # the main window's top left on the screen

# The program's mapped window of the given width (windows are matched by
# size: the program gives all of them its title).
window_of_width() {
  xdotool search --onlyvisible --class lichlumo 2>/dev/null | while read -r w; do
    [ "$(xwininfo -id "$w" | awk '/Width:/ {print $2}')" = "$1" ] && echo "$w"
  done | head -1
}
main_visible() { [ -n "$(window_of_width $main_width)" ]; }
main_hidden() { ! main_visible; }
reminder_visible() { [ -n "$(window_of_width $reminder_width)" ]; }
reminder_gone() { ! reminder_visible; }

# x y width height of a window on the screen.
geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
locate_main() {
  local w
  w=$(window_of_width $main_width)
  [ -n "$w" ] || fail "the main window is not shown"
  read -r mx my _ _ < <(geometry_of "$w")
}

# click_at <x> <y> in the main window, then the pointer is parked.
click_at() {
  xdotool mousemove $((mx + $1)) $((my + $2)) click 1 mousemove $park_x $park_y
}

# Icons in trayer's panel, and the middle of the program's icon there.
tray_icons() { xwininfo -name panel -tree 2>/dev/null | grep -c '("lichlumo"'; }
one_icon() { [ "$(tray_icons)" = 1 ]; }
no_icon() { [ "$(tray_icons)" = 0 ]; }
icon_middle() {
  xwininfo -name panel -tree | grep '("lichlumo"' | head -1 |
    awk '{split($(NF - 1), size, /[x+]/); split($NF, at, /\+/); print at[2] + int(size[1] / 2), at[3] + int(size[2] / 2)}'
}

# A message box of the program by the start of its title.
message_box() { xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -1; }
box_shown() { [ -n "$(message_box "$1")" ]; }
box_gone() { ! box_shown "$1"; }
# answer_box <title> <access key>: presses the box's button by its key.
answer_box() {
  local w
  w=$(message_box "$1")
  [ -n "$w" ] || fail "no message box \"$1\" to answer"
  xdotool windowfocus --sync "$w" key "alt+$2"
}

# The tabs reaching the strip's first row, e.g. "4": the selected tab.
raised_tabs() {
  local row n raised=
  mapfile -t row < <(import -window root -depth 8 -crop "${strip_width}x1+$((mx + strip_x))+$((my + strip_y))" txt:- |
    tail -n +2 | grep -o '#[0-9A-F]\{6\}')
  for n in 1 2 3 4 5 6 7; do
    [ "${row[${tab_middle[n]}]}" != "$strip_back" ] && raised+=$n
  done
  echo "$raised"
}
tab_selected() { [ "$(raised_tabs)" = "$1" ]; }
expect_tab() {
  wait_for 5 tab_selected "$1" || fail "$2: tab $1 is not selected (raised: $(raised_tabs))"
}

# ---- The program's surfaces under Weston -------------------------------------
# Width x height of each top-level surface of process <pid>, as Weston's
# scene graph has them.
wayland_windows() {
  weston-debug scene-graph 2>/dev/null | awk -v pid="$1" '
    /role xdg_toplevel/ && index($0, "PID " pid ",") {mine = 1; next}
    mine && /position:/ {gsub(/[(),]/, " "); print $5 - $2 "x" $6 - $3; mine = 0}'
}
# wayland_window <pid> <width>x<height>: such a surface is shown.
wayland_window() { wayland_windows "$1" | grep -qx "$2"; }
wayland_window_gone() { ! wayland_window "$@"; }
# wayland_place <pid> <width>x<height>: "x y" of that surface's top left.
wayland_place() {
  weston-debug scene-graph 2>/dev/null | awk -v pid="$1" -v size="$2" '
    /role xdg_toplevel/ && index($0, "PID " pid ",") {mine = 1; next}
    mine && /position:/ {gsub(/[(),]/, " "); if ($5 - $2 "x" $6 - $3 == size) print $2, $3; mine = 0}' | head -1
}

# The newest screenshot.
last_shot() { ls -t "$e2e_shots"/*.png | head -1; }
# colour_count <picture> <x> <y> <width> <height> <RRGGBB>: how many pixels
# of that rectangle have exactly that colour.
colour_count() {
  /usr/bin/convert "$1" -alpha off -crop "${4}x${5}+${2}+${3}" +repage -depth 8 txt:- | grep -ci "#$6[[:space:]]"
}
# picture_sum <picture> <x> <y> <width> <height>: a checksum of that
# rectangle's pixels.
picture_sum() {
  /usr/bin/convert "$1" -alpha off -crop "${4}x${5}+${2}+${3}" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# start_accessibility_bus <launcher>: the accessibility bus of the session
# bus, launched at once rather than when a desktop setting asks for it. At
# the end its own bus stops first, reaped by the launcher rather than left
# to init; the registry on it ends with it.
gone() { ! ps -p "$1" >/dev/null; }
stop_accessibility_bus() {
  local bus
  for bus in $(pgrep -P "$e2e_a11y_launcher"); do
    kill "$bus" && wait_for 5 gone "$bus"
  done
}
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}
start_accessibility_bus() {
  "$1" --launch-immediately >"$e2e_work/atspi.log" 2>&1 &
  e2e_a11y_launcher=$!
  track_last_job
  trap 'stop_accessibility_bus; e2e_cleanup' EXIT
  wait_for 5 a11y_bus_up || { cat "$e2e_work/atspi.log"; fail "the accessibility bus did not start"; }
}

# panel <verb> <args>: sni_panel_mock.py on the session bus.
panel() { /usr/bin/python3 "$(dirname "$0")/sni_panel_mock.py" "$1" "$DBUS_SESSION_BUS_ADDRESS" "${@:2}"; }
# start_sni_watcher: the mock panel as the session's StatusNotifierWatcher
# with a host; what it hears goes to $watcher_out.
start_sni_watcher() {
  watcher_out="$e2e_work/watcher.out"
  panel watcher >"$watcher_out" 2>"$e2e_work/watcher.log" &
  track_last_job
  wait_for 5 grep -q ready "$watcher_out" || { cat "$e2e_work/watcher.log"; fail "the mock watcher did not start"; }
}
# start_app_on_sni: the program, until its window shows and its icon has
# registered with the watcher; sets app_pid and item (the icon's address).
start_app_on_sni() {
  "$app" >"$e2e_work/app.log" 2>&1 &
  app_pid=$!
  track_last_job
  wait_for 10 main_visible || { cat "$e2e_work/app.log"; fail "the main window was not shown"; }
  wait_for 5 grep -q '^registered ' "$watcher_out" || fail "the icon did not register with the watcher"
  item=$(awk '/^registered / {print $2; exit}' "$watcher_out")
}
