#!/usr/bin/env bash
# The long soak: random play through the real window, then one game played to the
# move counter's limit and the window's memory there.
#   scripts/soak.sh [steps] [seed]     (or BRINDLECOVE_SOAK_STEPS, BRINDLECOVE_SOAK_SEED)
set -euo pipefail
cd "$(dirname "$0")/.."
export BRINDLECOVE_SOAK_STEPS=${1:-${BRINDLECOVE_SOAK_STEPS:-200000}}
export BRINDLECOVE_SOAK_SEED=${2:-${BRINDLECOVE_SOAK_SEED:-$(date +%s)}}
export QT_QPA_PLATFORM=offscreen
. scripts/qt_runtime.sh

scripts/build.sh --deps test build -DBUILD_TESTING=ON -DBRINDLECOVE_UI=ON
echo "soak: $BRINDLECOVE_SOAK_STEPS steps, seed $BRINDLECOVE_SOAK_SEED"
# Each part in a process of its own, so that each peak memory figure is its own.
status=0
for part in randomPlay playedToTheMoveLimit memoryAtTheMoveLimit; do
    build/bin/window-soak "$part" 2>&1 | grep -v 'does not support raise' || status=1
done
exit $status
