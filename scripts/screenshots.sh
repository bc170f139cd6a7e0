#!/usr/bin/env bash
# Renders the main window (at the start and after a won game) and both dialogs
# to PNG files in the folder given, docs/screenshots by default.
# Builds first if needed; QT_SCALE_FACTOR=2 renders them at twice the size.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}

if [ ! -x build/bin/brindlecove-screenshots ]; then
    scripts/build.sh build
fi
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen build/bin/brindlecove-screenshots "$out"
