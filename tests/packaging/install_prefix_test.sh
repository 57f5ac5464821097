#!/usr/bin/env bash
# `cmake --install BUILD --prefix P` writes every file under P, the autostart
# entry included (it once went to /usr/local/etc whatever P was, and started
# the program at every user's login when installed as root).
# Usage: install_prefix_test.sh <build dir>
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

log=$(env -u DESTDIR cmake --install "$build" --prefix "$prefix" 2>&1) || { echo "$log"; exit 1; }
written=$(sed -n 's/^-- \(Installing\|Up-to-date\): //p' <<<"$log")
[ -n "$written" ] || { echo "cmake --install named no file:"; echo "$log"; exit 1; }
outside=$(grep -v "^$prefix/" <<<"$written" || true)
if [ -n "$outside" ]; then
  echo "written outside the prefix $prefix:"
  echo "$outside"
  exit 1
fi
autostart=$prefix/etc/xdg/autostart/vn.lichlumo.LichLumo.desktop
[ -f "$autostart" ] || { echo "no autostart entry at $autostart"; exit 1; }
echo "1 passed, 0 failed"
