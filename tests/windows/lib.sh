# The session of the Windows tests, sourced by scripts/test-windows: a
# private Xvfb with openbox (without a window manager every window that
# Wine hides costs seconds), a fresh Wine prefix, and helpers to run Windows
# programs. Wine's own output always goes to files: its helper processes
# keep a pipe open long after the program has ended.

WINE=${WINE:-/usr/lib/wine/wine64}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
# Waits are never shorter than this, so a machine whose cores are busy
# still passes (a new prefix alone takes 15 to 20 s).
E2E_PATIENCE=${E2E_PATIENCE:-60}
[ "$E2E_PATIENCE" -lt 30 ] && E2E_PATIENCE=30

W=$(mktemp -d "${TMPDIR:-/tmp}/flurrydale-win.XXXXXX")
export WINEPREFIX=$W/prefix
XVFB_PID=""
WM_PID=""

free_display() {
    local n
    for n in $(seq 70 140); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { echo "$n"; return 0; }
    done
    return 1
}

start_session() {
    local n
    n=$(free_display) || { echo "no free X display" >&2; return 1; }
    Xvfb ":$n" -screen 0 1024x768x24 -br -nolisten tcp >"$W/xvfb.log" 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    wait_until 30 xdpyinfo_ok || { echo "Xvfb did not start" >&2; return 1; }
    openbox >"$W/openbox.log" 2>&1 &
    WM_PID=$!
    "$WINE" wineboot --init >"$W/wineboot.log" 2>&1
}

stop_session() {
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
    for p in $WM_PID $XVFB_PID; do kill "$p" 2>/dev/null || true; done
    rm -rf "$W"
}

xdpyinfo_ok() { xdpyinfo >/dev/null 2>&1; }

# wait_until SECONDS COMMAND...: true as soon as COMMAND succeeds; waits at
# least E2E_PATIENCE seconds.
wait_until() {
    local seconds=$1
    shift
    [ "$seconds" -lt "$E2E_PATIENCE" ] && seconds=$E2E_PATIENCE
    local end=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$end" ]; do
        "$@" && return 0
        sleep 0.5
    done
    "$@"
}

# The Windows form of a path of this machine (Wine's drive Z: is /).
winpath() { echo "Z:$1" | tr / '\\'; }

reg_set() { "$WINE" reg add "$1" /v "$2" /t REG_SZ /d "$3" /f >"$W/reg.log" 2>&1; }
# The value's text, empty when the key or the value is missing.
reg_get() {
    "$WINE" reg query "$1" /v "$2" >"$W/regq.log" 2>&1 || return 0
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p" "$W/regq.log" | tr -d '\r'
}

# The mean brightness (0 to 1) of the whole screen or of one X window.
brightness() { import -window "${1:-root}" "$W/shot.png" 2>/dev/null && identify -format '%[fx:mean]' "$W/shot.png"; }
lit() { awk -v m="$(brightness "$@")" 'BEGIN { exit !(m > 0.05) }'; }

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# A data folder of its own for a run: the painted scenes and the defaults.
make_installation() {
    local dir=$1
    mkdir -p "$dir"
    cp -r "$BUILD/data" "$dir/data"
    rm -f "$dir/data/options.xml" "$dir/data/defaultScenario.xml" "$dir"/data/*.tmp*
    cp "$ROOT/defaults/options.xml" "$ROOT/defaults/defaultScenario.xml" "$dir/data/"
}

run_count() { sed -n 's/.*<RunCount v="\([0-9]*\)".*/\1/p' "$1"; }
