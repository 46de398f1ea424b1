#!/usr/bin/env bash
# Remembered window settings in real windows: a run with --scale 2 leaves scale 2 in the
# settings file, the next run without options opens at that scale, the command line
# overrides the file, and a broken file is reported in one line and changes nothing.
# Usage: bash tests/xvfb_settings.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "${1:?build directory}" && pwd)
probe="$build/tests/host_probe"
[ -x "$probe" ] || { echo "no probe at $probe (build the host_probe target)"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/private_xvfb.sh"
start_window_test 1280x1024x24
settings="$XDG_CONFIG_HOME/velko/host.cfg"

fail() { echo "FAIL: $*"; echo "--- settings"; cat "$settings" 2>/dev/null; echo "--- errors"; cat "$work/err" 2>/dev/null; exit 1; }

# Runs the probe's idle poll for six seconds (time to find its window under load) with the
# given host options; sets `geometry` to its window's size as it was shown.
run_probe() {
    (cd "$work" && exec timeout 60 "$probe" --idle 6 "$@" >"$work/out" 2>"$work/err") &
    probe_pid=$!
    geometry=""
    # A window found may be one SDL replaces at once: look again until one answers.
    for _ in $(seq 300); do
        # Only a mapped window: the previous run's may linger, unmapped, while it is torn down.
        window=$(xdotool search --onlyvisible --name '^host_probe$' 2>/dev/null | tail -1 || true)
        if [ -n "$window" ]; then
            sleep 0.3  # the window manager's size, not the first guess
            geometry=$(xdotool getwindowgeometry "$window" 2>/dev/null | awk '/Geometry/ {print $2}' || true)
            [ -n "$geometry" ] && break
        fi
        kill -0 "$probe_pid" 2>/dev/null || break
        sleep 0.05
    done
    status=0
    wait "$probe_pid" || status=$?
    probe_pid=""
    [ "$status" -eq 0 ] || fail "probe exited with status $status"
}

run_probe --scale 2
[ "$geometry" = "640x480" ] || fail "--scale 2 gave a $geometry window"
grep -qx 'scale = 2 *#.*' "$settings" || fail "scale 2 was not remembered"
grep -qx 'fullscreen = no' "$settings" || fail "fullscreen = no was not remembered"

run_probe
[ "$geometry" = "640x480" ] || fail "the remembered scale 2 gave a $geometry window"

run_probe --scale 3 --video surface
[ "$geometry" = "960x720" ] || fail "--scale 3 over the file gave a $geometry window"
grep -qx 'scale = 3 *#.*' "$settings" || fail "scale 3 was not remembered"
grep -qx 'video = surface *#.*' "$settings" || fail "video surface was not remembered"

printf 'scale = 2\nfullscreen = sometimes\n' >"$settings"
run_probe --scale 1
[ "$geometry" = "320x240" ] || fail "with a broken file, --scale 1 gave a $geometry window"
[ "$(grep -c 'settings file' "$work/err")" -eq 1 ] || fail "the broken file was not reported in one line"
grep -q 'line 2: fullscreen must be yes or no' "$work/err" || fail "the report does not name the fault"
[ -z "$(ls "$XDG_CONFIG_HOME/velko" | grep -v '^host.cfg$')" ] || fail "a temporary file was left behind"
echo "xvfb settings test passed"
