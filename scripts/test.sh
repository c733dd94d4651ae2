#!/usr/bin/env bash
# Sets everything up and runs every test (labels unit, gui and e2e): installs missing packages, builds, ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd "${VARNIX_BUILD_DIR:-build}"
ctest --output-on-failure -j"$(nproc)" "$@"
