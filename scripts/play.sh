#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build

if [ -x build/bin/brindlecove ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec build/bin/brindlecove
fi
echo "No display to open the window on. Playing in the terminal: type one button name a line (cmdS, cmd5, cmdA2, cmdEnter, cmdNew...), Ctrl-D ends." >&2
exec build/bin/brindlecove-replay
