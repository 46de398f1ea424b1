# Sourced by the window test and the window benchmark: a scratch folder and a private Xvfb
# on a free display, both removed when the calling script exits.
#   start_private_xvfb SCREEN      e.g. 1024x768x24; sets work, xvfb_pid, DISPLAY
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
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    export DISPLAY=":$(head -1 "$work/display")"
    export SDL_AUDIODRIVER=dummy
    # The windows start from no remembered settings and leave the user's own alone.
    export XDG_CONFIG_HOME="$work/config"
}
