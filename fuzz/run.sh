#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, ASan + UBSan, a build folder of their own) and runs
# each for SECONDS (default 60): all of them, or the ones named after SECONDS. Corpora grow
# in build-fuzz/corpus/NAME between runs; seeds come from the generated drive and fuzz/seeds/.
# Prints each harness's executions; exits non-zero when any harness finds a crash, a leak, a
# timeout or a broken invariant (the input is kept in build-fuzz/findings/).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${FUZZ_BUILD:-build-fuzz}
scripts/install-deps.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKO_WERROR=ON \
      -DCMAKE_CXX_COMPILER=clang++ -DVELKO_FUZZ=ON -DVELKO_BENCH=OFF \
      -DVELKO_DRIVE="$PWD/$build/drive" >/dev/null
cmake --build "$build" --target fuzzers -j "$(nproc)"

drive="$build/drive/VELKO"
# Seed files of each harness (globs under the drive, or folders of fuzz/seeds/); config and
# game_data get theirs made below.
declare -A seeds=(
    [animation]="$drive/ANIM/*.VKA"
    [palette]="$drive/PAL/*.PAL $drive/PCX/*.PCX"
    [pictures]="$drive/*.rz1 $drive/ANIM/ORV.RZ1 $drive/glyph.rz2"
    [wav]="$drive/orvantis.wav"
    [script]="tests/scenarios/*.txt"
    [dos_path]="fuzz/seeds/dos_path"
    [host_settings]="fuzz/seeds/host_settings"
    [vka_images]="docs/plane.gif docs/panel.png $drive/PAL/*.PAL $drive/ANIM/PLANE1.VKA tests/vka/data/*.gif"
)
order=(animation palette config game_data pictures wav script dos_path host_settings vka_images)
if [ $# -gt 1 ]; then order=("${@:2}"); fi

# game.dat and the game's animations, each behind the byte that picks the file to replace.
index=0
for f in game.dat EXPLODE.VKA PLANE1.VKA FIRE02.VKA ENM01.VKA; do
    { printf "\\x$(printf %02x $index)"; cat "$drive/ANIM/$f"; } > "$build/seed_game_$f"
    index=$((index + 1))
done
# A configuration as the editor writes it: the signature, three 40-byte folders, speed 50.
config_seed() {
    printf '1995 * RZ * '
    for dir in '\VELKO\PAL\' '\VELKO\ANIM\' '\VELKO\PCX\'; do
        printf '%s' "$dir"
        head -c $((40 - ${#dir})) /dev/zero
    done
    printf '\x32\x00'
}
mkdir -p "$build/seed_config"
config_seed > "$build/seed_config/VELKO.CFG"

failed=()
mkdir -p "$build/findings"
for name in "${order[@]}"; do
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    case $name in
        game_data) cp "$build"/seed_game_* "$corpus"/ ;;
        config) cp "$build/seed_config/VELKO.CFG" "$corpus"/ ;;
        *) for f in ${seeds[$name]}; do
               if [ -d "$f" ]; then cp "$f"/* "$corpus"/ 2>/dev/null || true
               elif [ -f "$f" ]; then cp "$f" "$corpus"/; fi
           done ;;
    esac
    log="$build/fuzz_$name.log"
    status=0
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/findings/${name}-" \
        "$corpus" >"$log" 2>&1 || status=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo 0)
    printf '%-10s %12s executions in %ss, coverage %s' "$name" "$runs" "$seconds" "$cov"
    if [ "$status" -ne 0 ]; then
        printf '  FINDING (see %s)\n' "$log"
        tail -30 "$log" >&2
        failed+=("$name")
    else
        printf '\n'
    fi
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz findings: ${failed[*]}" >&2
    exit 1
fi
