#!/bin/sh
# The program runs straight from its build folder, as the README's quick
# start says: with no hive named in the environment and a user who has never
# run it (fresh home and configuration folders), it finds the build folder's
# own hive beside it, and through it the scenes and the settings at their
# defaults in the build folder's data/, without a single message box.
. "$(dirname "$0")/lib.sh"

build=$(cd "$(dirname "$FLURRYDALE_BIN")" && pwd)
hive="$build/etc/flurrydale/registry.ini"
[ -f "$hive" ] || fail "the build wrote no hive at $hive"
grep -qx '\[Software\\Quillbrook\\Flurrydale\]' "$hive" || fail "$hive has no Flurrydale section"
dir=$(sed -n 's/^Dir=//p' "$hive")
[ "$(cd "$dir" 2>/dev/null && pwd)" = "$(cd "$(dirname "$FLURRYDALE_DATA")" && pwd)" ] ||
    fail "$hive names Dir=$dir, not the build folder"

unset FLURRYDALE_HKLM FLURRYDALE_HKCU
export HOME="$T/home" XDG_CONFIG_HOME="$T/home/.config" XDG_DATA_HOME="$T/home/.local/share"
mkdir -p "$HOME"
start_saver /testpreview
wait_until 15 rendering_started || fail "rendering did not start"
find_host() { xdotool search --onlyvisible --name '^Screensaver Preview Test$' >/dev/null 2>&1; }
wait_until 5 find_host || fail "no visible window 'Screensaver Preview Test'"
# Long enough for the first scene's pictures to be read.
sleep 1
kill -TERM "$SAVER_PID"
expect_exit 5
if grep -q 'message box:' "$T/err"; then fail "a message box was shown: $(grep 'message box:' "$T/err")"; fi
[ ! -e "$XDG_CONFIG_HOME/flurrydale" ] || fail "the run wrote into the user's configuration folder"
pass "build/flurrydale /testpreview ran on the build folder's hive without a box"
