#!/usr/bin/env bash
# The monkey runner: short seeded runs on the generated drive end without a broken
# invariant (with and without Quit among the clicks, with faults of the drive), and a drive that is not sound is
# reported with the seed, the kept script and the command that reproduces the run.
# Usage: bash tests/monkey_runner.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "${1:?build directory}" && pwd)
monkey="$build/tools/monkey/velko_monkey"
drive="$build/testdrive"
[ -x "$monkey" ] || { echo "no runner at $monkey (build the velko_monkey target)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$monkey" --seed 7 --events 2000 --chunk 500 --drive "$drive" | tee "$work/out"
grep -q "2000 events in 4 sessions (seeds 7..10).*no broken invariant" "$work/out"
"$monkey" --seed 3 --events 4000 --chunk 2000 --quit --drive "$drive" | tee "$work/out"
grep -q "([1-9][0-9]* ended by Quit)" "$work/out"  # quitting is exercised
# Sessions on a full, failing or read-only drive.
"$monkey" --seed 20 --events 2000 --chunk 200 --quit --faults --drive "$drive"

# The same seed gives the same session.
cmp <("$monkey" --print --seed 11 --chunk 300) <("$monkey" --print --seed 11 --chunk 300)

# A drive that is not sound to begin with is refused before any session.
cp -r "$drive" "$work/drive"
printf 'x' > "$work/drive/VELKO/ANIM/VELKO\$\$\$.TMP"
head -c 900 "$drive/VELKO/ANIM/PLANE1.VKA" > "$work/drive/VELKO/ANIM/CUT.VKA"
status=0
"$monkey" --events 10 --drive "$work/drive" 2>"$work/err" || status=$?
cat "$work/err"
[ "$status" -eq 1 ]
grep -q "not sound before any session" "$work/err"
grep -q 'temporary file left: VELKO/ANIM/VELKO\$\$\$.TMP' "$work/err"
grep -q "VELKO/ANIM/CUT.VKA: not a loadable animation" "$work/err"

# A session that breaks an invariant (here the editor stops at its start-up check of the
# data files) is named by its seed, its script kept, the run's command given.
rm "$work/drive/VELKO/ANIM/VELKO\$\$\$.TMP" "$work/drive/VELKO/ANIM/CUT.VKA" "$work/drive/VELKO/menu.rz1"
status=0
"$monkey" --seed 5 --events 40 --chunk 20 --drive "$work/drive" 2>"$work/err" || status=$?
cat "$work/err"
[ "$status" -eq 1 ]
grep -q "session of seed 5 broke an invariant" "$work/err"
grep -q "the editor never reached its panel" "$work/err"
grep -q "reproduce the whole run.*--seed 5 --events 40 --chunk 20" "$work/err"
script=$(sed -n 's/^  the session.s script: //p' "$work/err")
[ -s "$script" ] || { echo "the failing session's script was not kept"; exit 1; }
rm -rf "$(dirname "$script")"
echo "monkey runner: ok"
