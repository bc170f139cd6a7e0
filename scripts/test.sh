#!/usr/bin/env bash
# Builds everything and runs every test: once as built, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. A compiler warning fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
. scripts/qt_runtime.sh

# The web page first: its tests run in build/ beside the others, in a real browser.
scripts/deps.sh test build/apt.log
scripts/web.sh build-web
# axe-core, pinned: a new rule in a new version would fail the page out of the blue. The
# integrity is the npm registry's own for that release.
axe_version=4.10.2
axe_integrity=sha512-RE3mdQ7P3FRSe7eqCWoeQ/Z9QXrtniSjp1wUjt5nRC3WIpz5rSCve6o3fsZ2aCpJtrZjSZgjwXAoTO5k4tEI0w==
axe=build-web/axe-core-$axe_version/axe.min.js
if [ ! -s "$axe" ]; then
    . scripts/steps.sh
    own_log_step build-web/axe.log test "fetching axe-core $axe_version (log: build-web/axe.log)" \
        /usr/bin/python3 scripts/fetch_axe.py "$axe_version" "$axe_integrity" build-web
fi

scripts/build.sh --deps test build -DBUILD_TESTING=ON -DBRINDLECOVE_WERROR=ON \
    -DBRINDLECOVE_WEB_PAGE="$PWD/build-web/brindlecove.html" -DBRINDLECOVE_AXE="$PWD/$axe"
(cd build && ctest --output-on-failure --parallel "$jobs")

# The window and its tests too, the short soak among them, with leak checking on.
scripts/build.sh --deps test build-asan -DBUILD_TESTING=ON -DBRINDLECOVE_WERROR=ON \
    -DBRINDLECOVE_SANITIZE=ON -DBRINDLECOVE_UI=ON
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The package checks say nothing about memory: they ran in build/ already.
(cd build-asan && ctest --output-on-failure --parallel "$jobs" --label-exclude packaging)
