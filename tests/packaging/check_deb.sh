#!/usr/bin/env bash
# Builds the Debian package from the build tree, lists what it holds and what it depends on,
# and checks it with lintian.
# Usage: check_deb.sh BUILD_DIR APP_ID OUT_DIR [WEB_PAGE]
# With WEB_PAGE, the package must hold that page, byte for byte, beside the game.
set -euo pipefail
build=$1
id=$2
out=$3
page=${4:-}
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" || { cat "$out/cpack.log"; exit 1; }

fail() { echo "FAIL: $*" >&2; exit 1; }
# Said at once: a tool missing further down would fail with no word of why.
for need in dpkg-shlibdeps:dpkg-dev file:file lintian:lintian; do
    command -v "${need%%:*}" >/dev/null || fail "${need%%:*} is missing (install ${need#*:})"
done

debs=("$out"/brindlecove_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single brindlecove_*.deb"
deb=${debs[0]}
echo "== $(basename "$deb")"
dpkg-deb -f "$deb" Package Version Architecture Section Installed-Size Depends
echo "== contents"
dpkg-deb -c "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brindlecove ] || fail "package name is $(field Package)"
[ "$(field Version)" = 1.0.0 ] || fail "version is $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture is $(field Architecture)"
[ "$(field Section)" = games ] || fail "section is $(field Section)"

# The libraries come from what the game links, not from a hand-kept list; the font and Qt's
# Russian texts are named (packaging.fonts checks the fonts against what the windows ask for).
depends=$(field Depends)
names=$(sed -e 's/ *([^)]*)//g' -e 's/, */\n/g' <<<"$depends")
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-translations-l10n; do
    grep -Fqx "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
for path in usr/games/brindlecove usr/games/brindlecove-tty usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/256x256/apps/$id.png usr/share/icons/hicolor/scalable/apps/$id.svg \
            usr/share/man/man6/brindlecove.6.gz usr/share/man/ru/man6/brindlecove.6.gz \
            usr/share/doc/brindlecove/copyright; do
    grep -qx "$path" <<<"$files" || fail "the package lacks $path"
done
! grep -q replay <<<"$files" || fail "the package holds the replay driver"
if [ -n "$page" ]; then
    grep -qx usr/share/games/brindlecove/brindlecove.html <<<"$files" || fail "the package lacks the web page"
fi
! grep -q '^usr/share/lintian/overrides/' <<<"$files" || fail "the package overrides lintian"
dpkg-deb -c "$deb" | awk '$2 != "root/root" {exit 1}' || fail "a file in the package is not owned by root"

# The binary is stripped: lintian and the package size both care.
dpkg-deb -x "$deb" "$out/root"
[ -z "$page" ] || cmp -s "$page" "$out/root/usr/share/games/brindlecove/brindlecove.html" || fail "the packaged web page is not the one built"
# Built with the flags dpkg-buildflags gives: lintian no longer looks for the stack protector.
for game in "$out"/root/usr/games/*; do
    file -b "$game" | grep -q ", stripped" || fail "$game is not stripped"
    symbols=$(readelf --dyn-syms -W "$game")
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$game has no stack protector"
    grep -q 'BIND_NOW' <<<"$(readelf -d -W "$game")" || fail "$game's relocations are not bound at start"
done
# The terminal front end may have no call the compiler needs to fortify; the game has several.
grep -qE '__[a-z]+_chk\b' <<<"$(readelf --dyn-syms -W "$out/root/usr/games/brindlecove")" \
    || fail "the game has no fortified calls"

echo "== lintian -I --pedantic"
# lintian's scratch files go beside the package, not into /tmp, where it would leave some.
mkdir -p "$out/tmp"
report=$(TMPDIR=$out/tmp lintian -I --pedantic --show-overrides --tag-display-limit 0 "$deb" 2>&1) || true
echo "${report:-(nothing to report)}"
! grep -Eq "^[EW]: " <<<"$report" || fail "lintian reports errors or warnings"
# lintian takes a program with no call to fortify for one built without fortify: the terminal
# game may be such a program (the game's own fortified calls are checked above).
hardening=$(grep -E "^.: [^ ]+: hardening-" <<<"$report" |
    grep -vF "hardening-no-fortify-functions [usr/games/brindlecove-tty]" || true)
[ -z "$hardening" ] || fail "lintian finds the game built without hardening"
! grep -Eq "^O: " <<<"$report" || fail "lintian used an override"
echo "OK: package built, lintian clean"
