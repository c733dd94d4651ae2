#!/usr/bin/env bash
# Builds the Debian package of Varnix: installs what is missing, configures a release build for /usr in build-deb/
# (without tests and benchmarks), builds it and packs it with cpack. Prints the package's path.
#   bash scripts/package.sh && sudo apt install ./build-deb/varnix_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${VARNIX_PACKAGE_BUILD_DIR:-build-deb}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DVARNIX_TESTS=OFF "$@" >/dev/null
cmake --build "$BUILD_DIR" -- -j"$(nproc)"
rm -f "$BUILD_DIR"/varnix_*.deb
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
ls "$PWD/$BUILD_DIR"/varnix_*.deb
