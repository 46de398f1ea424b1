#!/usr/bin/env bash
# Real-window smoke test: under a private Xvfb, the probe program opens its SDL window,
# shows its test picture with the pointer, and reports the keys it reads and where real
# clicks land, including after the window has been widened (the picture then sits in a
# letterbox).
# Usage: bash tests/xvfb_smoke.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "${1:?build directory}" && pwd)
probe="$build/tests/host_probe"
[ -x "$probe" ] || { echo "no probe at $probe (build the host_probe target)"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/private_xvfb.sh"
start_window_test 1024x768x24

# With no display to show it on, a windowed run stops with a clear error instead of running on
# unseen (SDL would fall back on its offscreen driver).
status=0
(cd "$work" && env -u WAYLAND_DISPLAY DISPLAY=:no-such-display XDG_RUNTIME_DIR="$work" \
    timeout 30 "$probe" --idle 1 >"$work/out" 2>"$work/err") || status=$?
[ "$status" -ne 0 ] || { echo "FAIL: a run with no display succeeded"; cat "$work/out"; exit 1; }
grep -q 'cannot open a window' "$work/err" || { echo "FAIL: no clear error without a display"; cat "$work/err"; exit 1; }

# Both ways of presenting: the window surface and SDL's renderer (OpenGL, in software here).
smoke() {
    local video=$1
    rm -f "$work"/*.png "$work/out" "$work/err"
    # Scale 2: the picture fills the 640 x 480 window exactly.
    (cd "$work" && exec timeout 60 "$probe" --clicks 3 --timeout 30000 --scale 2 --video "$video" >"$work/out" 2>"$work/err") &
    probe_pid=$!

    find_window host_probe || { echo "the probe's window did not appear"; cat "$work/err"; exit 1; }
    sleep 0.5

    fail() { echo "FAIL ($video): $*"; echo "--- probe output"; cat "$work/out"; echo "--- probe errors"; cat "$work/err"; exit 1; }

    geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
    [ "$geometry" = "640x480" ] || fail "window is $geometry, expected 640x480"

    # The test picture's red border is on screen row 0: window rows 0..1 at this scale. The
    # first picture may take a while where the renderer starts a software OpenGL under load.
    pixel=""
    for _ in $(seq 20); do
        import -window "$window" "$work/shot.png" 2>/dev/null || true
        [ -s "$work/shot.png" ] || break
        pixel=$(convert "$work/shot.png" -format '%[pixel:p{320,1}]' info: 2>/dev/null || true)
        case "$pixel" in *255,85,85*|"") break ;; esac
        sleep 0.25
    done
    case "$pixel" in
        *255,85,85*) ;;
        "") echo "note: could not read the window's pixels" ;;
        *) fail "window pixel (320,1) is $pixel, expected the red border srgb(255,85,85)" ;;
    esac

    click_at() {
        xdotool mousemove --window "$window" "$1" "$2"
        sleep 0.2
        xdotool click 1
        sleep 0.3
    }
    # F12 writes a numbered 4:3 screenshot into the program's current directory.
    xdotool windowfocus "$window" 2>/dev/null || true
    xdotool key F12
    for _ in $(seq 30); do [ -s "$work/host_probe-001.png" ] && break; sleep 0.1; done
    [ -s "$work/host_probe-001.png" ] || fail "F12 wrote no host_probe-001.png"
    if command -v identify >/dev/null; then
        size=$(identify -format '%wx%h' "$work/host_probe-001.png")
        [ "$size" = "960x720" ] || fail "screenshot is $size, expected 960x720"
    fi

    # Keys arrive as a PC keyboard sends them: a letter, a grey arrow and keypad Enter (both
    # E0-prefixed on the PC), Shift+1; the F12 above never reached the program.
    xdotool key a Up KP_Enter shift+1
    sleep 0.5

    click_at 100 60    # screen (50, 25)
    click_at 639 479   # the bottom right pixel (319, 199)
    # Widened to 800 x 480 the picture stays 640 x 480, centred: 80 columns of border each side.
    xdotool windowsize "$window" 800 480
    sleep 0.5
    import -window "$window" "$work/wide.png" 2>/dev/null || true
    if [ -s "$work/wide.png" ]; then
        pixel=$(convert "$work/wide.png" -format '%[pixel:p{40,1}]|%[pixel:p{400,1}]' info: 2>/dev/null || true)
        case "$pixel" in
            "") ;;
            *0,0,0*'|'*255,85,85*) ;;
            *) fail "widened window pixels (40,1)|(400,1) are $pixel, expected black beside the red border" ;;
        esac
    fi
    click_at 180 60    # screen (50, 25) again

    for _ in $(seq 50); do kill -0 "$probe_pid" 2>/dev/null || break; sleep 0.1; done
    status=0
    wait "$probe_pid" || status=$?
    probe_pid=""
    [ "$status" -eq 0 ] || fail "probe exited with status $status"

    expected=$'key 61\nkey 00 48\nkey 0D\nkey 21\nclick 50 25\nclick 319 199\nclick 50 25'
    actual=$(cat "$work/out")
    [ "$actual" = "$expected" ] || fail "clicks reported as:
    $actual
    expected:
    $expected"
    echo "xvfb smoke test passed (--video $video)"
}

smoke surface
smoke gpu
