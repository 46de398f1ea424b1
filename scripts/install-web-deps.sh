#!/usr/bin/env bash
# Installs what the browser build and its tests need, when missing: Debian's emscripten
# (with the JavaScript parser its optimizer loads), Chromium for the browser tests, npm.
set -euo pipefail

packages=(emscripten node-acorn chromium python3)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A machine may have Node.js (with npm) from elsewhere; Debian's come only when it has none.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
