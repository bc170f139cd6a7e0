#!/usr/bin/python3
"""Not a test: what joining the accessibility bus at start costs the game.

Times the window benchmark's first-frame program ("brindlecove-first-frame
game", which ends once the game's first frame is painted) on a desktop of its
own with the accessibility bus running but no screen reader, alternately
without and with QT_LINUX_ACCESSIBILITY_ALWAYS_ON, which the game sets for
itself at start.

    /usr/bin/python3 tests/a11y/start_cost.py build/bin/brindlecove-first-frame [runs]
"""

import os
import statistics
import subprocess
import sys
import time

from accessible_desktop import AccessibleDesktop


def main():
    program = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    times = {"without": [], "with": []}
    with AccessibleDesktop():
        for _ in range(runs):
            for mode in times:
                env = dict(os.environ)
                if mode == "with":
                    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
                started = time.perf_counter()
                subprocess.run([program, "game"], env=env, check=True, stderr=subprocess.DEVNULL)
                times[mode].append((time.perf_counter() - started) * 1000)
    for mode, ms in times.items():
        print(f"{mode:7} the accessibility bus: median {statistics.median(ms):.1f} ms, "
              f"mean {statistics.mean(ms):.1f} ms, min {min(ms):.1f}, max {max(ms):.1f} "
              f"({runs} runs)")


if __name__ == "__main__":
    main()
