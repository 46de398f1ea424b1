# Sourced by the window test and the window benchmark: a scratch folder and a private Xvfb
# on a free display, both removed when the calling script exits.
#   start_private_xvfb SCREEN      e.g. 1024x768x24; sets work, xvfb_pid, DISPLAY
#   start_window_test SCREEN TOOL...  the same for a window test: first checks that Xvfb,
#                                  xdotool and each TOOL are installed, then keeps the
#                                  display libraries' leaks from failing sanitizer builds
#   find_window TITLE              waits for a shown window titled TITLE; sets window
# The caller may set probe_pid to a process that is to be ended too.

work=$(mktemp -d)
xvfb_pid=""
probe_pid=""
cleanup() {
    [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_private_xvfb() {
    # Xvfb picks a free display itself and writes its number to the given descriptor.
    # -noreset: the server stays up between the programs a test starts one after the other
    # (by default it resets when its last client leaves, and a program that starts then finds
    # no display).
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    export DISPLAY=":$(head -1 "$work/display")"
    export SDL_AUDIODRIVER=dummy
    # The windows start from no remembered settings and leave the user's own alone.
    export XDG_CONFIG_HOME="$work/config"
}

start_window_test() {
    local screen=$1 tool
    shift
    for tool in Xvfb xdotool "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh)"; exit 1; }
    done
    start_private_xvfb "$screen"
    # Sanitizer builds: the system's display and bus libraries that SDL loads keep a few small
    # blocks to the end (libdbus, and two 56-byte blocks that cannot be traced further). Leak
    # reports are still printed but do not fail a window test; the unit tests, which run
    # without those libraries, keep leaks fatal for our own code.
    printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
    export LSAN_OPTIONS="suppressions=$work/lsan.supp:exitcode=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# Waits up to 30 s (a loaded machine may be slow to open it) for a shown top-level window
# titled exactly $1 and sets `window` to its id; false when none appeared.
find_window() {
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        [ -n "$window" ] && return 0
        sleep 0.1
    done
    return 1
}
