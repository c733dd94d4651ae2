#!/usr/bin/env bash
# End to end on a real X server: a second start of Varnix brings the running copy's window forward — covered by
# another application's window, and minimised — and ends at once with status 0, printing nothing and opening no
# window of its own; it closes the launcher's start-up notification. The running window's class is the menu
# entry's StartupWMClass (docks group it with the entry) and it carries the program icon.
#
# usage: raise.sh <varnix executable> <target executable> <start-up notification watcher> <varnix.desktop>
set -u
VARNIX=$1
TARGET=$2
WATCH=$3
DESKTOP_FILE=$4
WORK=$(mktemp -d)
fail() { echo "FAIL: $*"; [ -f "$WORK/varnix.log" ] && sed 's/^/  varnix: /' "$WORK/varnix.log" | tail -20; exit 1; }
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb openbox xdotool xprop xwininfo
start_x_session

export VARNIX_DATA_HOME="$WORK/appdata" VARNIX_DOCUMENTS_DIR="$WORK/documents"
export VARNIX_RUNTIME_DIR="$WORK/run" VARNIX_PROGRAMS_DIR="$WORK/programs"
"$VARNIX" >"$WORK/varnix.log" 2>&1 &
FIRST=$!
PIDS+=($FIRST)
WIN=$(wait_for_window '^Varnix') || fail "the Varnix window did not appear"
sleep 0.5

# The window's class as the menu entry names it, and the program icon on the window.
class=$(xprop -id "$WIN" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP_FILE")
[ -n "$wanted" ] && [ "$class" = "$wanted" ] || fail "WM_CLASS class is '$class', the desktop entry says '$wanted'"
echo "ok: the window's class $class matches StartupWMClass"
xprop -id "$WIN" _NET_WM_ICON | head -n1 | grep -q 'Icon (64 x 64)' || fail "the window has no 64 × 64 icon"
echo "ok: the window carries the program icon"

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$WIN" ]; }
is_viewable() { xwininfo -id "$WIN" | grep -q 'Map State: IsViewable'; }

# Starts Varnix again (with a launcher's start-up id) and checks that it ends at once, silently, with status 0.
second_start() {
  local id=$1
  DESKTOP_STARTUP_ID="$id" timeout 20 "$VARNIX" >"$WORK/second.out" 2>"$WORK/second.err"
  local status=$?
  [ "$status" -eq 0 ] || fail "the second start ended with status $status: $(cat "$WORK/second.err")"
  [ ! -s "$WORK/second.out" ] || fail "the second start printed: $(cat "$WORK/second.out")"
  kill -0 "$FIRST" 2>/dev/null || fail "the first copy is gone"
  [ "$(xdotool search --onlyvisible --name '^Varnix' | wc -l)" -eq 1 ] || fail "more than one Varnix window"
}

wait_until() { # command… → true once it succeeds within 5 seconds
  for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done
  return 1
}

"$WATCH" >"$WORK/startup.log" 2>&1 &
PIDS+=($!)
wait_until grep -q ready "$WORK/startup.log" || fail "the start-up notification watcher did not start"

# Covered: another application is active and in front of Varnix.
"$TARGET" "E2E Target" "$WORK/received.txt" >"$WORK/target.log" 2>&1 &
PIDS+=($!)
TARGET_WIN=$(wait_for_window '^E2E Target$') || fail "the target window did not appear"
xdotool windowsize "$TARGET_WIN" 1200 1000 windowmove "$TARGET_WIN" 0 0
xdotool windowactivate --sync "$TARGET_WIN" || fail "cannot activate the target"
wait_until bash -c "[ \"\$(xdotool getactivewindow)\" = $TARGET_WIN ]" || fail "the target did not become active"
second_start "e2e-covered_TIME0"
wait_until is_active || fail "after a second start the covered Varnix window is not active"
echo "ok: a second start brought the covered window forward and ended silently"
wait_until grep -qx 'remove: ID=e2e-covered_TIME0' "$WORK/startup.log" ||
  fail "the launcher's start-up notification was not closed: $(cat "$WORK/startup.log")"
echo "ok: the second start closed its start-up notification"

# Minimised: the window is in the task bar only.
xdotool windowminimize --sync "$WIN" || fail "cannot minimise Varnix"
wait_until bash -c "! xwininfo -id $WIN | grep -q 'Map State: IsViewable'" || fail "Varnix did not minimise"
second_start "e2e-minimised"
wait_until is_viewable || fail "after a second start the minimised Varnix window is not shown again"
wait_until is_active || fail "after a second start the restored Varnix window is not active"
echo "ok: a second start restored the minimised window and ended silently"
echo "PASS"
