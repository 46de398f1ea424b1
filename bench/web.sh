#!/usr/bin/env bash
# Figures of the browser build (size, first picture, idle CPU, game rate) in headless Chromium.
# Builds it first; IDLE_SECONDS and GAME_SECONDS override 10 and 5.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/web/build.sh"
cd "$root/web/test"
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund
node bench.mjs "$root/build-web/site"
