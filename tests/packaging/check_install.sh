#!/usr/bin/env bash
# Installs the build into a staging folder and checks that exactly the game's files land where a
# desktop looks for them, and that the menu entry and the AppStream data pass their validators.
# Usage: check_install.sh BUILD_DIR APP_ID [WEB_PAGE]
# With WEB_PAGE (the build was given one), the web page lands beside the game too.
set -euo pipefail
build=$1
id=$2
page=${3:-}
stage=$build/packaging-test/stage
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
# Said at once: a tool missing further down would fail with no word of why.
for need in file:file man:man-db desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
    command -v "${need%%:*}" >/dev/null || fail "${need%%:*} is missing (install ${need#*:})"
done

expected=(
    usr/games/brindlecove
    usr/games/brindlecove-tty
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/man/man6/brindlecove.6.gz
    usr/share/man/ru/man6/brindlecove.6.gz
    usr/share/man/man6/brindlecove-tty.6.gz
    usr/share/man/ru/man6/brindlecove-tty.6.gz
    usr/share/doc/brindlecove/changelog.gz
    usr/share/doc/brindlecove/copyright
)
[ -z "$page" ] || expected+=(usr/share/games/brindlecove/brindlecove.html)
for size in 16 32 48 64 128 256; do
    expected+=(usr/share/icons/hicolor/${size}x$size/apps/$id.png)
done

# Every expected file and nothing else: a stray file (the replay driver, a test, a library
# installed by a dependency) would end up in the package.
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | sort) \
    || fail "the installed files differ from the expected list (< missing, > unexpected)"
for program in brindlecove brindlecove-tty; do
    [ -x "$stage/usr/games/$program" ] || fail "usr/games/$program is not executable"
    [ "$(readlink "$stage/usr/share/man/man6/brindlecove-tty.6.gz")" = brindlecove.6.gz ] \
        || fail "man brindlecove-tty does not lead to the game's manual page"
done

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
grep -qx "Exec=brindlecove --continue" "$desktop" || fail "the menu entry offers no way to go on with the kept game"
grep -q "<id>$id</id>" "$stage/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$stage/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo does not launch $id.desktop"

# Both manual pages render without a warning, name the window's buttons by their captions and
# list the options.
for page in usr/share/man/man6/brindlecove.6.gz usr/share/man/ru/man6/brindlecove.6.gz; do
    warnings=$({ LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$stage/$page" >/dev/null; } 2>&1)
    [ -z "$warnings" ] || fail "$page: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$stage/$page" 2>/dev/null)
    for word in «север» «юг» «восток» «запад» «ввод» «очистить» «заново» «помощь» «автор» «выход» \
                -h --help -v --version; do
        grep -Fq -- "$word" <<<"$text" || fail "$page does not mention $word"
    done
done

# The validators print warnings but still succeed, so any output at all counts as a failure.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net --strict "$stage/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net --strict "$stage/usr"
echo "OK: ${#expected[@]} files installed, validators clean"
