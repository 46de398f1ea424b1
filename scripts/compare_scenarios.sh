#!/usr/bin/env bash
# Runs the scenario scripts of tests/scenarios/ (velko_*.txt with the editor, skyraid_*.txt
# with the game, each with no host option and with every missing-device option) on two
# builds and compares everything they leave behind byte for byte: the generated drive,
# snapshots, text shots, standard output, exit status and the files the runs wrote. Made to
# prove that a change of structure changes no behaviour.
#   scripts/compare_scenarios.sh BUILD_A BUILD_B [OUT]
# SCENARIOS_A=DIR lets build A read its scripts from DIR instead (the same scripts written in
# an older syntax, for a build that predates a script change); the file names must match.
# Exits 0 when both builds left identical results, 1 when anything differs (listed).
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
    echo "usage: $0 BUILD_A BUILD_B [OUT]" >&2
    exit 2
fi
out=${3:-$(mktemp -d)}
option_sets=("" --no-mouse --no-sound --no-display --cpu286)

# The drive folder a build generated its data files into.
drive_of() {
    sed -n 's/^VELKO_DRIVE:PATH=//p' "$1/CMakeCache.txt"
}

# run_side BUILD SIDE [DIR]: every scenario (of DIR, else tests/scenarios) and option set on
# a fresh copy of BUILD's drive.
run_side() {
    local build=$1 side=$out/$2 scenarios=${3:-$here/tests/scenarios}
    rm -rf "$side"
    mkdir -p "$side"
    cp -r "$(drive_of "$build")" "$side/generated"
    for script in "$scenarios"/*.txt; do
        local name program
        name=$(basename "$script" .txt)
        case $name in
            velko_*) program=$build/editor/velko ;;
            skyraid_*) program=$build/game/skyraid ;;
            *) continue ;;
        esac
        for option in "${option_sets[@]}"; do
            local run=$side/$name${option:-_plain}
            cp -r "$side/generated" "$run.drive"
            # shellcheck disable=SC2086  # an empty option set passes no argument
            "$program" --headless $option --drive "$run.drive" --script "$script" \
                --snapshots "$run" >"$run.stdout" 2>"$run.stderr"
            echo "exit status $?" >>"$run.stdout"
        done
    done
}

run_side "$1" a "${SCENARIOS_A:-}"
run_side "$2" b
differ=0
count=0
while IFS= read -r file; do
    count=$((count + 1))
    if ! cmp -s "$out/a/$file" "$out/b/$file"; then
        echo "differs: $file"
        differ=$((differ + 1))
    fi
done < <(cd "$out/a" && find . -type f | sort)
only_b=$(comm -13 <(cd "$out/a" && find . -type f | sort) <(cd "$out/b" && find . -type f | sort))
if [ -n "$only_b" ]; then
    echo "only in $2: $only_b"
    differ=$((differ + 1))
fi
echo "$count files compared, $differ differ (results in $out)"
[ "$differ" -eq 0 ]
