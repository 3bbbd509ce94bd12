#!/bin/sh
# The layer check fails on an include that goes up or sideways, names the
# file, line and include, and passes a tree whose includes only go down.
# Usage: check_layers_test.sh <scripts/check-layers>
check=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; echo "--- output:"; cat "$tmp/out"; exit 1; }

put() { mkdir -p "$(dirname "$tmp/src/$1")"; printf '%s\n' "$2" >"$tmp/src/$1"; }

# Includes that go down, to the own folder, and from main: allowed.
put render/sprite.h '#pragma once'
put scene/scene.cpp '#include "scene/scene.h"
#include "render/sprite.h"
#include <GL/gl.h>'
put scene/scene.h '#pragma once'
put shell/app.cpp '#include "config_ui/configure.h"'
put config_ui/configure.h '#include "platform/window.h"'
put platform/window.h '#include <X11/Xlib.h>'
put main.cpp '#include "shell/app.h"'
put dialog_fltk/frame.cpp '#include "config_ui/dialog.h"
#include <FL/Fl.H>'
put platform/fltk_handles.cpp '#include <FL/x.H>'
put platform/message_box_fltk.cpp '#include <FL/Fl_Window.H>'
sh "$check" "$tmp/src" >"$tmp/out" 2>&1 || fail "a tree of downward includes was refused"

# Each wrong include is named; the allowed ones stay unnamed.
put render/texture.cpp '#include "render/sprite.h"

  #  include "scene/scene.h"'
put config_ui/page.cpp '#include "shell/web_links.h"'
put settings/options.cpp '#include "catalogue/scenario.h"'
put scene/flake.cpp '#include <X11/Xlib.h>'
put newfolder/thing.cpp '#include "platform/window.h"'
put config_ui/dialog.cpp '#include "config_ui/dialog.h"
#include <FL/Fl.H>'
put platform/window.cpp '#include <FL/Fl.H>'
put dialog_fltk/up.cpp '#include "shell/app.h"'
if sh "$check" "$tmp/src" >"$tmp/out" 2>&1; then fail "wrong includes were let through"; fi
for expected in \
    'render/texture.cpp:3:.*scene/scene.h.*render may not include scene' \
    'config_ui/page.cpp:1:.*config_ui may not include shell' \
    'settings/options.cpp:1:.*settings may not include catalogue' \
    'scene/flake.cpp:1:.*window-system headers' \
    'newfolder/thing.cpp: the folder newfolder has no row' \
    'config_ui/dialog.cpp:2:.*toolkit headers' \
    'platform/window.cpp:1:.*toolkit headers' \
    'dialog_fltk/up.cpp:1:.*dialog_fltk may not include shell'; do
    grep -q "$expected" "$tmp/out" || fail "not reported: $expected"
done
[ "$(grep -c 'may not include\|window-system\|toolkit headers\|has no row' "$tmp/out")" -eq 8 ] ||
    fail "more than the eight wrong includes reported"
echo "PASS"
