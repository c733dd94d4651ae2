# Shared by the end-to-end scripts (sourced): a private X server with a window manager, bounded waits, and the
# clean-up of everything started. Expects WORK (a temporary folder) and a fail function, and VARNIX and TARGET (the
# executables) for the start helpers at the end; started processes go into PIDS.

PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  sleep 0.3
  for pid in "${PIDS[@]}"; do kill -9 "$pid" 2>/dev/null; done
  rm -rf "$WORK"
}
trap cleanup EXIT

require_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

# Xvfb on a free display number, openbox on it; DISPLAY is exported.
start_x_session() {
  exec 5>"$WORK/display"
  Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$WORK/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  openbox >"$WORK/openbox.log" 2>&1 &
  PIDS+=($!)
  sleep 0.5
}

wait_for_window() { # name-pattern → window id
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Varnix over data folders inside WORK (its output in WORK/varnix.log); its main window id goes into VARNIX_WIN.
start_varnix() {
  export VARNIX_DATA_HOME="$WORK/appdata" VARNIX_DOCUMENTS_DIR="$WORK/documents"
  export VARNIX_RUNTIME_DIR="$WORK/run" VARNIX_PROGRAMS_DIR="$WORK/programs"
  "$VARNIX" >>"$WORK/varnix.log" 2>&1 &
  PIDS+=($!)
  VARNIX_WIN=$(wait_for_window '^Varnix') || fail "the Varnix window did not appear"
  sleep 0.5
}

# The target application "E2E Target", which writes what it receives to WORK/received.txt; its id into TARGET_WIN.
start_target() {
  "$TARGET" "E2E Target" "$WORK/received.txt" >"$WORK/target.log" 2>&1 &
  PIDS+=($!)
  TARGET_WIN=$(wait_for_window '^E2E Target$') || fail "the target window did not appear"
}

# The user works in the target: Varnix, now in the background, records it and shows it in its title.
record_target() {
  local title=""
  xdotool windowactivate --sync "$TARGET_WIN" || fail "cannot activate the target"
  for _ in $(seq 50); do
    title=$(xdotool getwindowname "$VARNIX_WIN")
    [ "$title" = "Varnix    転送先：[ E2E Target ]" ] && break
    sleep 0.1
  done
  [ "$title" = "Varnix    転送先：[ E2E Target ]" ] || fail "Varnix's title is '$title'"
  echo "ok: Varnix's title shows the target: $title"
}

# Waits up to ten seconds until the target has received exactly the text; fails with what it holds otherwise.
expect_received() {
  for _ in $(seq 100); do
    [ "$(cat "$WORK/received.txt" 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the target holds '$(cat "$WORK/received.txt" 2>/dev/null)' instead of '$1'"
}

# The clipboard as another X11 client sees it: the rich forms offered, and the text as plain text.
expect_clipboard_forms() {
  local targets plain
  targets=$(xclip -selection clipboard -t TARGETS -o 2>/dev/null)
  for t in text/rtf text/richtext text/html UTF8_STRING; do
    echo "$targets" | grep -qx "$t" || fail "the clipboard does not offer $t (it offers: $(echo $targets))"
  done
  plain=$(xclip -selection clipboard -t UTF8_STRING -o)
  [ "$plain" = "$1" ] || fail "plain text on the clipboard is '$plain'"
}
