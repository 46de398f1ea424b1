#!/usr/bin/env bash
# Real-time host figures in a real SDL window under a private Xvfb:
#  - retrace pacing: a program waiting for retraces for a few seconds (target 70 Hz, p99
#    interval within 2 ms of 14.3 ms);
#  - idle cost: a program polling the mouse with the pointer shown, as the editor's main
#    loop does, for 10 s (target at most 1% of one core), start-up excluded;
#  - for comparison, the cost of a picture that changes at every tick, as a game's does.
# Usage: bash bench/idle_cpu.sh BUILD_DIR   (needs the host_probe target built)
# VIDEO=gpu|surface picks the window's way of presenting (default: the host's auto).
set -euo pipefail

build=$(cd "${1:?build directory}" && pwd)
probe="$build/tests/host_probe"
[ -x "$probe" ] || { echo "no probe at $probe (ninja host_probe)"; exit 1; }
pace_seconds=${PACE_SECONDS:-5}
idle_seconds=${IDLE_SECONDS:-10}
settle_seconds=2   # start-up (window, renderer) is not idling
video=${VIDEO:-auto}

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/private_xvfb.sh"
start_private_xvfb 1280x1024x24

echo "pacing ($pace_seconds s):"
(cd "$work" && "$probe" --pace "$pace_seconds" --scale 3 --video "$video")

# CPU ticks (user + system) of a process, from /proc.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# CPU share of one core used by the probe in MODE between the settle time and its end.
measure() {
    local mode=$1 label=$2
    (cd "$work" && exec "$probe" "$mode" $((idle_seconds + settle_seconds + 1)) --scale 3 --video "$video" >"$work/probe.out") &
    probe_pid=$!
    sleep "$settle_seconds"
    local before after start end
    before=$(cpu_ticks "$probe_pid")
    start=$(date +%s.%N)
    sleep "$idle_seconds"
    after=$(cpu_ticks "$probe_pid")
    end=$(date +%s.%N)
    wait "$probe_pid" || true
    probe_pid=""
    awk -v t=$((after - before)) -v hz="$hz" -v s="$start" -v e="$end" -v label="$label" 'BEGIN {
        cpu = t / hz; wall = e - s;
        printf "%s: %.2f s of CPU in %.2f s = %.2f%% of one core\n", label, cpu, wall, 100 * cpu / wall }'
}
measure --idle "idle polling (pointer shown, nothing happening)"
cat "$work/probe.out"
measure --busy "picture changing at every tick (960 x 720 window)"
