#!/usr/bin/env bash
# Builds the programs and starts one of them: ./run.sh [velko|skyraid] [host options]
# ./run.sh web builds the browser version and serves it on http://localhost:8000/.
set -euo pipefail
cd "$(dirname "$0")"
program="${1:-velko}"
shift || true
case "$program" in
    velko | skyraid) ;;
    web)
        web/build.sh
        port="${1:-8000}"
        echo "velko:   http://localhost:$port/velko.html"
        echo "skyraid: http://localhost:$port/skyraid.html"
        exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site ;;
    *) echo "usage: ./run.sh [velko|skyraid|web] [host options | port]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target "$program" data_files
if [ "$program" = velko ]; then
    exec build/editor/velko "$@"
else
    exec build/game/skyraid "$@"
fi
