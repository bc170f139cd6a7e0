#!/usr/bin/python3
"""The web page's figures, in headless chromium: its size and gzipped size, its time to ready,
a press's time to the screen at the opening, at a story of some 5 MB and at the move limit, a
game of 32,767 presses played back from local storage, and the renderer's memory for it; then
a screenshot of each layout. Beside each figure, the window's, where bench/window measures one.

    bench/page/bench.py [PAGE] [SCREENSHOT_FOLDER] [WINDOW_BENCH]

PAGE defaults to build-web/brindlecove.html; the screenshots go beside it unless told;
WINDOW_BENCH to build-release/bin/window-bench (scripts/bench.sh builds it), left out if absent.
With BRINDLECOVE_ENGINE=webkit, in WebKit: the time to ready against an empty page's and a press
at the move limit and at the opening alone (its driver has none of chromium's tools for the
rest). A press's figures give its time to the screen and, of that, the work alone. With
BRINDLECOVE_PAGE_BEFORE=OTHER_PAGE, that page too (an older build, say), timed to ready in the
same interleaved rounds and pressed at the move limit in turns with PAGE in the same browser, so
that a change is measured against the page before it under the same load.
"""
import tempfile
import gzip
import json
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "page"))
if len(sys.argv) > 1:
    os.environ["BRINDLECOVE_PAGE"] = sys.argv[1]
import browser  # noqa: E402

BEFORE = os.environ.get("BRINDLECOVE_PAGE_BEFORE")
BEFORE = pathlib.Path(BEFORE).resolve() if BEFORE else None
SHOTS = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else browser.PAGE.parent)
WINDOW_BENCH = pathlib.Path(sys.argv[3] if len(sys.argv) > 3 else "build-release/bin/window-bench")
LIMIT = 32767  # the move counter's last value
PAGE_BYTES_AIM = 120_000

# Time from a click to the end of the frame that shows its outcome: the press, the drawing, and
# the browser's layout and paint of the next frame; and of that, the work alone: the press's own
# and the frame's, without the wait for the frame to begin.
PRESS_TO_SCREEN = """
const done = arguments[arguments.length - 1];
const button = document.getElementById(arguments[0]);
const start = performance.now();
button.click();
const pressed = performance.now() - start;
requestAnimationFrame(() => {
    const frame = performance.now();
    setTimeout(() => done([performance.now() - start, pressed + performance.now() - frame]), 0);
});
"""
# Two frames: a page just ready may still be finishing its start (the focus, the first drawing),
# which is no press's cost.
SETTLED = """
const done = arguments[arguments.length - 1];
requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 0)));
"""
READY = "return performance.getEntriesByName('brindlecove-ready')[0].startTime"
# The story's text as the core tells it, read from a second game so that the page's own is
# left as it is: its UTF-8 and its UTF-16 size, paragraphs CR LF apart.
STORY_SIZE = """const g = new Module.Game(); g.replay(arguments[0]); const text = g.story().join('\\r\\n');
g.delete(); return [new TextEncoder().encode(text).length, 2 * text.length]"""
# Marks the end of the first frame drawn after the page is ready: the story laid out and shown.
MARK_SHOWN = """new MutationObserver((changes, observer) => {
    if (document.documentElement.dataset.ready !== 'true') return;
    observer.disconnect();
    requestAnimationFrame(() => setTimeout(() => performance.mark('bench-shown'), 0));
}).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-ready']});"""
SHOWN = "return (performance.getEntriesByName('bench-shown')[0] || {}).startTime"


READY_AIM = 1.5  # times an empty page's, in the same browser
FRAME_MS = 1000 / 60


def empty_page(reads_storage):
    """An empty page, ready when its one line is parsed: the floor for any page in that
    browser; or the same page reading its local storage once first, the floor for any page
    that must know what it keeps before it shows anything."""
    read = "localStorage.getItem('brindlecove.game');" if reads_storage else ""
    return ("<!doctype html><html lang=\"ru\"><head><meta charset=\"utf-8\"><title>-</title>"
            f"</head><body><p>Brindlecove</p><script>{read}performance.mark('brindlecove-ready');"
            "document.documentElement.dataset.ready = 'true';</script></body></html>")


def readies(page, count=10):
    times = []
    for _ in range(count):
        page.reload()
        times.append(page.script(READY))
    return times


