#!/usr/bin/env bash
# vka's exports read by ImageMagick, a reader that shares no code with ours: the GIF's frame
# count, durations and loop block, its frames matching the per-frame PNGs, and the sheet's
# colour type, palette size and dimensions.
set -euo pipefail
vka=$1
drive=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The verbose report in full (grep -q would cut the pipe and fail it under pipefail).
verbose() { identify -verbose "$1" >"$work/verbose.txt"; cat "$work/verbose.txt"; }

plane="$drive/VELKO/ANIM/PLANE1.VKA"
[ -f "$plane" ] || fail "no $plane"
frames=$("$vka" info --json "$plane" | sed -n 's/.*"frames": \([0-9]*\).*/\1/p')
shown=$("$vka" info --json "$plane" | sed -n 's/.*"shownMs": \[\(.*\)\].*/\1/p')
loops=$("$vka" info --json "$plane" | sed -n 's/.*"loop": \([a-z]*\).*/\1/p')

"$vka" export "$plane" "$work/plane.gif" --scale 2 >/dev/null
[ "$(identify "$work/plane.gif" | wc -l)" -eq "$frames" ] || fail "GIF frame count"
expected=""
for ms in ${shown//,/ }; do
    cs=$(( (ms + 5) / 10 )); [ "$cs" -lt 2 ] && cs=2
    expected+="$cs "
done
[ "$(identify -format '%T ' "$work/plane.gif")" = "$expected" ] || fail "GIF durations: want $expected"
[ "$(identify -format '%wx%h ' "$work/plane.gif" | cut -d' ' -f1)" = "56x56" ] || fail "GIF size"
if [ "$loops" = true ]; then
    verbose "$work/plane.gif" | grep -c "Iterations: 0" >/dev/null || fail "GIF should loop forever"
else
    ! verbose "$work/plane.gif" | grep -c "Iterations:" >/dev/null || fail "GIF should play once"
fi

# The same animation played once: no loop block at all.
"$vka" import "$work/plane.gif" -o "$work/ONCE.VKA" --once >/dev/null
"$vka" export "$work/ONCE.VKA" "$work/once.gif" >/dev/null
! verbose "$work/once.gif" | grep -c "Iterations:" >/dev/null || fail "a once-only GIF has a loop block"

# Each GIF frame, split out by ImageMagick, equals the frame exported as its own PNG.
"$vka" export "$plane" "$work/frame-%02d.png" --scale 2 >/dev/null
convert "$work/plane.gif" "$work/split-%d.png"
for ((i = 0; i < frames; i++)); do
    n=$(printf '%02d' $((i + 1)))
    diff=$(compare -metric AE "$work/split-$i.png" "$work/frame-$n.png" null: 2>&1 || true)
    [ "$diff" = "0" ] || fail "GIF frame $i differs from frame-$n.png by $diff pixels"
done

"$vka" export "$plane" "$work/sheet.png" --columns 2 >/dev/null
info=$(identify -format '%[png:IHDR.color_type]|%[png:PLTE.number_colors]|%w|%h' "$work/sheet.png")
rows=$(( (frames + 1) / 2 ))
[ "$info" = "3 (Indexed)|256|56|$((28 * rows))" ] || fail "sheet: $info"
echo "ImageMagick reads the exports as written"
