#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need, when missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/debian_packages.sh"

install_missing_packages g++ cmake ninja-build pkg-config zlib1g-dev libsdl2-dev libgtest-dev \
    libbenchmark-dev xvfb xauth xdotool openbox imagemagick ccache libpng-dev libgif-dev \
    clang libclang-rt-14-dev llvm