def ready_against_empty(page):
    """The page's time to ready and the two empty pages', interleaved in the same browser."""
    folder = tempfile.mkdtemp(prefix="brindlecove-bench-")
    try:
        urls = [browser.PAGE.as_uri()]
        for name, reads_storage in [("empty.html", False), ("storage.html", True)]:
            path = pathlib.Path(folder, name)
            path.write_text(empty_page(reads_storage), encoding="utf-8")
            urls.append(path.as_uri())
        if BEFORE:
            urls.append(BEFORE.as_uri())
        times = {url: [] for url in urls}
        for _ in range(5):
            for url in urls:
                page.open(url)
                times[url] += readies(page, 4)
        page.open(browser.PAGE.as_uri())
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    ours, floor, storage = (statistics.median(times[url]) for url in urls[:3])
    print(f"time to ready: median {ours:.1f} ms against {floor:.1f} ms for an empty page in"
          f" {browser.ENGINE}: {ours / floor:.2f} times (aim: at most {READY_AIM}); an empty page"
          f" that reads its storage once: {storage:.1f} ms, {storage / floor:.2f} times")
    if BEFORE:
        before = statistics.median(times[urls[3]])
        print(f"the page before, {BEFORE}: median {before:.1f} ms to ready, {before / floor:.2f} times")


def press_at_the_limit(page, turns=3):
    """Twenty moves out and back that end one short of the limit: presses that grow a story as
    long as any can be, each to the end of the frame that shows it; a few times over, and in
    turns with the page before, if given. The first turn is not counted: the first few pages
    a fresh browser shows are slower, whatever they hold."""
    pages = [BEFORE, browser.PAGE] if BEFORE else [browser.PAGE]
    times = {shown: [] for shown in pages}
    for turn in range(1 + turns):
        for shown in pages:
            page.open(shown.as_uri())
            page.store(walk(LIMIT - 21))
            page.reload()
            pressed = press_times_of(page, ["cmdS", "cmdN"], 10)
            times[shown] += pressed if turn else []
    for shown in pages:
        which = f" ({shown}, {'before' if shown == BEFORE else 'now'})" if BEFORE else ""
        print(f"a move at the move limit in {browser.ENGINE}{which}, " + described(times[shown]))
    if BEFORE:
        page.open(browser.PAGE.as_uri())


def press_at_the_opening(page):
    """The same presses in a story of a few paragraphs: the floor for the figures above."""
    page.script("localStorage.clear()")
    page.reload()
    print(f"a move at the opening in {browser.ENGINE}, "
          + described(press_times_of(page, ["cmdS", "cmdN"], 10)))


def described(times):
    total, work = zip(*times)
    return (f"click to screen: median {statistics.median(total):.1f} ms, slowest {max(total):.1f}"
            f" of {len(total)} (a frame: {FRAME_MS:.1f} ms); the work in it, the wait for the "
            f"frame left out: median {statistics.median(work):.1f} ms, slowest {max(work):.1f}")


def press_times_of(page, presses, rounds):
    page.driver.execute_async_script(SETTLED)
    times = []
    for _ in range(rounds):
        for press in presses:
            times.append(page.driver.execute_async_script(PRESS_TO_SCREEN, press))
    return times


def press_times(page, presses, rounds):
    times = [total for total, _ in press_times_of(page, presses, rounds)]
    return statistics.median(times), max(times)


def walk(count):
    """Out of the hall and back, count presses: each adds one room's paragraph."""
    return ["cmdS" if i % 2 == 0 else "cmdN" for i in range(count)]


