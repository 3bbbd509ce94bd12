# The end-to-end cases of the Windows build, sourced by scripts/test-windows
# after tests/windows/lib.sh: each runs the real Flurrydale.scr (or the
# installer) under Wine and returns non-zero with a reason on standard
# error when the program does not behave.

fail() { echo "FAIL: $*" >&2; return 1; }

# The X windows of this size (WIDTHxHEIGHT) that have no title: Wine's own
# windows, among them the one it draws a child window's OpenGL into.
untitled_windows_of_size() {
    local tree
    tree=$(xwininfo -root -tree)
    awk -v s=" $1+" 'index($0, s) && /has no name/ { print $1 }' <<<"$tree"
}
some_window_lit() {
    local id
    for id in $(untitled_windows_of_size "$1"); do lit "$id" && return 0; done
    return 1
}
# A window of the program (its class is the program's name) covering the
# whole screen of the session (1024 x 768).
fullscreen_window_there() {
    local tree
    tree=$(xwininfo -root -tree)
    grep -iq '"flurrydale.scr").* 1024x768+0+0' <<<"$tree"
}
# The keyboard focus is on a window covering the whole screen (Wine gives
# the focus to the program's window a moment after it appears), so a key
# pressed now reaches the saver.
fullscreen_focused() {
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    xwininfo -id "$focus" 2>/dev/null | grep -q -- '-geometry 1024x768+0+0'
}
report_has() { grep -q "^$2=" "$1" 2>/dev/null; }  # a file: no pipe
report_value() { sed -n "s/^$2=//p" "$1" | tr -d '\r'; }

# Runs SCR /s with the data of INSTALLATION; checks it covers the screen and
# draws, ends on a key with status 0 and counted the run in options.xml.
fullscreen_run() {
    local scr=$1 options=$2 log=$3
    local before
    before=$(run_count "$options")
    "$WINE" "$scr" /s >"$log.out" 2>"$log.err" &
    local pid=$!
    wait_until 60 lit || { kill "$pid"; fail "$scr /s drew nothing on the screen"; return 1; }
    wait_until 60 fullscreen_window_there || { kill "$pid"; fail "no window covers the screen"; return 1; }
    wait_until 60 grep -q "OpenGL 2.0" "$log.out" || { kill "$pid"; fail "no OpenGL line on standard output"; return 1; }
    wait_until 60 fullscreen_focused || { kill "$pid"; fail "the full-screen window did not get the keyboard"; return 1; }
    xdotool key space
    wait_until 60 process_gone "$pid" || { kill "$pid"; fail "a key did not end the full-screen run"; return 1; }
    local status=0
    wait "$pid" || status=$?
    [ "$status" = 0 ] || { fail "the full-screen run ended with status $status"; return 1; }
    [ "$(run_count "$options")" = $((before + 1)) ] ||
        { fail "RunCount went from $before to $(run_count "$options"), not up by one"; return 1; }
}

test_fullscreen_draws_and_a_key_ends_it() {
    local inst=$W/fullscreen
    make_installation "$inst"
    reg_set 'HKLM\Software\Quillbrook\Flurrydale' Dir "$(winpath "$inst")"
    fullscreen_run "$SCR" "$inst/data/options.xml" "$W/fullscreen"
}

test_preview_in_a_host_window() {
    local inst=$W/preview report=$W/preview.report release=$W/preview.release
    make_installation "$inst"
    reg_set 'HKLM\Software\Quillbrook\Flurrydale' Dir "$(winpath "$inst")"
    "$WINE" "$HOST" "$(winpath "$report")" "$(winpath "$SCR")" "$(winpath "$release")" "$E2E_PATIENCE" \
        >"$W/host.out" 2>"$W/host.err" &
    local host=$!
    wait_until 60 report_has "$report" child || { kill "$host"; fail "the host window never reported"; return 1; }
    [ "$(report_value "$report" child)" = 1 ] || { kill "$host"; fail "no saver window appeared in the host"; return 1; }
    local size cw ch
    size="$(report_value "$report" width)x$(report_value "$report" height)"
    cw=$(report_value "$report" child_width)
    ch=$(report_value "$report" child_height)
    [ "${cw}x$ch" = "$size" ] || { kill "$host"; fail "the preview is ${cw}x$ch inside a host of $size"; return 1; }
    # Wine draws a child window's OpenGL off the screen, into an X window of
    # the child's size; its pixels are the preview's.
    wait_until 60 some_window_lit "$size" || { kill "$host"; fail "the preview drew nothing"; return 1; }
    touch "$release"
    wait_until 60 report_has "$report" ended || { kill "$host"; fail "the host never finished"; return 1; }
    [ "$(report_value "$report" ended)" = 1 ] || { fail "hiding the host did not end the preview"; return 1; }
    [ "$(report_value "$report" status)" = 0 ] || { fail "the preview ended with status $(report_value "$report" status)"; return 1; }
    [ "$(run_count "$inst/data/options.xml")" = 0 ] || { fail "a preview counted a run"; return 1; }
    wait "$host" || true
}

