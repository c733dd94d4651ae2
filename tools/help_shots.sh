#!/usr/bin/env bash
# Takes the pictures of the HTML guide: builds the picture taker, runs it on a virtual X display with a window
# manager (so the pictures show window frames as on a desktop), writes them into tools/help_src/pictures/, and
# regenerates data/dist/ (tools/gen_data.py copies the guide with its pictures into data/dist/Help/).
# Re-run whenever a window changes; to give a new window a picture, add a step in tools/help_shots.cpp and a
# <figure> in the guide page.
#   bash tools/help_shots.sh          (uses build/, or VARNIX_BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${VARNIX_BUILD_DIR:-build}
for tool in Xvfb xvfb-run openbox; do
  command -v "$tool" >/dev/null || { echo "help_shots: $tool is missing (bash scripts/setup.sh)" >&2; exit 1; }
done
[ -f "$BUILD_DIR/build.ninja" ] || bash scripts/build.sh
cmake --build "$BUILD_DIR" --target varnix_help_shots -- -j"$(nproc)"
OUT="$PWD/tools/help_src/pictures"
mkdir -p "$OUT"
rm -f "$OUT"/*.png
# Qt's own runtime folder, the session bus and the input method are kept out: the pictures show the window only.
xvfb-run -a -s '-screen 0 1280x1024x24' env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
  DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$(mktemp -d)" \
  bash -c 'openbox >/dev/null 2>&1 & sleep 0.5; "$0" "$1"; status=$?; kill %1; exit $status' \
  "$PWD/$BUILD_DIR/tools/varnix_help_shots" "$OUT"
python3 tools/gen_data.py >/dev/null
echo "help_shots: pictures in tools/help_src/pictures/ and data/dist/Help/pictures/"