def descendants(pid):
    children = {}
    for entry in pathlib.Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            parent = int((entry / "stat").read_text().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            continue
        children.setdefault(parent, []).append(int(entry.name))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def renderer_bytes(page):
    """The private memory of the page's renderer: the largest renderer of this browser that is
    not its own user interface's, after the garbage is collected and the page left alone."""
    for _ in range(3):
        page.driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    time.sleep(2)  # a benchmark, no test: the allocator gives freed pages back lazily
    page.driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    sizes = []
    for pid in descendants(page.driver.service.process.pid):
        try:
            command = pathlib.Path(f"/proc/{pid}/cmdline").read_text()
            rollup = pathlib.Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines()
        except OSError:
            continue
        if "--type=renderer" not in command or "--top-chrome-webui" in command:
            continue
        fields = {line.split()[0]: int(line.split()[1]) for line in rollup[1:]}
        sizes.append((fields["Private_Clean:"] + fields["Private_Dirty:"]) * 1024)
    return max(sizes)


def stored_before_load(presses):
    """A script that stores the game before the page's first load in a fresh browser, so that
    the renderer has held no other game."""
    if not presses:
        return MARK_SHOWN
    record = json.dumps({"version": VERSION, "presses": "\n".join(presses)})
    return (f"if (!sessionStorage.getItem('bench')) {{ sessionStorage.setItem('bench', '1');"
            f" localStorage.setItem('brindlecove.game', {json.dumps(record)}); }}\n" + MARK_SHOWN)


def window_figures():
    """The window's press figures from bench/window, by counter name, or {} without the program."""
    if not WINDOW_BENCH.is_file():
        return {}
    run = subprocess.run([str(WINDOW_BENCH), "--benchmark_format=json",
                          "--benchmark_filter=EnterPress|WorstPress"],
                         capture_output=True, text=True, env={**os.environ,
                                                               "QT_QPA_PLATFORM": "offscreen"})
    if run.returncode != 0:
        return {}
    figures = {}
    for result in json.loads(run.stdout)["benchmarks"]:
        name = result["name"].split("/")[0]
        figures.update({f"{name}.{k}": v for k, v in result.items()
                        if isinstance(v, (int, float))})
    return figures


def beside_window(figures, key, what):
    return (f" (the window, {what}: {figures[key] / 1000:.1f} ms)" if key in figures
            else " (the window: no figure here; scripts/bench.sh builds window-bench)")


def shown_at(page):
    """When the first frame after ready ended, once it has: the mark comes a frame after ready."""
    return browser.WebDriverWait(page.driver, 30).until(lambda driver: driver.execute_script(SHOWN))


def memory_and_restore(window):
    """A fresh browser for an empty game and one for a game at the move limit."""
    readies, shown, memory = {}, {}, {}
    for count in [0, LIMIT]:
        with browser.Browser(before_load=stored_before_load(walk(count))) as page:
            moves = page.script("return document.getElementById('txtHod').value")
            assert moves == str(count), f"the stored game did not come back ({moves} moves)"
            memory[count] = renderer_bytes(page)
            readies[count], shown[count] = [page.script(READY)], [shown_at(page)]
            for _ in range(2):
                page.reload()
                readies[count].append(page.script(READY))
                shown[count].append(shown_at(page))
            utf8, utf16 = page.script(STORY_SIZE, "\n".join(walk(count)))
            if count == LIMIT:
                # Twenty moves out and back that end one short of the limit: presses that grow
                # a story as long as any can be.
                page.store(walk(LIMIT - 21))
                page.reload()
                median, worst = press_times(page, ["cmdS", "cmdN"], 10)
    print(f"story at the move limit: {utf8 / 1e6:.1f} MB of UTF-8, {utf16 / 1e6:.1f} MB of UTF-16")
    extra = memory[LIMIT] - memory[0]
    print(f"renderer at the move limit: {memory[LIMIT] / 1e6:.1f} MB against {memory[0] / 1e6:.1f} "
          f"MB for an empty game, {extra / 1e6:.1f} MB more: {extra / utf16:.2f} times the story's "
          f"UTF-16 size (aim: at most 3; the window: no figure in bench/window)")
    restore = statistics.median(shown[LIMIT]) - statistics.median(shown[0])
    print(f"32,767 presses kept: on screen in median {statistics.median(shown[LIMIT]):.0f} ms from "
          f"navigation start (ready at {statistics.median(readies[LIMIT]):.0f}), an empty game in "
          f"{statistics.median(shown[0]):.0f}: the restore takes {restore:.0f} ms (aim: at most 300;"
          f" the window: no figure in bench/window)")
    print(f"a move at the move limit, click to screen: median {median:.1f} ms, slowest {worst:.1f}"
          + beside_window(window, "WorstPress.median_us", "median at its 5 MB story"))


def main():
    global VERSION
    html = browser.PAGE.read_bytes()
    print(f"page: {len(html)} bytes (aim: at most {PAGE_BYTES_AIM:,}), "
          f"{len(gzip.compress(html, 9))} gzipped (gzip -9)")
    if browser.WEBKIT:
        with browser.Browser() as page:
            ready_against_empty(page)
            press_at_the_limit(page)
            press_at_the_opening(page)
        return
    window = window_figures()
    with browser.Browser() as page:
        VERSION = page.script("return Module.page().version")  # for the stored games
        ready_against_empty(page)
        press_at_the_limit(page)
        page.script("localStorage.clear()")
        page.reload()
        median, worst = press_times(page, ["cmdS", "cmdN"], 25)
        print(f"a move at the opening, click to screen: median {median:.1f} ms, slowest {worst:.1f}")

        # Out and back until the story holds some 5 MB, as the window's long story.
        page.store(walk(24000))
        page.reload()
        print(f"story: {page.script(STORY_SIZE, chr(10).join(walk(24000)))[0] / 1e6:.1f} MB, "
              f"played back in {page.script(READY):.0f} ms to ready")
        median, worst = press_times(page, ["cmdS", "cmdN"], 25)
        print(f"a move at that story, click to screen: median {median:.1f} ms, slowest {worst:.1f}"
              + beside_window(window, "EnterPress.story_us", "mean at a 5 MB story"))
        core = page.script("""const g = new Module.Game(); const t = performance.now();
            const n = g.replay(arguments[0]); const ms = performance.now() - t; g.delete();
            return [n, ms]""", "\n".join(walk(LIMIT)))
        print(f"the core's one replay call alone: {core[1]:.0f} ms for {core[0]} presses")
        page.script("localStorage.clear()")
    memory_and_restore(window)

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
