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
sh "$check" "$tmp/src" >"$tmp/out" 2>&1 || fail "a tree of downward includes was refused"

# Each wrong include is named; the allowed ones stay unnamed.
put render/texture.cpp '#include "render/sprite.h"

  #  include "scene/scene.h"'
put config_ui/page.cpp '#include "shell/web_links.h"'
put settings/options.cpp '#include "catalogue/scenario.h"'
put scene/flake.cpp '#include <X11/Xlib.h>'
put newfolder/thing.cpp '#include "platform/window.h"'
if sh "$check" "$tmp/src" >"$tmp/out" 2>&1; then fail "wrong includes were let through"; fi
for expected in \
    'render/texture.cpp:3:.*scene/scene.h.*render may not include scene' \
    'config_ui/page.cpp:1:.*config_ui may not include shell' \
    'settings/options.cpp:1:.*settings may not include catalogue' \
    'scene/flake.cpp:1:.*window-system headers' \
    'newfolder/thing.cpp: the folder newfolder has no row'; do
    grep -q "$expected" "$tmp/out" || fail "not reported: $expected"
done
[ "$(grep -c 'may not include\|window-system\|has no row' "$tmp/out")" -eq 5 ] || fail "more than the five wrong includes reported"
echo "PASS"
