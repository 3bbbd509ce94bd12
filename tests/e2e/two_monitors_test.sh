#!/bin/sh
# A full-screen run on a screen of two monitors covers both and shows a whole
# picture on each, on an Xephyr server nested in the test's Xvfb:
# - two 1920 x 1080 screens joined by Xinerama into one 3840 x 1080 screen
#   (its XRandR knows only the first monitor, its Xinerama both heads): each
#   half shows a scene, the two halves alike (one picture stretched over
#   both would make them differ); a key ends the run;
# - one 3200 x 1080 screen whose XRandR reports a 1920 x 1080 and a
#   1280 x 1024 monitor side by side: both show a scene and the strip below
#   the smaller stays black; a mouse movement on it ends the run.
# E2E_SHOT_DIR, when set, keeps the screenshot of the first.
. "$(dirname "$0")/lib.sh"

# nested_server ARGS...: starts Xephyr with ARGS in the test's own server
# and points DISPLAY at it.
HOST_DISPLAY=$DISPLAY
nested_server() {
    : >"$T/displayfd"
    DISPLAY=$HOST_DISPLAY Xephyr -displayfd 5 -noreset -nolisten tcp "$@" 5>"$T/displayfd" >"$T/xephyr.log" 2>&1 &
    XEPHYR_PID=$!
    EXTRA_PIDS="$EXTRA_PIDS $XEPHYR_PID"
    wait_until 10 test -s "$T/displayfd" || fail "Xephyr did not start: $(tail -n 5 "$T/xephyr.log")"
    export DISPLAY=":$(cat "$T/displayfd")"
    wait_until 10 xdpyinfo >/dev/null 2>&1 || fail "Xephyr does not answer"
}
stop_nested_server() {
    kill "$XEPHYR_PID" 2>/dev/null || true
    wait "$XEPHYR_PID" 2>/dev/null || true
}

# covering_mapped GEOMETRY: a viewable top-level window of that geometry.
covering_mapped() {
    for id in $(xwininfo -root -children 2>/dev/null | awk -v g=" $1 " 'index($0, g) { print $1 }'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
}

# covering_focused GEOMETRY: the keyboard focus is on the window of that
# geometry, so a key pressed now reaches the saver.
covering_focused() {
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    for id in $(xwininfo -root -children 2>/dev/null | awk -v g=" $1 " 'index($0, g) { print $1 }'); do
        [ "$((id))" -eq "$focus" ] && return 0
    done
    return 1
}

# dark_share FILE: the share of pixels darker than 4% (no picture there).
dark_share() { convert "$1" -colorspace Gray -threshold 4% -negate -format '%[fx:mean]' info:; }

# drawn: a screenshot of the screen is mostly picture (frames are shown).
drawn() {
    import -window root "$T/probe.ppm" 2>/dev/null || return 1
    awk -v d="$(dark_share "$T/probe.ppm")" 'BEGIN { exit !(d < 0.1) }'
}

# run_until_drawn GEOMETRY: starts the saver full screen and waits until its
# window covers GEOMETRY and shows frames.
run_until_drawn() {
    start_saver /s
    wait_until 15 rendering_started || fail "rendering did not start"
    wait_until 5 covering_mapped "$1" || fail "no window of $1"
    wait_until 5 covering_focused "$1" || fail "the window of $1 did not get the keyboard"
    wait_until 10 drawn || fail "no picture on the screen"
    sleep 0.5
}
# spread FILE: the spread of the grey levels (none in a flat fill).
spread() { convert "$1" -colorspace Gray -format '%[fx:standard_deviation]' info:; }
# expect_scene FILE WHAT: FILE shows a picture, not black and not flat.
expect_scene() {
    d=$(dark_share "$1")
    s=$(spread "$1")
    echo "$2: dark=$d spread=$s"
    awk -v d="$d" 'BEGIN { exit !(d < 0.05) }' || fail "$2 is black ($d dark)"
    awk -v s="$s" 'BEGIN { exit !(s > 0.03) }' || fail "$2 is one flat colour ($s)"
}

write_options

# Two screens joined by Xinerama.
nested_server -screen 1920x1080 -screen 1920x1080 +xinerama
run_until_drawn 3840x1080+0+0
import -window root "$T/joined.ppm"
xdotool key Return
expect_exit 5
stop_nested_server
[ -n "${E2E_SHOT_DIR:-}" ] && convert "$T/joined.ppm" "$E2E_SHOT_DIR/e2e-two-monitors.png"
convert "$T/joined.ppm" -crop 1920x1080+0+0 +repage "$T/left.ppm"
convert "$T/joined.ppm" -crop 1920x1080+1920+0 +repage "$T/right.ppm"
expect_scene "$T/left.ppm" "the left monitor"
expect_scene "$T/right.ppm" "the right monitor"
# The same scene and snow on both: pixels differ only where a screenshot
# caught a frame while it was being shown.
differing=$(compare -metric AE -fuzz 10% "$T/left.ppm" "$T/right.ppm" null: 2>&1 | cut -d' ' -f1)
echo "the halves differ in $differing pixels"
awk -v n="$differing" 'BEGIN { exit !(n < 1920 * 1080 * 0.02) }' ||
    fail "the two monitors show different pictures ($differing pixels differ)"

# One screen, two XRandR monitors of different sizes.
nested_server -screen 3200x1080
xrandr --setmonitor big 1920/508x1080/286+0+0 default >/dev/null 2>&1 || fail "xrandr --setmonitor failed"
xrandr --setmonitor small 1280/338x1024/270+1920+0 none >/dev/null 2>&1 || fail "xrandr --setmonitor failed"
xdotool mousemove 2500 500
run_until_drawn 3200x1080+0+0
import -window root "$T/split.ppm"
xdotool mousemove 2500 500 sleep 0.2 mousemove 2700 500
expect_exit 5
stop_nested_server
convert "$T/split.ppm" -crop 1920x1080+0+0 +repage "$T/big.ppm"
convert "$T/split.ppm" -crop 1280x1024+1920+0 +repage "$T/small.ppm"
convert "$T/split.ppm" -crop 1280x56+1920+1024 +repage "$T/below.ppm"
expect_scene "$T/big.ppm" "the 1920 x 1080 monitor"
expect_scene "$T/small.ppm" "the 1280 x 1024 monitor"
lit=$(convert "$T/below.ppm" -colorspace Gray -threshold 1% -format '%[fx:mean*w*h]' info:)
[ "$lit" = 0 ] || fail "$lit pixels drawn below the smaller monitor"
pass "a whole picture on each monitor, and input on either ends the run"
