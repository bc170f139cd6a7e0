#!/bin/sh
# Renders the game's three windows under Xvfb to XWD files, the same way wherever it runs: on
# the installed game inside the fresh system's root, and on the build tree's game.
#   render.sh GAME OUT_DIR AUTHOR_X AUTHOR_Y HELP_X HELP_Y
# The coordinates are the centres of «автор» and «помощь» in the main window. Needs xvfb-run,
# xdotool and xwd. xwd reads the screen, so each window is moved clear of the others first.
set -eu
if [ "${1:-}" != --inside ]; then
    mkdir -p "$2"
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --inside "$@"
fi
shift
game=$1 out=$2 author_x=$3 author_y=$4 help_x=$5 help_y=$6
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# A window of the game by its caption, once it is on the screen; then its picture.
window() { timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1; }
take() {
    sleep 1
    xwd -silent -id "$1" -out "$out/$2.xwd"
}

"$game" >"$out/game.log" 2>&1 &
pid=$!
main=$(window " Brindlecove \\[Text Quest\\]")
[ -n "$main" ] || { echo "render: the main window never showed" >&2; cat "$out/game.log" >&2; exit 1; }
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
