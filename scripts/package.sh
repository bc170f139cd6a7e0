#!/usr/bin/env bash
# Builds the game's Debian package into build-package/ (or the folder given) and prints its path.
# Installs only what building the game and its package needs: no test tools.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
# The web page first: the package installs it beside the game.
scripts/web.sh build-web
scripts/build.sh --deps package "$build" -DBUILD_TESTING=OFF -DBRINDLECOVE_BENCH=OFF \
    -DBRINDLECOVE_WEB_PAGE="$PWD/build-web/brindlecove.html"

. scripts/steps.sh
log=$build/cpack.log
rm -f "$build"/brindlecove_*.deb
own_log_step "$log" package "building the Debian package (log: $log)" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build"
ls "$build"/brindlecove_*.deb
