#!/usr/bin/env bash
# Builds the game's Debian package into build-package/ (or the folder given) and prints its path.
# Installs only what building the game and its package needs: no test tools.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
scripts/build.sh --deps package "$build" -DBUILD_TESTING=OFF -DBRINDLECOVE_BENCH=OFF

log=$build/cpack.log
echo "package: building the Debian package (log: $log)" >&2
rm -f "$build"/brindlecove_*.deb
if ! (cd "$build" && cpack -G DEB) >"$log" 2>&1; then
    echo "package: cpack failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
fi
ls "$build"/brindlecove_*.deb
