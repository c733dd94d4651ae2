#!/usr/bin/env bash
# End to end on a real X server: the PAD window. A target application is recorded; in Varnix F7 hides the main
# window and opens the PAD; the user types 다 on the ソレル page (r, q, 2), clicks the two-set page and types 한글
# (g k s r m f), and presses Enter. The line must arrive in the target's text field, the clipboard must offer the
# rich forms at the PAD's size, and when the PAD is closed the main window must be back.
#
# usage: pad.sh <varnix executable> <target executable>
set -u
VARNIX=$1
TARGET=$2
WORK=$(mktemp -d)
fail() { echo "FAIL: $*"; [ -f "$WORK/varnix.log" ] && sed 's/^/  varnix: /' "$WORK/varnix.log" | tail -20; exit 1; }
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb openbox xdotool xclip xwininfo
start_x_session

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

start_target
start_varnix
record_target

# F7: the PAD window opens and the main window goes.
xdotool windowactivate --sync "$VARNIX_WIN" || fail "cannot activate Varnix"
sleep 0.5
xdotool key F7
PAD_WIN=$(wait_for_window '^PADモード$') || fail "F7 did not open the PAD window"
for _ in $(seq 30); do viewable "$VARNIX_WIN" || break; sleep 0.1; done
viewable "$VARNIX_WIN" && fail "the main window is still shown while the PAD is open"
echo "ok: F7 opened the PAD window and hid the main window"
sleep 0.5

# 다 on the ソレル page, then 한글 on the two-set page (its tab is the second, right of "ソレル方式").
xdotool key --delay 80 r q 2
sleep 0.3
xdotool mousemove --window "$PAD_WIN" 150 72 click 1
sleep 0.5
xdotool key --delay 80 g k s r m f
sleep 0.3
xdotool key Return

expect_received "다한글"
echo "ok: Enter in the PAD pasted 다한글 into the target"

# The clipboard as another X11 client sees it: the rich forms, in the Hangul font at the PAD's size (18 points).
expect_clipboard_forms "다한글"
rtf=$(xclip -selection clipboard -t text/rtf -o)
case "$rtf" in *'\fcharset129 GulimChe;'*'\fs36'*'\u45796?'*) ;; *) fail "rich text on the clipboard is '$rtf'";; esac
echo "ok: the clipboard offers rich text, HTML and plain text"

# Closing the PAD (the window manager's close, as the close box does) brings the main window back.
xdotool windowactivate --sync "$PAD_WIN" || fail "cannot activate the PAD window"
sleep 0.3
xdotool key alt+F4
for _ in $(seq 50); do viewable "$VARNIX_WIN" && break; sleep 0.1; done
viewable "$VARNIX_WIN" || fail "the main window did not come back after the PAD closed"
viewable "$PAD_WIN" && fail "the PAD window is still shown"
kill -0 "${PIDS[-1]}" 2>/dev/null || fail "Varnix ended when the PAD closed"
echo "ok: the PAD closed and the main window is back"
echo "PASS"
