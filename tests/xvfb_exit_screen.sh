#!/usr/bin/env bash
# The exit screen in a real window: the game started on an empty drive stops on its load
# error in text mode; the window keeps showing that text until a key is pressed, and with
# --no-exit-screen it closes at once.
# Usage: bash tests/xvfb_exit_screen.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "${1:?build directory}" && pwd)
game="$build/game/skyraid"
[ -x "$game" ] || { echo "no game at $game (build the skyraid target)"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/private_xvfb.sh"
start_window_test 1024x768x24
mkdir -p "$work/drive/GAME"

fail() { echo "FAIL: $*"; echo "--- output"; cat "$work/out" 2>/dev/null; echo "--- errors"; cat "$work/err" 2>/dev/null; exit 1; }

# The program ends within $1 tenths of a second, or this reports that it did not.
wait_for_exit() {
    for _ in $(seq "$1"); do kill -0 "$probe_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$probe_pid" 2>/dev/null && return 1
    status=0
    wait "$probe_pid" || status=$?
    probe_pid=""
    return 0
}

# With the exit screen: the window outlives the program's end and shows its message.
(exec timeout 60 "$game" --drive "$work/drive" --cwd '\GAME\' --scale 2 >"$work/out" 2>"$work/err") &
probe_pid=$!
find_window skyraid || fail "the game's window did not appear"
sleep 1.5
grep -q . "$work/out" || fail "the game printed no error"
kill -0 "$probe_pid" 2>/dev/null || fail "the window closed without waiting for a key"
xdotool search --name '^skyraid$' >/dev/null || fail "the window is gone"
import -window root "$work/exit_screen.png" 2>/dev/null || true
if [ -s "$work/exit_screen.png" ] && command -v convert >/dev/null; then
    # Light grey text on black in the top rows of the 640 x 480 window (centred on the screen).
    lit=$(convert "$work/exit_screen.png" -crop 640x40+192+144 -threshold 50% -format '%[fx:mean]' info:)
    awk -v m="$lit" 'BEGIN { exit !(m > 0.005) }' || fail "no text in the window's top rows (lit share $lit)"
fi
[ -n "${KEEP_SHOT:-}" ] && cp "$work/exit_screen.png" "$KEEP_SHOT"
find_window skyraid || fail "the window is gone"
xdotool windowfocus "$window" 2>/dev/null || true
xdotool key space
wait_for_exit 20 || fail "a key did not close the exit screen"
[ "$status" -eq 0 ] || fail "the game's exit status is $status after the exit screen"

# Without it: the window closes with the program.
(exec timeout 60 "$game" --drive "$work/drive" --cwd '\GAME\' --scale 2 --no-exit-screen >"$work/out" 2>"$work/err") &
probe_pid=$!
wait_for_exit 100 || fail "--no-exit-screen still waited"
echo "xvfb exit screen test passed"
