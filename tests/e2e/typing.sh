#!/usr/bin/env bash
# End to end on a real X server, typing as a person does: pasting from a clipboard nobody owns must not end the
# program (Ctrl+V, Shift+Insert, the middle button, 編集 → 貼り付け) and the settings are still written at the end;
# fast ソレル typing with key roll-over (the next key goes down while the digit is still held) writes what was
# typed; the key right of P is "@" on the US layout the server has; in two-set mode the right Alt key switches
# between Hangul and Latin letters and never opens the menu bar. What was typed goes to a target application
# with F9, where the test reads it.
#
# usage: typing.sh <varnix executable> <target executable>
set -u
VARNIX=$1
TARGET=$2
WORK=$(mktemp -d)
fail() { echo "FAIL: $*"; [ -f "$WORK/varnix.log" ] && sed 's/^/  varnix: /' "$WORK/varnix.log" | tail -20; exit 1; }
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb openbox xdotool
start_x_session

"$TARGET" "E2E Target" "$WORK/received.txt" >"$WORK/target.log" 2>&1 &
PIDS+=($!)
TARGET_WIN=$(wait_for_window '^E2E Target$') || fail "the target window did not appear"

export VARNIX_DATA_HOME="$WORK/appdata" VARNIX_DOCUMENTS_DIR="$WORK/documents"
export VARNIX_RUNTIME_DIR="$WORK/run" VARNIX_PROGRAMS_DIR="$WORK/programs"
SETTINGS="$WORK/appdata/Quillmoor/Varnix/Sys/Varnix_A.rng"

start_varnix() {
  "$VARNIX" >>"$WORK/varnix.log" 2>&1 &
  VARNIX_PID=$!
  PIDS+=($VARNIX_PID)
  VARNIX_WIN=$(wait_for_window '^Varnix') || fail "the Varnix window did not appear"
  sleep 0.5
  # The target becomes the transfer target, then the user comes back to Varnix's Hangul area.
  xdotool windowactivate --sync "$TARGET_WIN" || fail "cannot activate the target"
  sleep 0.8
  xdotool windowactivate --sync "$VARNIX_WIN" || fail "cannot activate Varnix"
  sleep 0.5
}

stop_varnix() { # the window closes as at logout: the settings are written
  kill "$VARNIX_PID"
  for _ in $(seq 50); do kill -0 "$VARNIX_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$VARNIX_PID" 2>/dev/null && fail "Varnix did not end"
}

alive() { kill -0 "$VARNIX_PID" 2>/dev/null || fail "Varnix ended after $1"; }

transferred() { # expected text → the target holds it after F9
  xdotool key F9
  expect_received "$1"
}

start_varnix

# Nobody owns the clipboard on this fresh server.
xdotool key ctrl+v; sleep 0.3; alive "Ctrl+V with an empty clipboard"
xdotool key shift+Insert; sleep 0.3; alive "Shift+Insert with an empty clipboard"
eval "$(xdotool getwindowgeometry --shell "$VARNIX_WIN")"
xdotool mousemove --window "$VARNIX_WIN" 100 200 click 2; sleep 0.3; alive "a middle click with an empty selection"
xdotool key alt+e; sleep 0.3; xdotool key p; sleep 0.3; alive "編集 → 貼り付け with an empty clipboard"
xdotool key Escape
echo "ok: pasting from an empty clipboard leaves Varnix running"

# a q, then 4 held while e goes down: 안 and the next initial ㄴ; q 2 gives 나. Then the key right of P ("[" on
# this US layout) twice and 2: ㅆ + ㅙ, 쐐.
xdotool windowactivate --sync "$VARNIX_WIN"
xdotool mousemove --window "$VARNIX_WIN" 100 200 click 1
sleep 0.2
xdotool key --delay 60 a q
xdotool keydown 4; sleep 0.1; xdotool keydown e; sleep 0.1; xdotool keyup 4; sleep 0.1; xdotool keyup e
xdotool key --delay 60 q 2 bracketleft bracketleft 2
sleep 0.3
transferred "안나쐐"
echo "ok: roll-over typing and the key right of P wrote 안나쐐"

stop_varnix
grep -q '^MainLeft,' "$SETTINGS" || fail "the settings were not written at the end"
echo "ok: the settings were written at the end"

# Two-set mode: 한, right Alt, h (a Latin letter, not the ヘルプ menu), right Alt, 가.
printf 'InputMode,2\r\nTransMode,5\r\n' > "$SETTINGS"
start_varnix
xdotool key --delay 80 g k s Alt_R h Alt_R r k
sleep 0.3
transferred "안나쐐한h가"
echo "ok: the right Alt key switched between Hangul and Latin letters"
stop_varnix
echo "PASS"
