#!/usr/bin/env bash
# Fullscreen in a real window under a window manager (openbox on a private Xvfb): Alt+Enter
# makes the window fill the screen and gives it back its size, and --fullscreen starts it
# filling the screen.
# Usage: bash tests/xvfb_fullscreen.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "${1:?build directory}" && pwd)
probe="$build/tests/host_probe"
[ -x "$probe" ] || { echo "no probe at $probe (build the host_probe target)"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/private_xvfb.sh"
start_window_test 1024x768x24 openbox
openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; cleanup' EXIT
sleep 1

fail() { echo "FAIL: $*"; echo "--- errors"; cat "$work/err" 2>/dev/null; exit 1; }

# The window's inner size once it has settled (up to 5 s), expected $1.
size_becomes() {
    for _ in $(seq 50); do
        size=$(xdotool getwindowgeometry "$window" 2>/dev/null | awk '/Geometry/ {print $2}' || true)
        [ "$size" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
start_probe() {
    (cd "$work" && exec timeout 60 "$probe" --idle 20 "$@" >"$work/out" 2>"$work/err") &
    probe_pid=$!
    find_window host_probe || fail "the window did not appear"
}
stop_probe() {
    kill "$probe_pid" 2>/dev/null || true
    wait "$probe_pid" 2>/dev/null || true
    probe_pid=""
}

start_probe --scale 1
size_becomes 320x240 || fail "the window opened at $size, not 320x240"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null || true
xdotool key alt+Return
size_becomes 1024x768 || fail "Alt+Enter left the window at $size, not the screen's 1024x768"
import -window root "$work/fullscreen.png" 2>/dev/null || true
[ -n "${KEEP_SHOT:-}" ] && cp "$work/fullscreen.png" "$KEEP_SHOT"
xdotool key alt+Return
size_becomes 320x240 || fail "the second Alt+Enter left the window at $size, not 320x240"
stop_probe

start_probe --scale 1 --fullscreen
size_becomes 1024x768 || fail "--fullscreen opened the window at $size, not 1024x768"
stop_probe
echo "xvfb fullscreen test passed"
