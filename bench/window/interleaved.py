#!/usr/bin/python3
"""Whole-process times of several commands, run by turns: each round runs every command once, in
an order shuffled anew each round, so that a machine whose load drifts during the run weighs on
all of them alike (a run of one command after another would charge the drift to whichever came
last). Ten rounds warm up first; then the median of each, in milliseconds.

    bench/window/interleaved.py ROUNDS COMMAND...

Each COMMAND is one argument, split at blanks, for example with a display of one's own:

    DISPLAY=:31 QT_QPA_PLATFORM=xcb bench/window/interleaved.py 300 \\
        "build-release/bin/brindlecove-first-frame bare" \\
        "build-release/bin/brindlecove-first-frame plain" \\
        "build-release/bin/brindlecove-first-frame game"
"""
import random
import statistics
import subprocess
import sys
import time

WARM_UP_ROUNDS = 10


def main():
    if len(sys.argv) < 3 or not sys.argv[1].isdigit():
        sys.exit(__doc__)
    rounds = int(sys.argv[1])
    commands = [command.split() for command in sys.argv[2:]]
    seconds = [[] for _ in commands]
    for _ in range(WARM_UP_ROUNDS):
        for command in commands:
            subprocess.run(command, check=True)
    for _ in range(rounds):
        order = list(range(len(commands)))
        random.shuffle(order)
        for i in order:
            start = time.perf_counter()
            subprocess.run(commands[i], check=True)
            seconds[i].append(time.perf_counter() - start)
    for command, times in zip(commands, seconds):
        print("%8.2f ms  %s" % (statistics.median(times) * 1000, " ".join(command)))


if __name__ == "__main__":
    main()
