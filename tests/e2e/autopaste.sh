#!/usr/bin/env bash
# End to end on a real X server: a target application is active, Varnix records it as the transfer target
# (its title shows it), the user types 다 with the ソレル keys (r, q, 2) and presses F9; the syllable must arrive
# in the target's text field, and the clipboard, read by another X11 client, must offer rich text, HTML and
# plain text with the right content.
#
# usage: autopaste.sh <varnix executable> <target executable>
set -u
VARNIX=$1
TARGET=$2
WORK=$(mktemp -d)
fail() { echo "FAIL: $*"; [ -f "$WORK/varnix.log" ] && sed 's/^/  varnix: /' "$WORK/varnix.log" | tail -20; exit 1; }
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb openbox xdotool xclip
start_x_session

start_target
start_varnix
record_target

# Back to Varnix: type 다 with the ソレル keys and transfer with F9.
xdotool windowactivate --sync "$VARNIX_WIN" || fail "cannot activate Varnix"
sleep 0.5
xdotool key --delay 80 r q 2
sleep 0.3
xdotool key F9

expect_received "다"
echo "ok: the target received 다"

# The clipboard as another X11 client sees it (Varnix still owns it).
expect_clipboard_forms "다"
rtf=$(xclip -selection clipboard -t text/rtf -o)
case "$rtf" in *'\fcharset129 GulimChe;'*'\u45796?'*) ;; *) fail "rich text on the clipboard is '$rtf'";; esac
html=$(xclip -selection clipboard -t text/html -o)
case "$html" in *"font-family:'GulimChe'"*다*) ;; *) fail "HTML on the clipboard is '$html'";; esac
echo "ok: the clipboard offers rich text, HTML and plain text with 다"

# Two-set mode: the last syllable is still being composed when F9 comes, and must go over all the same.
kill "${PIDS[-1]}"
for _ in $(seq 50); do kill -0 "${PIDS[-1]}" 2>/dev/null || break; sleep 0.1; done
kill -0 "${PIDS[-1]}" 2>/dev/null && fail "the first Varnix did not end"
printf 'InputMode,2\r\nTransMode,5\r\n' > "$WORK/appdata/Quillmoor/Varnix/Sys/Varnix_A.rng"
"$VARNIX" >>"$WORK/varnix.log" 2>&1 &
PIDS+=($!)
sleep 0.5
VARNIX_WIN=$(wait_for_window '^Varnix') || fail "Varnix did not start again"
sleep 0.5
xdotool windowactivate --sync "$TARGET_WIN" || fail "cannot activate the target"
sleep 0.8
xdotool windowactivate --sync "$VARNIX_WIN" || fail "cannot activate Varnix"
sleep 0.5
xdotool key --delay 80 g k s r m f
sleep 0.3
xdotool key F9
expect_received "다한글"
echo "ok: two-set typing gksrmf and F9 pasted 한글"
echo "PASS"
