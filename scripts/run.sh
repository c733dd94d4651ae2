#!/usr/bin/env bash
# Sets everything up and starts Varnix: installs missing packages, builds, installs into build/stage and runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR=${VARNIX_BUILD_DIR:-build}
STAGE="$PWD/$BUILD_DIR/stage"
cmake --install "$BUILD_DIR" --prefix "$STAGE" >/dev/null
# The staged installation's data, whatever prefix the build tree was configured with.
export VARNIX_PROGRAMS_DIR="$STAGE/share"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Varnix: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "        Run it on a virtual display:  xvfb-run -a -s '-screen 0 1280x1024x24' bash scripts/run.sh" >&2
  exit 1
fi
exec "$STAGE/bin/varnix" "$@"
