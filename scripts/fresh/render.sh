#!/bin/sh
# Renders the game's three windows under Xvfb to XWD files, the same way wherever it runs: on
# the installed game inside the fresh system's root, and on the build tree's game.
#   render.sh GAME OUT_DIR AUTHOR_X AUTHOR_Y HELP_X HELP_Y
# The coordinates are the centres of «автор» and «помощь» in the main window. Needs
# Xvfb, xdotool and xwd. xwd reads the screen, so each window is moved clear of the others
# first.
set -eu
game=$1 out=$2 author_x=$3 author_y=$4 help_x=$5 help_y=$6
mkdir -p "$out"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# The X server picks its own display, the first whose sockets it can all hold, and tells
# us which. Its abstract socket is shared with the host and any root on the same network,
# so a display in use there is passed over; lock files in our own /tmp could not tell.
ready="$XDG_RUNTIME_DIR/display"
mkfifo "$ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -auth /dev/null \
    3>"$ready" >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
read -r number <"$ready" || true
[ -n "$number" ] || { echo "render: the X server did not start" >&2; cat "$out/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"

# A window of the game by its caption, once it is on the screen; then its picture.
window() {
    w=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    [ -n "$w" ] || { echo "render: the window \"$1\" never showed" >&2; cat "$out/game.log" >&2; exit 1; }
    echo "$w"
}
# Found, a window is mapped but maybe not yet drawn: one not drawn yet shows the black screen
# beneath it, one being drawn changes between two pictures. So its picture is taken until two
# in a row agree and are not all black (at most a few hundred tries, a few seconds).
take() {
    local shot="$out/$2.xwd" next="$out/$2.next.xwd" tries=0
    xwd -silent -id "$1" -out "$shot"
    while :; do
        xwd -silent -id "$1" -out "$next"
        if cmp -s "$shot" "$next" && [ "$(tr -d '\000' <"$shot" | wc -c)" -gt 4096 ]; then break; fi
        tries=$((tries + 1))
        [ "$tries" -lt 500 ] || { echo "render: window $2 was never drawn" >&2; exit 1; }
        mv "$next" "$shot"
    done
    rm -f "$next"
}

"$game" >"$out/game.log" 2>&1 &
pid=$!
main=$(window " Brindlecove \\[Text Quest\\]")
xdotool windowmove "$main" 0 0
take "$main" main
xdotool mousemove --window "$main" "$author_x" "$author_y" click 1
about=$(window About)
xdotool windowmove "$about" 600 0
take "$about" about
xdotool mousemove --window "$main" "$help_x" "$help_y" click 1
help=$(window Help)
xdotool windowmove "$help" 600 440
take "$help" help
kill "$pid"
wait "$pid" || true
rm -rf "$XDG_RUNTIME_DIR"
