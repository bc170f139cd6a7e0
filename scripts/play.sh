#!/usr/bin/env bash
# Builds the game and starts it: the window when there is a display, the terminal game when not.
# Installs only what building and running the game needs; the tests stay out of a first build.
set -euo pipefail
cd "$(dirname "$0")/.."
# Where no session gave a run-time folder (a root shell, ssh without logind, a container), the
# window's goes in build/, not in /tmp with a warning.
. scripts/qt_runtime.sh
options=()
[ -f build/CMakeCache.txt ] || options=(-DBUILD_TESTING=OFF)
scripts/build.sh build "${options[@]}"

if [ -x build/bin/brindlecove ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec build/bin/brindlecove "$@"
fi
if [ -x build/bin/brindlecove-tty ]; then
    echo "No display to open the window on: playing in the terminal." >&2
    exec build/bin/brindlecove-tty "$@"
fi
echo "No display to open the window on. Playing in the terminal: type one button name a line (cmdS, cmd5, cmdA2, cmdEnter, cmdNew...), Ctrl-D ends." >&2
exec build/bin/brindlecove-replay
