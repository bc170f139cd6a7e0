#!/usr/bin/python3
"""The web page's figures, in headless chromium: its size and gzipped size, its time to ready,
a press's time to the screen at the opening and at a story of some 5 MB, and a game of 32,767
presses played back from local storage; then a screenshot of each layout.

    bench/web/bench.py [PAGE] [SCREENSHOT_FOLDER]

PAGE defaults to build-web/brindlecove.html; the screenshots go beside it unless told.
"""
import gzip
import json
import os
import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
if len(sys.argv) > 1:
    os.environ["BRINDLECOVE_PAGE"] = sys.argv[1]
import browser  # noqa: E402

SHOTS = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else browser.PAGE.parent)

# Time from a click to the end of the frame that shows its outcome: the press, the drawing, and
# the browser's layout and paint of the next frame.
PRESS_TO_SCREEN = """
const done = arguments[arguments.length - 1];
const button = document.getElementById(arguments[0]);
const start = performance.now();
button.click();
requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
"""
READY = "return performance.getEntriesByName('brindlecove-ready')[0].startTime"
STORY_BYTES = """return new TextEncoder().encode([...document.querySelectorAll('#txtQuest p')]
    .map((p) => p.textContent).join('\\r\\n')).length"""


def press_times(page, presses, rounds):
    times = []
    for _ in range(rounds):
        for press in presses:
            times.append(page.driver.execute_async_script(PRESS_TO_SCREEN, press))
    return statistics.median(times), max(times)


def store(page, presses):
    version = page.script("return Module.page().version")
    page.script("localStorage.setItem('brindlecove.game', arguments[0])",
                json.dumps({"version": version, "presses": "\n".join(presses)}))


def main():
    html = browser.PAGE.read_bytes()
    print(f"page: {len(html)} bytes, {len(gzip.compress(html, 9))} gzipped (gzip -9)")
    with browser.Browser() as page:
        readies = []
        for _ in range(10):
            page.reload()
            readies.append(page.script(READY))
        print(f"time to ready (navigation start to the first story shown): median "
              f"{statistics.median(readies):.0f} ms, slowest {max(readies):.0f} ms of 10")
        median, worst = press_times(page, ["cmdS", "cmdN"], 25)
        print(f"a move at the opening, click to screen: median {median:.1f} ms, slowest {worst:.1f}")

        # Out and back until the story holds some 5 MB: each move adds one room's paragraph.
        store(page, ["cmdS" if i % 2 == 0 else "cmdN" for i in range(24000)])
        page.reload()
        print(f"story: {page.script(STORY_BYTES) / 1e6:.1f} MB, played back in "
              f"{page.script(READY):.0f} ms to ready")
        median, worst = press_times(page, ["cmdS", "cmdN"], 25)
        print(f"a move at that story, click to screen: median {median:.1f} ms, slowest {worst:.1f}")

        whole = ["cmdS" if i % 2 == 0 else "cmdN" for i in range(32767)]
        store(page, whole)
        times = []
        for _ in range(3):
            page.reload()
            times.append(page.script(READY))
        core = page.script("""const g = new Module.Game(); const t = performance.now();
            const n = g.replay(arguments[0]); const ms = performance.now() - t; g.delete();
            return [n, ms]""", "\n".join(whole))
        print(f"32,767 presses kept: back to ready in median {statistics.median(times):.0f} ms "
              f"(the core's one replay call alone: {core[1]:.0f} ms for {core[0]} presses)")
        page.script("localStorage.clear()")

    shots = [("web-exact.png", 1024, 640, []), ("web-exact-dialogs.png", 1024, 640,
                                                  ["cmdS", "cmdW", "cmdAutor", "cmdHelp"]),
             ("web-large.png", 900, 1100, ["layoutToggle", "cmdS", "cmdW"]),
             ("web-narrow.png", 360, 1500, ["cmdS", "cmdW", "cmd5"])]
    for name, width, height, presses in shots:
        with browser.Browser(width=width, height=height) as page:
            for press in presses:
                page.click(press)
            page.driver.save_screenshot(str(SHOTS / name))
            print(f"screenshot: {SHOTS / name}")


if __name__ == "__main__":
    main()
