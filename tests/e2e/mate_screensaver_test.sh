#!/bin/sh
# MATE's screen saver (Debian's mate-screensaver) runs the saver as its
# theme: it finds the desktop entry under applications/screensavers/ of an
# installation prefix named in XDG_DATA_DIRS, starts the entry's command
# with XSCREENSAVER_WINDOW set when it activates, the saver draws into that
# window, and deactivating ends the saver's process. It all runs in a
# private D-Bus session, with settings kept in a file of the test's own.
#
# mate-screensaver runs only programs that lie in a few folders of its own
# and xscreensaver's (its own hack folder, /usr/libexec/xscreensaver, ...),
# where an installation with the prefix /usr puts the hack link. So that
# nothing outside the test changes, the test runs in a mount namespace of
# its own, in which the installation's libexec/xscreensaver/ is mounted
# over mate-screensaver's hack folder. The hack gets none of our
# environment but HOME, PATH and DISPLAY: it finds its data through the
# hive beside its bin/ folder, as an installed program does.
saverdir=/usr/lib/mate-screensaver/mate-screensaver
case "${E2E_STAGE:-}" in
"")
    [ -d "$saverdir" ] || { echo "FAIL: mate-screensaver is missing (scripts/install-deps)" >&2; exit 1; }
    if [ "$(id -u)" -eq 0 ]; then ns="unshare -m"; else ns="unshare -r -m"; fi
    E2E_STAGE=namespace exec $ns sh "$0" "$@"
    ;;
namespace) E2E_STAGE=session exec dbus-run-session -- sh "$0" "$@" ;;
esac
. "$(dirname "$0")/lib.sh"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
entry="$source_dir/docs/desktop/flurrydale-screensaver.desktop"

# The installation as cmake/install.cmake lays it out: the program in bin/,
# the hack link in libexec/xscreensaver/, the hive in etc/flurrydale/ and
# the entry as share/applications/screensavers/flurrydale.desktop. The entry
# is found through XDG_DATA_DIRS (the system's folders stay on it, for the
# settings schemas), the program through PATH, as its TryExec asks.
prefix="$T/prefix"
mkdir -p "$prefix/bin" "$prefix/libexec/xscreensaver" "$prefix/etc/flurrydale" \
    "$prefix/share/applications/screensavers" "$T/home"
cp "$FLURRYDALE_BIN" "$prefix/bin/flurrydale"
# (Leading to bin/ by its full path: the folder is seen at another one.)
ln -s "$prefix/bin/flurrydale" "$prefix/libexec/xscreensaver/flurrydale"
printf '[Software\\Quillbrook\\Flurrydale]\nDir=%s\n' "$T/install" >"$prefix/etc/flurrydale/registry.ini"
cp "$entry" "$prefix/share/applications/screensavers/flurrydale.desktop"
cp "$source_dir/defaults/defaultScenario.xml" "$DATA/"  # shipped beside the scenes
mount --bind "$prefix/libexec/xscreensaver" "$saverdir" || fail "cannot mount the hack folder in the test's namespace"
export XDG_DATA_DIRS="$prefix/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
export PATH="$prefix/bin:$PATH" HOME="$T/home" XDG_CURRENT_DESKTOP=MATE
export GSETTINGS_BACKEND=keyfile NO_AT_BRIDGE=1
write_options

gsettings set org.mate.screensaver themes "['screensavers-flurrydale']"
gsettings set org.mate.screensaver mode single
gsettings set org.mate.screensaver lock-enabled false
gsettings set org.mate.screensaver idle-activation-enabled false
[ "$(gsettings get org.mate.screensaver themes)" = "['screensavers-flurrydale']" ] || fail "the theme was not set"

mate-screensaver --no-daemon --debug >"$T/mate.log" 2>&1 &
MATE_PID=$!
EXTRA_PIDS="$MATE_PID"
mate_fail() {
    echo "--- mate-screensaver's log:" >&2
    grep -v '^\[gs_' "$T/mate.log" | tail -n 15 >&2
    grep -i -e 'job' -e 'theme' "$T/mate.log" | tail -n 10 >&2
    fail "$@"
}
mate_answers() { mate-screensaver-command --query >/dev/null 2>&1; }
wait_until 10 mate_answers || mate_fail "mate-screensaver did not come up"

# Our process: the child of mate-screensaver that runs the program.
HACK_PID=""
started() {
    HACK_PID=$(ps -o pid=,comm= --ppid "$MATE_PID" | awk '$2 == "flurrydale" { print $1; exit }')
    [ -n "$HACK_PID" ]
}
mate-screensaver-command --activate || mate_fail "mate-screensaver-command --activate failed"
wait_until 10 started || mate_fail "the saver did not start"
window=$(tr '\0' '\n' <"/proc/$HACK_PID/environ" | sed -n 's/^XSCREENSAVER_WINDOW=//p')
[ -n "$window" ] || mate_fail "the saver was started without XSCREENSAVER_WINDOW"
tr '\0' ' ' <"/proc/$HACK_PID/cmdline" | grep -q -e ' --root' || mate_fail "not started with the entry's command"

# It draws in a child of that window (its own, so that what is seen is
# its drawing and not the screen saver's background), which shows a
# picture: neither black nor of a single colour.
child=""
has_child() {
    child=$(xwininfo -children -id "$window" 2>/dev/null | awk '/^ +0x/ { print $1; exit }')
    [ -n "$child" ]
}
wait_until 10 has_child || mate_fail "no window of the saver's inside $window"
stats=""
picture() {
    import -window "$child" "$T/shot.ppm" 2>/dev/null || return 1
    stats=$(convert "$T/shot.ppm" -colorspace Gray -format '%[fx:mean] %[fx:standard_deviation]' info:) || return 1
    echo "$stats" | awk '{ exit !($1 > 0.05 && $2 > 0.02) }'
}
wait_until 10 picture || mate_fail "nothing drawn into $child in $window (grey mean and deviation: ${stats:-none})"
mate-screensaver-command --query | grep -q 'is active' || mate_fail "mate-screensaver is not active"
pass "activated, mate-screensaver runs the saver, which draws into XSCREENSAVER_WINDOW ($window, grey mean and deviation $stats)"

mate-screensaver-command --deactivate || mate_fail "mate-screensaver-command --deactivate failed"
# Gone, or ended and waiting for mate-screensaver to collect it.
ended() { ! kill -0 "$HACK_PID" 2>/dev/null || grep -q '^State:[[:space:]]*Z' "/proc/$HACK_PID/status" 2>/dev/null; }
wait_until 5 ended || mate_fail "the saver still runs after the deactivation"
! grep -q "message box:" "$T/mate.log" || mate_fail "the saver showed a message box: $(grep "message box:" "$T/mate.log" | head -n 3)"
pass "deactivated, the saver's process ends"
