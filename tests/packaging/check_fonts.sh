#!/usr/bin/env bash
# Every font the windows ask for comes from a package the game's package depends on: asks
# fontconfig for the file each face resolves to, and dpkg for the package that owns that file.
# Usage: check_fonts.sh WINDOW_FONTS_PROGRAM FOLDER_WITH_THE_DEB
set -euo pipefail
program=$1
folder=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

debs=("$folder"/brindlecove_*.deb)
[ -f "${debs[0]}" ] || fail "no brindlecove_*.deb in $folder"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends | sed -e 's/ *([^)]*)//g' -e 's/ *|[^,]*//g' -e 's/, */\n/g')
# Qt wants a runtime folder of its own; keep it beside the package rather than in /tmp.
export XDG_RUNTIME_DIR=$folder/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
patterns=$(QT_QPA_PLATFORM=offscreen "$program" 2> >(grep -v 'does not support raise' >&2))
[ -n "$patterns" ] || fail "$program printed no fonts"

status=0
while IFS= read -r pattern; do
    # Qt takes the first family of the list that is installed; so does fontconfig.
    file=$(fc-match -f '%{file}' "$pattern")
    face=$(fc-match -f '%{family[0]} %{style[0]}' "$pattern")
    owner=$(dpkg -S "$file" 2>/dev/null | cut -d: -f1) || owner=""
    echo "$pattern -> $face, $file, ${owner:-no package}"
    wanted=${pattern%%,*}
    wanted=${wanted%%:*}
    installed=$(fc-list "$wanted" family)
    if [ -z "$owner" ]; then
        echo "FAIL: no Debian package owns $file" >&2; status=1
    elif ! grep -Fqx "$owner" <<<"$depends"; then
        echo "FAIL: the package does not depend on $owner, which provides $face" >&2; status=1
    fi
    [ -n "$installed" ] || echo "note: $wanted is not installed here; the windows use $face"
done <<<"$patterns"
[ $status -eq 0 ] && echo "OK: every face the windows ask for comes from a dependency"
exit $status
