#!/usr/bin/env bash
# Renders the main window (at the start and after a won game) and both dialogs
# to PNG files in the folder given, docs/screenshots by default.
# Builds first, so that the pictures show the code as it stands; QT_SCALE_FACTOR=2
# renders them at twice the size.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/qt_runtime.sh
out=${1:-docs/screenshots}

scripts/build.sh build
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen build/bin/brindlecove-screenshots "$out"
