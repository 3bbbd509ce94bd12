#!/bin/sh
# check_package.sh DIST_DIR VERSION STAGING_DIR
# Unpacks the Debian package that scripts/package left in DIST_DIR into a
# scratch root (dpkg -x) and checks it: what it installs, that the hive is a
# conffile, that the README's links hold after packaging, and that the
# installed program, run as /usr/bin/flurrydale, finds its scenes through
# the installed hive without a single message box. For that run the scratch
# root is laid over /usr and /etc in a private mount namespace
# (run_packaged.sh), so the machine itself is left untouched.
set -u
dist=$1
version=$2
staging=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$staging"
mkdir -p "$staging"
. "$here/checks.sh"

deb=$(ls -t "$dist"/flurrydale_"$version"*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
    echo "SKIP: no package of version $version in $dist: scripts/package makes it"
    exit 77
fi
echo "package: $deb"
root="$staging/root"
check "dpkg -x unpacks it" dpkg -x "$deb" "$root"
check "dpkg-deb -e gives its control files" dpkg-deb -e "$deb" "$staging/control"

check "program" test -x "$root/usr/bin/flurrydale" -a -f "$root/usr/bin/flurrydale"
check "xscreensaver hack links to the program" \
    link_leads_to "$root/usr/libexec/xscreensaver/flurrydale" "$root/usr/bin/flurrydale"
check "xscreensaver settings" xmllint --noout "$root/usr/share/xscreensaver/config/flurrydale.xml"
check "man page" test -s "$root/usr/share/man/man6/flurrydale.6.gz"
check "desktop entry" grep -qx 'Exec=flurrydale /c' "$root/usr/share/applications/flurrydale.desktop"
check "copyright names the MIT (Expat) licence" grep -qx 'License: Expat' "$root/usr/share/doc/flurrydale/copyright"
for page in index.html making-scenes.html; do
    check "$page links resolve" links_resolve "$root/usr/share/doc/flurrydale/$page"
done
check "README's links resolve" markdown_links_resolve "$root/usr/share/doc/flurrydale/README.md"
check "hive names the installed data" hive_names "$root/etc/flurrydale/registry.ini" /usr/share/flurrydale
check "hive is a conffile" grep -qx /etc/flurrydale/registry.ini "$staging/control/conffiles"

# The run, in a mount namespace of its own: as root, or else as root of a
# user namespace of its own.
ns=""
for try in "unshare -m" "unshare -m -r"; do
    if $try sh -c "mount -t tmpfs none '$staging'" >/dev/null 2>&1; then ns=$try; break; fi
done
if [ -z "$ns" ]; then
    echo "SKIP (the run only): no private mount namespace can be made here"
    echo "package: $passed passed, $failed failed"
    [ "$failed" -eq 0 ] || exit 1
    exit 77
fi
mkdir -p "$staging/run"
check "the installed program runs on the installed hive without a box" \
    $ns sh "$here/run_packaged.sh" "$root" "$staging/run"

echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