# The X window of the configuration dialog (by its title) and its size,
# as "ID WIDTHxHEIGHT"; nothing while it is not on the screen.
dialog_window() {
    local tree
    tree=$(xwininfo -root -tree)
    awk '/"Flurrydale Screen Saver": \("flurrydale.scr"/ { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) {
             split($i, s, "+"); print $1, s[1]; exit } }' <<<"$tree"
}
dialog_there() { [ -n "$(dialog_window)" ]; }
focused_window_is() { [ "$(( $(xdotool getwindowfocus 2>/dev/null || echo 0) ))" -eq "$(($1))" ]; }
dialog_sized() { [ "$(dialog_window | cut -d' ' -f2)" = "$DIALOG_SIZE" ]; }
# The dialog's size in pixels at the desktop scale of the session (96 dots
# per inch): 391 x 304 dialog units of 1.5 x 1.625 pixels.
DIALOG_SIZE=586x494

# Opens the dialog with TAIL in a fresh installation, checks its title and
# size, then presses KEY (one key or several) in it; the run must end with status 0. The scene
# list is rewritten while the dialog opens (its folders are scanned); once
# the preview has drawn, both files are dated back, so a later write shows.
configure_run() {
    local tail=$1 key=$2 inst=$3
    make_installation "$inst"
    reg_set 'HKLM\Software\Quillbrook\Flurrydale' Dir "$(winpath "$inst")"
    # shellcheck disable=SC2086
    FLURRYDALE_MESSAGEBOX=stderr "$WINE" "$SCR" $tail >"$inst.out" 2>"$inst.err" &
    local pid=$!
    wait_until 60 dialog_there || { kill "$pid"; fail "'$tail' opened no window titled \"Flurrydale Screen Saver\""; return 1; }
    # The window exists before it takes its size (at first the system's
    # dialog units give it another), so its size is waited for.
    local id size
    wait_until 60 dialog_sized || true
    read -r id size < <(dialog_window)
    [ "$size" = "$DIALOG_SIZE" ] || { kill "$pid"; fail "the dialog is $size, not $DIALOG_SIZE"; return 1; }
    # The preview over the scenes page draws: the dialog is not one colour.
    wait_until 60 dialog_has_picture "$id" || { kill "$pid"; fail "the dialog shows no picture"; return 1; }
    touch -d '2001-01-01' "$inst/data/options.xml" "$inst/data/defaultScenario.xml"
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id" >/dev/null 2>&1
    # Keys pressed before the dialog has the keyboard are lost: Wine puts
    # the X focus on the window once it has made the dialog its active
    # window, so the keys wait for that.
    wait_until 60 focused_window_is "$id" || { kill "$pid"; fail "the dialog did not get the keyboard"; return 1; }
    # shellcheck disable=SC2086
    xdotool key $key
    wait_until 60 process_gone "$pid" || { kill "$pid"; fail "$key did not end the dialog"; return 1; }
    local status=0
    wait "$pid" || status=$?
    [ "$status" = 0 ] || { fail "the dialog ended with status $status"; return 1; }
    ! grep -q 'caption=' "$inst.err" || { fail "the dialog showed a box: $(grep caption= "$inst.err")"; return 1; }
}
dialog_has_picture() {
    import -window "$1" "$W/dialog.png" 2>/dev/null &&
        awk -v d="$(identify -format '%[fx:standard_deviation]' "$W/dialog.png")" 'BEGIN { exit !(d > 0.05) }'
}
written_since_2001() { [ -f "$1" ] && [ "$(date -r "$1" +%Y)" -gt 2001 ]; }

# OK (Enter: the focus starts on OK) writes the settings and the scene list.
test_configure_ok_writes_both_files() {
    local inst=$W/configure-ok
    configure_run /c Return "$inst" || return 1
    local f
    for f in options.xml defaultScenario.xml; do
        written_since_2001 "$inst/data/$f" || { fail "OK did not write $f"; return 1; }
    done
    grep -q '<OPTIONS>' "$inst/data/options.xml" || { fail "options.xml holds no settings"; return 1; }
    grep -q '<SCENARIO>' "$inst/data/defaultScenario.xml" || { fail "defaultScenario.xml holds no scenes"; return 1; }
}

