#!/usr/bin/env bash
# Builds the web page: the core compiled by Debian's emscripten, into one self-contained file,
# build-web/brindlecove.html (or FOLDER/brindlecove.html):
#   scripts/web.sh [FOLDER]
# Installs what is missing first (scripts/packages/web.txt). Logs go to the build folder; the
# terminal gets one line per step on stderr, and the end of the log when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
mkdir -p "$build"

scripts/deps.sh web "$build/apt.log"

# emscripten's tools run on Debian's node and python3, whatever else stands first on PATH.
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3
# Never -I/usr/include: glibc's headers would shadow emscripten's own.
unset CPATH CPLUS_INCLUDE_PATH C_INCLUDE_PATH

. scripts/steps.sh
step() { # WHAT LOG COMMAND...
    local what=$1 log=$2
    shift 2
    own_log_step "$log" web "$what (log: $log)" "$@"
}

step "configuring $build" "$build/configure.log" \
    emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DBRINDLECOVE_WERROR=ON \
    -DBRINDLECOVE_DEBIAN_FLAGS=OFF -DBUILD_TESTING=OFF -DPython3_EXECUTABLE="$EMSDK_PYTHON"
step "building $build" "$build/build.log" cmake --build "$build" --parallel "$(nproc)"
echo "web: $build/brindlecove.html ($(stat -c %s "$build/brindlecove.html") bytes)" >&2
