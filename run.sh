#!/usr/bin/env bash
# Builds the programs and starts one of them: ./run.sh [velko|skyraid] [host options]
set -euo pipefail
cd "$(dirname "$0")"
program="${1:-velko}"
shift || true
case "$program" in
    velko | skyraid) ;;
    *) echo "usage: ./run.sh [velko|skyraid] [host options]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target "$program" data_files
if [ "$program" = velko ]; then
    exec build/editor/velko "$@"
else
    exec build/game/skyraid "$@"
fi
