#!/usr/bin/env bash
# Start-up of the whole program as a user meets it, against a minimal Qt window, on one private X display
# (Xvfb + openbox), in alternation, many rounds (bench/startprobe.cpp measures):
#   - after a first run (the data folders exist and hold the settings): time to ready, CPU time, memory once ready;
#   - the very first run (new, empty data folders each time).
# Prints every round and the medians with the ratios Varnix / minimal window. Best from a Release build:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-release
#   VARNIX_BUILD_DIR=build-release bash bench/startup.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${VARNIX_BUILD_DIR:-build}
ROUNDS=${1:-20}
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "startup: $tool is missing (bash scripts/setup.sh)" >&2; exit 1; }
done
cmake --build "$BUILD_DIR" --target varnix minimal_window startprobe -- -j"$(nproc)" >/dev/null
WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

# The installation's data where the program looks for it, and its own folders: nothing of the user's is touched.
cmake --install "$BUILD_DIR" --prefix "$WORK/stage" >/dev/null
export VARNIX_PROGRAMS_DIR="$WORK/stage/share" VARNIX_RUNTIME_DIR="$WORK/run"
export VARNIX_DATA_HOME="$WORK/appdata" VARNIX_DOCUMENTS_DIR="$WORK/documents"
export XDG_RUNTIME_DIR="$WORK/xdg" DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

exec 5>"$WORK/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$WORK/display")"
openbox >/dev/null 2>&1 &
PIDS+=($!)
sleep 0.5

VARNIX="$PWD/$BUILD_DIR/src/varnix"
MINIMAL="$PWD/$BUILD_DIR/bench/minimal_window"
PROBE="$PWD/$BUILD_DIR/bench/startprobe"

# One run closed as the user closes it, so that the later runs find their folders, the installed data and the
# settings file in place.
"$VARNIX" >/dev/null 2>&1 &
first=$!
for _ in $(seq 100); do [ -f "$VARNIX_DATA_HOME/Quillmoor/Varnix/Sys/Zuzi350.txt" ] && break; sleep 0.1; done
sleep 1
kill -TERM "$first"; wait "$first" || true

echo "== after a first run: Varnix against a minimal Qt window, $ROUNDS rounds =="
"$PROBE" --rounds "$ROUNDS" --label later --subject "$VARNIX" --reference "$MINIMAL"
echo
echo "== very first run (new data folders each time): Varnix against a minimal Qt window, $ROUNDS rounds =="
"$PROBE" --rounds "$ROUNDS" --label first --fresh-dir "$WORK/fresh" --subject "$VARNIX" --reference "$MINIMAL"
