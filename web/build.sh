#!/usr/bin/env bash
# Builds the browser version of both programs into build-web/site/ (pages, .js, .wasm and
# .data files), ready for any static web server. The data files come from a native build's
# generator (build/).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/install-deps.sh
scripts/install-web-deps.sh
jobs=${JOBS:-2}

# Emscripten's optimizer loads Debian's acorn from here.
export NODE_PATH=/usr/share/nodejs
# Debian's emscripten keeps its prebuilt libraries in a root-owned cache; a user who cannot
# write there gets a copy of it.
if [ ! -w /usr/share/emscripten/cache ]; then
    export EM_CACHE="$root/build-web/emcache"
    [ -d "$EM_CACHE" ] || { mkdir -p build-web && cp -r /usr/share/emscripten/cache "$EM_CACHE"; }
fi

[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
nice -n 10 cmake --build build -j "$jobs" --target datagen

# Only the shipped files go into the programs' data packages.
rm -rf build-web/shipped
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKO_WERROR=ON \
    -DVELKO_DRIVE="$root/build-web/shipped" -DVELKO_NATIVE_DATAGEN="$root/build/data/datagen" >/dev/null
nice -n 10 cmake --build build-web -j "$jobs" --target velko skyraid

site=build-web/site
rm -rf "$site"
mkdir -p "$site"
cp web/*.html web/*.css web/page.js "$site"/
# One page per program from the shared template: name, title, blurb, and the other program.
make_page() {
    sed -e "s|@PROGRAM@|$1|g" -e "s|@TITLE@|$2|" -e "s|@BLURB@|$3|" -e "s|@OTHER@|$4|" \
        -e "s|@OTHER_LINK@|$5|" web/program.html.in >"$site/$1.html"
}
make_page velko "velko: sprite animation editor" \
    "A mouse-driven editor for 28 × 28 sprite animations in 256 colours." \
    skyraid "Fly your animations in skyraid →"
make_page skyraid "skyraid: a vertical shoot-'em-up" \
    "Arrow keys fly the plane, Ctrl fires, Esc ends the game. Click the picture first." \
    velko "← Draw the sprites in velko"
for program in editor/velko game/skyraid; do
    cp build-web/$program.js build-web/$program.wasm build-web/$program.data "$site"/
done
echo "browser build in $site"
