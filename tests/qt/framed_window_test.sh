#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# Runs a window test on a real X server with a real window manager, which draws a frame around
# the window as a pilot's desktop does: an Xvfb screen of the size given, openbox on it.
#   framed_window_test.sh PROGRAM WIDTHxHEIGHT SCALE [ARG...]
# SCALE goes to the program as QT_SCALE_FACTOR. Leaves nothing running and nothing behind; ends
# with status 77 (skipped) when the X server cannot start.
set -uo pipefail

program=$1
size=$2
scale=$3
shift 3

for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "framed_window_test: $tool is missing (scripts/setup installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
server=
manager=
stop_session() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  manager=
  server=
}

cleanup() {
  stop_session
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits up to five seconds for a condition, checking every tenth of a second.
await() {
  local tries=50
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# openbox and the program get a home of their own, and no session bus to talk to or start.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

# The server picks a free display itself and writes its number once it takes connections.
start_server() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  server=$!
  server_up() { [ -s "$work/display" ] || ! kill -0 "$server" 2>/dev/null; }
  await server_up
  [ -s "$work/display" ] || return 1
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  xprop -root >/dev/null 2>&1
}

# A window manager announces itself on the root window once it manages windows.
start_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  manager=$!
  manager_up() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
      ! kill -0 "$manager" 2>/dev/null
  }
  await manager_up && kill -0 "$manager" 2>/dev/null
}

# A server that ends as another starts can take the new one's display with it (the display
# number is free again before the old socket is gone): start both again a few times.
started=
server_seen=
for attempt in 1 2 3; do
  if start_server; then
    server_seen=yes
    if start_manager; then
      started=yes
      break
    fi
  fi
  stop_session
done
if [ -z "$started" ]; then
  if [ -z "$server_seen" ]; then
    echo "framed_window_test: SKIPPED: Xvfb could not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 77
  fi
  echo "framed_window_test: openbox did not start:" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$program" "$@"
