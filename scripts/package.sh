#!/usr/bin/env bash
# Builds the Debian package of Varnix: installs what is missing, configures a release build for /usr in build-deb/
# (without tests and benchmarks), builds it and packs it with cpack. Prints the package's path.
#   bash scripts/package.sh && sudo apt install ./build-deb/varnix_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${VARNIX_PACKAGE_BUILD_DIR:-build-deb}
# Debian's hardening flags, as a package built by the distribution gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DVARNIX_TESTS=OFF \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@" >/dev/null
cmake --build "$BUILD_DIR" -- -j"$(nproc)"
rm -f "$BUILD_DIR"/varnix_*.deb
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
ls "$PWD/$BUILD_DIR"/varnix_*.deb
