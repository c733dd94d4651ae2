#!/usr/bin/env bash
# Paints the main window's tool-bar images and the picture under the input tabs into data/pictures/*.png with
# tools/make_pictures.cpp. The PNGs are committed: the build embeds them as resources, so the program does not
# paint them at every start. Re-run after changing a picture (uses build/, or VARNIX_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${VARNIX_BUILD_DIR:-build}
cmake --build "$BUILD_DIR" --target varnix_make_pictures -- -j"$(nproc)"
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tools/varnix_make_pictures" data/pictures
echo "gen_pictures: data/pictures/ written"
