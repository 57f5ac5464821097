# Helpers of the end-to-end suite, sourced by it: a private X server with a
# tray host, a private system bus, polling with a time limit, numbered
# screenshots. Whatever they start is ended when the suite exits.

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
# folder, and an environment in which no bus of the machine can be reached:
# until start_private_bus, the system bus names a socket that does not exist.
e2e_setup() {
  e2e_shots=$1
  e2e_work=$(mktemp -d)
  mkdir -p "$e2e_shots"
  rm -f "$e2e_shots"/*.png
  trap e2e_cleanup EXIT
  unset DBUS_SESSION_BUS_ADDRESS
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$e2e_work/no-bus"
  export XDG_RUNTIME_DIR="$e2e_work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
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

# shot <name>: the whole screen as <NN>-<name>.png, numbered in order.
shot() {
  e2e_shot_count=$((e2e_shot_count + 1))
  import -window root "$(printf '%s/%02d-%s.png' "$e2e_shots" "$e2e_shot_count" "$1")"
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

# A dbus-daemon of the suite's own, exported as the system bus
# (tests/support/private_bus.conf).
start_private_bus() {
  dbus-daemon --config-file="$(dirname "${BASH_SOURCE[0]}")/../support/private_bus.conf" --nofork --nopidfile \
    --print-address=3 3>"$e2e_work/bus-address" 2>"$e2e_work/bus.log" &
  track_last_job
  wait_for 5 test -s "$e2e_work/bus-address" || fail "the private bus did not start"
  DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$e2e_work/bus-address")
  export DBUS_SYSTEM_BUS_ADDRESS
}
