#!/usr/bin/env bash
# Installs what the browser build and its tests need, when missing: Debian's emscripten
# (with the JavaScript parser its optimizer loads), Chromium for the browser tests, npm.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/debian_packages.sh"

packages=(emscripten node-acorn chromium python3)
# A machine may have Node.js (with npm) from elsewhere; Debian's come only when it has none.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
install_missing_packages "${packages[@]}"
