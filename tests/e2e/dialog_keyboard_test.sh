#!/bin/sh
# The dialog takes the keyboard as soon as it opens, with no click into it:
# without a window manager (the pointer far away, over nothing of ours) and
# under openbox, whose active window would otherwise be the borderless
# preview. The focus starts on OK; Tab moves it to Cancel, and Enter then
# presses Cancel, which writes nothing. Esc is Cancel; Enter on OK saves.
. "$(dirname "$0")/lib.sh"

open_dialog() {
    start_saver /c
    wait_until 15 rendering_started || fail "rendering did not start"
    wait_until 10 dialog_up || fail "no dialog window"
    # The scene list is rewritten while the dialog opens; what it holds
    # then is what Cancel must leave.
    sleep 1
    before=$(md5sum <"$DATA/defaultScenario.xml")
}
# expect_nothing_written WHAT: neither file was written by the dialog.
expect_nothing_written() {
    [ -e "$DATA/options.xml" ] && fail "$1 wrote options.xml"
    [ "$(md5sum <"$DATA/defaultScenario.xml")" = "$before" ] || fail "$1 changed defaultScenario.xml"
}

# Without a window manager; keys go to the focus, not to the pointer.
xdotool mousemove 1900 1060
open_dialog
xdotool key Tab
sleep 0.3
xdotool key Return
expect_exit 10
expect_nothing_written "Enter on the focused Cancel"
pass "without a window manager, Enter on the focused Cancel closes the dialog and writes nothing"

open_dialog
xdotool key Return
expect_exit 10
[ -e "$DATA/options.xml" ] || fail "Enter on the first control (OK) did not save"
rm -f "$DATA/options.xml"
pass "without a window manager, the focus starts on OK"

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
openbox --sm-disable >"$T/wm.log" 2>&1 &
EXTRA_PIDS=$!
wait_until 10 wm_running || fail "openbox did not start: $(cat "$T/wm.log")"

active_is_dialog() {
    id=$(xdotool getactivewindow 2>/dev/null) || return 1
    xprop -id "$id" WM_NAME 2>/dev/null | grep -q '"Flurrydale Screen Saver"'
}
open_dialog
wait_until 10 active_is_dialog || fail "the active window is not the dialog: $(xdotool getactivewindow getwindowname 2>&1)"
xdotool key Escape
expect_exit 10
expect_nothing_written "Esc"
pass "under openbox, Esc closes a freshly opened dialog without a click"
