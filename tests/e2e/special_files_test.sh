#!/bin/sh
# FIFOs where the saver expects files (nothing ever writes into them): the
# machine-wide registry hive, options.xml, defaultScenario.xml, a scene
# folder's scene.xml, a shader and, through a link, the snowflakes' alpha
# picture that every scene reads. The saver opens none of them for good:
# each is reported as a file that cannot be read, the run goes on with what
# remains and SIGTERM ends it normally.
. "$(dirname "$0")/lib.sh"

cp "$T/hklm.ini" "$T/hkcu.ini"
mkfifo "$T/hklm-fifo.ini"
export FLURRYDALE_HKLM="$T/hklm-fifo.ini" FLURRYDALE_HKCU="$T/hkcu.ini"
rm -f "$DATA/defaultScenario.xml" "$DATA/shaders/ripple.fsh" "$DATA/_snowflakes/sf4a.jpg"
mkfifo "$DATA/options.xml" "$DATA/defaultScenario.xml" "$DATA/shaders/ripple.fsh" "$T/picture-fifo"
ln -s "$T/picture-fifo" "$DATA/_snowflakes/sf4a.jpg"
mkdir "$DATA/FifoScene"
mkfifo "$DATA/FifoScene/scene.xml"

start_saver /s
wait_until 30 rendering_started || fail "rendering did not start"
wait_until 20 fullscreen_mapped || fail "no full-screen window"
saver_running || fail "the saver ended on its own"
kill -TERM "$SAVER_PID"
expect_exit 20

# unreadable CAPTION TEXT: that box was shown.
reported() { grep -qF "caption=\"$1\" text=\"$2\"" "$T/err" || fail "no \"$2\" box for $1"; }
grep -q 'text="HKEY_LOCAL_MACHINE Registry not found! Please reinstall Flurrydale Screen Saver"' "$T/err" ||
    fail "the machine-wide hive was not reported missing"
reported "$DATA//options.xml" "Error opening file for reading"
reported "$DATA//defaultScenario.xml" "Error opening file for reading"
reported "$DATA/_snowflakes//sf4a.jpg" "Unable to load JPG File!"
grep -q 'FifoScene' "$DATA/defaultScenario.xml" && fail "a folder whose scene.xml is a FIFO was listed"
[ -f "$DATA/options.xml" ] || fail "the run's settings were not saved"

# The dialog and the test preview read the same files.
rm -f "$DATA/options.xml" && mkfifo "$DATA/options.xml"
start_saver /c
wait_until 30 dialog_up || fail "no dialog window"
kill -TERM "$SAVER_PID"
expect_exit 20
preview_up() { xdotool search --onlyvisible --name '^Screensaver Preview Test$' >/dev/null 2>&1; }
start_saver /testpreview
wait_until 30 preview_up || fail "no preview window"
kill -INT "$SAVER_PID"
expect_exit 20
pass "FIFOs in place of data files are refused in /s, /c and /testpreview; SIGTERM and SIGINT end the runs"
