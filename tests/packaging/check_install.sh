#!/usr/bin/env bash
# Installs the build into a staging folder and checks that exactly the game's files land where a
# desktop looks for them, and that the menu entry and the AppStream data pass their validators.
# Usage: check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
stage=$build/packaging-test/stage
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

expected=(
    usr/bin/brindlecove
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/man/man6/brindlecove.6.gz
    usr/share/doc/brindlecove/changelog.gz
    usr/share/doc/brindlecove/copyright
    usr/share/lintian/overrides/brindlecove
)
for size in 16 32 48 64 128 256; do
    expected+=(usr/share/icons/hicolor/${size}x$size/apps/$id.png)
done

# Every expected file and nothing else: a stray file (the replay driver, a test, a library
# installed by a dependency) would end up in the package.
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | sort) \
    || fail "the installed files differ from the expected list (< missing, > unexpected)"
[ -x "$stage/usr/bin/brindlecove" ] || fail "usr/bin/brindlecove is not executable"
[ ! -e "$stage/usr/bin/brindlecove-replay" ] || fail "the replay driver is installed"

# Each PNG has the size its folder names.
for size in 16 32 48 64 128 256; do
    png=$stage/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done

# The names that tie the pieces together: the menu entry starts the installed binary and shows
# the installed icon, and the metainfo launches this menu entry.
desktop=$stage/usr/share/applications/$id.desktop
grep -qx "Exec=brindlecove" "$desktop" || fail "the menu entry does not run brindlecove"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not show the $id icon"
grep -q "<id>$id</id>" "$stage/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$stage/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo does not launch $id.desktop"

# The validators print warnings but still succeed, so any output at all counts as a failure.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net --strict "$stage/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net --strict "$stage/usr"
echo "OK: ${#expected[@]} files installed, validators clean"
