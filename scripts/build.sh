#!/usr/bin/env bash
# Configures and builds Varnix in build/ (shared by the run and test commands). Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${VARNIX_BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_INSTALL_PREFIX="$PWD/$BUILD_DIR/stage" "$@" >/dev/null
fi
cmake --build "$BUILD_DIR" -- -j"$(nproc)"
