#!/usr/bin/env bash
# Builds the browser version and runs the browser tests in the system's Chromium (headless).
# Screenshots of both pages go into build-web/shots/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
"$root/web/build.sh"
cd "$here"
# puppeteer-core drives the Chromium from Debian; it never downloads a browser.
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund
node browser_test.mjs "$root/build-web/site" "$root/build-web/shots"