# Cancel writes nothing: Esc, with each command line that opens the
# dialog, and Tab (from OK to Cancel) then Enter.
test_configure_cancel_writes_nothing() {
    local tails=(/c /c:1234 "" /c) keys=(Escape Escape Escape "Tab Return") i
    for i in 0 1 2 3; do
        local inst=$W/configure-cancel$i
        configure_run "${tails[$i]}" "${keys[$i]}" "$inst" || return 1
        local f
        for f in options.xml defaultScenario.xml; do
            ! written_since_2001 "$inst/data/$f" ||
                { fail "'${tails[$i]}' and ${keys[$i]} wrote $f"; return 1; }
        done
    done
}

# What Display settings lists: the name "Flurrydale" (string 1), with an
# icon and the version of the build.
test_saver_file_names_itself() {
    "$WINE" "$BUILD/tests/windows/resource_probe.exe" "$(winpath "$SCR")" "$(winpath "$W/resources")" \
        >"$W/probe.out" 2>"$W/probe.err" || { fail "the saver file could not be read as a module"; return 1; }
    [ "$(report_value "$W/resources" name)" = Flurrydale ] ||
        { fail "string 1 is '$(report_value "$W/resources" name)'"; return 1; }
    [ "$(report_value "$W/resources" icon)" = 1 ] || { fail "the saver file has no icon"; return 1; }
    [ "$(report_value "$W/resources" version)" = "$VERSION" ] ||
        { fail "the version information says '$(report_value "$W/resources" version)', not $VERSION"; return 1; }
}

# NT-based systems change the screen saver password themselves: /a finds no
# provider entry and ends at once, with nothing shown.
test_password_change_ends_quietly() {
    FLURRYDALE_MESSAGEBOX=stderr "$WINE" "$SCR" /a >"$W/password.out" 2>"$W/password.err" ||
        { fail "/a ended with a failure"; return 1; }
    ! grep -q 'message box' "$W/password.err" || { fail "/a showed a box: $(cat "$W/password.err")"; return 1; }
}

test_installer_installs_runs_and_uninstalls() {
    local dir="$WINEPREFIX/drive_c/Program Files/Flurrydale"
    "$WINE" "$SETUP" /S >"$W/setup.out" 2>"$W/setup.err" || { fail "the silent installation failed"; return 1; }
    local f
    for f in Flurrydale.scr Uninstall.exe data/options.xml data/defaultScenario.xml data/shaders/ripple.fsh \
             data/_snowflakes/sf4.jpg data/FrozenLake/scene.xml doc/index.html; do
        [ -f "$dir/$f" ] || { fail "the installation lacks $f"; return 1; }
    done
    [ "$(reg_get 'HKLM\Software\Quillbrook\Flurrydale' Dir)" = 'C:\Program Files\Flurrydale' ] ||
        { fail "the registry's Dir is '$(reg_get 'HKLM\Software\Quillbrook\Flurrydale' Dir)'"; return 1; }
    [ "$(reg_get 'HKCU\Control Panel\Desktop' SCRNSAVE.EXE)" = 'C:\Program Files\Flurrydale\Flurrydale.scr' ] ||
        { fail "Flurrydale is not the user's screen saver"; return 1; }
    fullscreen_run 'C:\Program Files\Flurrydale\Flurrydale.scr' "$dir/data/options.xml" "$W/installed" || return 1
    # The uninstaller copies itself away and returns at once; the removal
    # follows.
    "$WINE" "$dir/Uninstall.exe" /S >"$W/uninstall.out" 2>"$W/uninstall.err" || { fail "the uninstaller failed"; return 1; }
    wait_until 60 test ! -e "$dir" || { fail "the uninstaller left $(cd "$dir" && find . | head -5 | tr '\n' ' ')"; return 1; }
    wait_until 60 test -z "$(reg_get 'HKLM\Software\Quillbrook\Flurrydale' Dir)" ||
        { fail "the uninstaller left the registry's Dir"; return 1; }
    [ -z "$(reg_get 'HKCU\Control Panel\Desktop' SCRNSAVE.EXE)" ] || { fail "the uninstaller left SCRNSAVE.EXE"; return 1; }
}
