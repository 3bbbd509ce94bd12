#!/bin/sh
# run_packaged.sh ROOT OUT_DIR, inside a private mount namespace: lays the
# unpacked package ROOT over /usr and /etc (read-only overlays: the
# machine's files stay visible beneath), runs /usr/bin/flurrydale
# /testpreview as a user who never ran it (home, configuration and data
# store in OUT_DIR, no hive named in the environment), ends it with SIGTERM,
# and checks: status 0, no message box, and the scene list it saved into the
# user's store (the installed data directory is read-only) names every scene
# of the package, so the data was found through /etc/flurrydale/registry.ini.
set -u
root=$1
out=$2
for dir in usr etc; do
    mount -t overlay overlay -o "lowerdir=$root/$dir:/$dir" "/$dir" || { echo "cannot lay $root/$dir over /$dir"; exit 1; }
done
cmp -s /usr/bin/flurrydale "$root/usr/bin/flurrydale" || { echo "/usr/bin/flurrydale is not the package's"; exit 1; }

unset FLURRYDALE_HKLM FLURRYDALE_HKCU
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
export FLURRYDALE_MESSAGEBOX=stderr
mkdir -p "$HOME"
store="$XDG_DATA_HOME/flurrydale"
/usr/bin/flurrydale /testpreview >"$out/out" 2>"$out/err" &
pid=$!

# Waits for the first frame and the saved scene list; the deadline is wide
# for a machine whose cores are busy: the test asserts that it happens.
n=0
until grep -q "OpenGL 2.0" "$out/out" && [ -s "$store/defaultScenario.xml" ]; do
    n=$((n + 1))
    if [ $n -ge 1200 ] || ! kill -0 $pid 2>/dev/null; then break; fi
    sleep 0.05
done
kill -TERM $pid 2>/dev/null
status=0
wait $pid || status=$?

result=0
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; result=1; }
if grep 'message box:' "$out/err"; then result=1; fi
grep -q "OpenGL 2.0" "$out/out" || { echo "rendering did not start"; result=1; }
scenes=0
for scene in "$root"/usr/share/flurrydale/data/*/scene.xml; do
    name=$(basename "$(dirname "$scene")")
    scenes=$((scenes + 1))
    grep -q "path=\"$name\"" "$store/defaultScenario.xml" 2>/dev/null ||
        { echo "the saved scene list lacks $name"; result=1; }
done
[ "$scenes" -gt 0 ] || { echo "the package holds no scene"; result=1; }
[ "$result" -eq 0 ] || { echo "--- stdout:"; tail -n 20 "$out/out"; echo "--- stderr:"; tail -n 20 "$out/err"; }
exit $result
