"""The web page in a real browser: Debian's chromium, headless, driven by selenium, with a profile
of its own that goes when the test ends; or WebKit, through WebKitGTK's own driver and its
MiniBrowser, on an X server of the test's own. What the tests share: opening the page, reading
every control at once, clicking, and what the native replay driver says of the same presses.

The page, the replay driver and the rest are named by the environment, as ctest sets it:
BRINDLECOVE_PAGE, BRINDLECOVE_REPLAY, BRINDLECOVE_TTY, BRINDLECOVE_TRANSCRIPTS, BRINDLECOVE_AXE, and
BRINDLECOVE_ENGINE (chromium, the default, or webkit).
"""
import glob
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By  # noqa: F401 (the tests use it)
from selenium.webdriver.support.ui import WebDriverWait

PAGE = pathlib.Path(os.environ.get("BRINDLECOVE_PAGE", "build-web/brindlecove.html")).resolve()
REPLAY = os.environ.get("BRINDLECOVE_REPLAY", "build/bin/brindlecove-replay")
TTY = os.environ.get("BRINDLECOVE_TTY", "build/bin/brindlecove-tty")
TRANSCRIPTS = pathlib.Path(os.environ.get("BRINDLECOVE_TRANSCRIPTS", "tests/core/transcripts"))
# By hand, whichever release scripts/test.sh fetched (it pins the version).
AXE = os.environ.get("BRINDLECOVE_AXE") or next(
    iter(sorted(pathlib.Path("build-web").glob("axe-core-*/axe.min.js"))), "")
assert PAGE.is_file(), f"no page at {PAGE}: build it with scripts/web.sh"
ENGINE = os.environ.get("BRINDLECOVE_ENGINE", "chromium")
WEBKIT = ENGINE == "webkit"
WEBKIT_NARROWEST = 447  # MiniBrowser's title bar keeps its window this wide at least

# The story's blocks in order, whatever chapters hold them, of the story element named.
STORY_BLOCKS = "Array.from({story}.children, (chapter) => Array.from(chapter.children)).flat()"

# The window's buttons and the flags of the game behind them, as the replay driver prints them.
FLAG_BUTTONS = {
    "directionFlags": ["cmdN", "cmdS", "cmdE", "cmdW"],
    "objectFlags": [f"cmdA{i}" for i in range(1, 11)],
    "actionFlags": [f"cmd{i}" for i in range(1, 9)],
}
BOX_FIELDS = {"txtHod": "moveCount", "txtRoom": "roomLabel", "txtBuh": "stateLabel",
              "txtDeist": "selectedAction", "txtPred": "selectedObject"}
GAME_BUTTONS = [name for names in FLAG_BUTTONS.values() for name in names] + [
    "Command1", "cmdEnter", "cmdNew"]

# Everything the page shows, read in one call: the boxes, the buttons, the story from a given
# paragraph on, the live region and the move limit's note.
READ_PAGE = """
const from = arguments[0], names = arguments[1];
const out = {boxes: {}, enabled: {}, shown: {}};
for (const id of ["txtHod", "txtRoom", "txtBuh", "txtDeist", "txtPred"])
    out.boxes[id] = document.getElementById(id).value;
for (const id of names) {
    const b = document.getElementById(id);
    out.enabled[id] = !b.disabled;
    out.shown[id] = !b.hidden && b.getClientRects().length > 0;
}
// The story's chapters hold blocks; a block holds a paragraph for each, or once full, one text
// a line a paragraph.
const story = [];
for (const chapter of document.getElementById("txtQuest").children)
    for (const block of chapter.children) {
        if (block.childElementCount)
            story.push(...Array.from(block.children, (p) => p.textContent));
        else
            story.push(...block.textContent.split("\\n"));
    }
out.count = story.length;
out.paragraphs = story.slice(from);
out.announcement = document.getElementById("announcer").textContent;
out.note = !document.getElementById("moveLimitNote").hidden;
out.focus = document.activeElement ? document.activeElement.id : "";
return out;
"""


def transcripts():
    """Every transcript in the folder, whatever it holds."""
    found = sorted(TRANSCRIPTS.glob("*.txt"))
    assert found, f"no transcript in {TRANSCRIPTS}"
    return found


def language_of(path):
    """The language a transcript is written in, as its "# language: en" line names it; the
    game's own, "ru", when it names none."""
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        if not line.startswith("#"):
            break
        if line.startswith("# language: "):
            return line[len("# language: "):].strip()
    return "ru"


def presses_of(path):
    lines = (line.strip() for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines())
    return [line for line in lines if line and not line.startswith("#")]


def replay(presses, language="ru"):
    """The native replay driver's lines for the presses, in the language of that code: the
    start, then one a press."""
    run = subprocess.run([REPLAY, "--language", language], input="\n".join(presses) + "\n",
                         capture_output=True, text=True, check=True)
    return [json.loads(line) for line in run.stdout.splitlines()]


def final_state(presses):
    """The replay driver's last line for the presses, and the story it has told by then."""
    lines = replay(presses)
    story = Story(lines[0])
    for line in lines[1:]:
        story.follow(line)
    return lines[-1], story


class Story:
    """The story as the replay driver tells it, paragraph by paragraph."""

    def __init__(self, first):
        self.paragraphs = first["storyLog"].split("\r\n")

    def follow(self, line):
        if "storyLog" in line:
            self.paragraphs = line["storyLog"].split("\r\n")
            return 0
        before = len(self.paragraphs)
        self.paragraphs.extend(line["appended"])
        return before


def differences(seen, line, story, shown_from):
    """What the page shows differently from the replay driver's line, control by control."""
    wrong = []
    for box, field in BOX_FIELDS.items():
        if seen["boxes"][box] != str(line[field]):
            wrong.append(f"{box} shows {seen['boxes'][box]!r}, the core has {line[field]!r}")
    for flags, names in FLAG_BUTTONS.items():
        for name, flag in zip(names, line[flags]):
            if seen["enabled"][name] != flag:
                wrong.append(f"{name} is {'enabled' if seen['enabled'][name] else 'disabled'}")
    if seen["count"] != len(story.paragraphs):
        wrong.append(f"the story has {seen['count']} paragraphs, the core {len(story.paragraphs)}")
    elif seen["paragraphs"] != story.paragraphs[shown_from:]:
        wrong.append("the story's paragraphs differ from the core's")
    return wrong


def own_display(log):
    """An X server of the caller's own, on a display number it picks itself: (process, name)."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1200x24",
                               "-nolisten", "tcp"], pass_fds=(write,), stdout=log, stderr=log)
    os.close(write)
    with os.fdopen(read) as told:
        number = told.readline().strip()  # written once the server takes clients
    if not number:
        server.kill()
        raise RuntimeError("Xvfb did not start")
    return server, f":{number}"


# Mesa's shader cache kept off in either browser: a browser process still ending after its
# driver quits would write it again once the profile is gone (WebKit's into /tmp).
NO_SHADER_CACHE = {"MESA_SHADER_CACHE_DISABLE": "true", "MESA_GLSL_CACHE_DISABLE": "true"}
# WebKit drawn and composited on the processor: with no graphics card, its GL threads run on
# Mesa's software rasteriser, which now and then brought its web process down under load.
WEBKIT_DRAWN_BY_CPU = {"WEBKIT_SKIA_ENABLE_CPU_RENDERING": "1", "WEBKIT_DISABLE_COMPOSITING_MODE": "1"}


class Browser:
    """One browser with the page open: a headless chromium with a fresh profile, or a WebKit
    MiniBrowser in automation mode, whose session keeps nothing; a fresh local storage either
    way."""

    def __init__(self, width=1024, height=768, offline=True, before_load=None, url=None,
                 log_requests=False, log_console=False):
        self.driver = None
        self.display = None
        self.profile = tempfile.mkdtemp(prefix="brindlecove-web-")
        try:
            if WEBKIT:
                self._start_webkit(width, height, before_load)
            else:
                self._start(width, height, offline, before_load, log_requests, log_console)
            self.open(url or PAGE.as_uri())
        except BaseException:
            # A browser that failed to start leaves nothing behind either.
            self.close()
            raise

    def _start(self, width, height, offline, before_load, log_requests, log_console):
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for argument in ["--headless=new", f"--user-data-dir={self.profile}",
                         f"--window-size={width},{height}", "--disable-gpu",
                         "--no-first-run", "--disable-extensions", "--hide-scrollbars"]:
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # chromium's sandbox refuses to run as root
        options.page_load_strategy = "eager"  # a click waits for no navigation then
        logs = {}
        if log_requests:  # a cost on every call: only where a test reads the requests
            logs["performance"] = "ALL"
        if log_console:
            logs["browser"] = "ALL"
        if logs:
            options.set_capability("goog:loggingPrefs", logs)
        # The browser's and its driver's own temporary files go in the profile too, so that
        # whatever a crash leaves goes with it.
        scratch = pathlib.Path(self.profile, "tmp")
        scratch.mkdir()
        service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver",
                          env=dict(os.environ, TMPDIR=str(scratch), **NO_SHADER_CACHE))
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.execute_cdp_cmd("Network.enable", {})
        if offline:
            self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
        if width < 500:  # headless windows are no narrower: a phone's screen, emulated
            self._emulate(width, height, 1)
        if before_load:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": before_load})

    def _start_webkit(self, width, height, before_load):
        if before_load:  # its driver has no way to run a script before the page's own
            raise unittest.SkipTest("no script before the page's own in WebKit's driver")
        with open(os.path.join(self.profile, "xvfb.log"), "w") as log:
            self.display, name = own_display(log)
        options = webdriver.WebKitGTKOptions()
        options.binary_location = next(iter(glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser")))
        options.add_argument("--automation")
        # The driver starts the browser with this process's environment: the display of the
        # test's own, and every folder the browser writes in inside the profile.
        own = {"DISPLAY": name, "TMPDIR": self.profile, "XDG_CACHE_HOME": self.profile,
               "XDG_DATA_HOME": self.profile, "XDG_CONFIG_HOME": self.profile,
               "NO_AT_BRIDGE": "1", **NO_SHADER_CACHE, **WEBKIT_DRAWN_BY_CPU}
        saved = {key: os.environ.get(key) for key in own}
        os.environ.update(own)
        try:
            self.driver = webdriver.WebKitGTK(executable_path=shutil.which("WebKitWebDriver"),
                                              options=options)
        finally:
            for key, value in saved.items():
                if value is None:
                    os.environ.pop(key, None)
                else:
                    os.environ[key] = value
        self.driver.get("about:blank")
        self.resize(width, height)

    def _emulate(self, width, height, zoom):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": zoom, "mobile": width < 500})

    def resize(self, width, height, zoom=1):
        """A viewport of width x height CSS pixels, each of zoom device pixels where the browser
        can say so (chromium's emulation; WebKit's window is resized to the CSS size). It returns
        once the page has that size and has heard of it."""
        if WEBKIT:
            if width < WEBKIT_NARROWEST:
                raise unittest.SkipTest(f"MiniBrowser's window is no narrower than "
                                        f"{WEBKIT_NARROWEST} pixels")
            # The window's own bars take some of its height: measured once it has the size
            # asked for, then added to it.
            self.driver.set_window_rect(width=width, height=height)
            self.wait_for_size(width, outer_height=height)
            inner = self.script("return innerHeight")
            self.driver.set_window_rect(width=width, height=2 * height - inner)
        else:
            self._emulate(width, height, zoom)
        self.wait_for_size(width, height)

    def wait_for_size(self, width, height=None, outer_height=None):
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(
            "const [w, h, outer] = arguments; return innerWidth === w && "
            "(h === null || innerHeight === h) && (outer === null || outerHeight === outer)",
            width, height, outer_height))
        # The page hears of a new size at the next frame, before that frame's callbacks.
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1]; requestAnimationFrame(() => done())")

    def touch(self):
        """A touch screen from now on: a finger for the pointer, as the page's media queries
        see it. Only chromium can pretend to one."""
        if WEBKIT:
            raise unittest.SkipTest("WebKit's driver has no touch screen to offer")
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 5})

    def open(self, url):
        self.driver.get(url)
        self.wait_ready()

    def wait_ready(self):
        WebDriverWait(self.driver, 60).until(lambda d: d.execute_script(
            "return document.documentElement.dataset.ready === 'true'"))

    def reload(self):
        self.driver.execute_script("document.documentElement.dataset.ready = 'reloading'")
        self.driver.refresh()
        self.wait_ready()

    def store(self, presses):
        """A game of these presses in storage, as this page stores one: the next load plays it."""
        version = self.script("return Module.page().version")
        self.script("localStorage.setItem('brindlecove.game', arguments[0])",
                    json.dumps({"version": version, "presses": "\n".join(presses)}))

    def read(self, shown_from=0):
        return self.driver.execute_script(READ_PAGE, shown_from, GAME_BUTTONS)

    def element(self, id):
        return self.driver.find_element(By.ID, id)

    def click(self, id):
        self.press(self.element(id))

    def press(self, element):
        """A real pointer's press and release on the element, without the wait for a navigation
        that an element click adds (twice as fast)."""
        if not WEBKIT:
            ActionChains(self.driver, duration=0).click(element).perform()
            return
        # WebKit's driver neither scrolls the target into view nor presses one that lets the
        # pointer through (a disabled button): the pointer goes to its middle on the screen.
        x, y = self.script("""arguments[0].scrollIntoView({block: "nearest", inline: "nearest"});
            const r = arguments[0].getBoundingClientRect();
            return [Math.floor((r.left + r.right) / 2), Math.floor((r.top + r.bottom) / 2)];""",
                           element)
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(x, y).click()
        actions.perform()

    def script(self, source, *args):
        return self.driver.execute_script(source, *args)

    def requests(self, document):
        """The address of every request the document at that address has made since the last
        call, itself included; the browser's own pages are not asked about."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if (message["method"] == "Network.requestWillBeSent"
                    and message["params"].get("documentURL") == document):
                urls.append(message["params"]["request"]["url"])
        return urls

    def console(self):
        """What the page has logged to the console since the last call, the browser's own
        messages about it (a refused request, a policy broken) included."""
        return [entry["message"][:300] for entry in self.driver.get_log("browser")]

    def close(self):
        try:
            if self.driver:
                self.driver.quit()
        finally:
            self.driver = None
            if self.display:
                self.display.terminate()
                self.display.wait()
                self.display = None
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


COUNTED = {"cmdN", "cmdS", "cmdE", "cmdW", "cmdEnter"}


def focus_after(press, line, before):
    """Where the focus stands after a click on the press's button, as in the window: on the
    story after a move or Enter that counted, where it was after a press that did nothing (a
    disabled button, the move limit), and on the button clicked after any other."""
    if line["result"] in ("ignored", "overflow"):
        return before
    return "txtQuest" if press in COUNTED else press


def play_and_compare(test, browser, presses, check_each=None, language="ru"):
    """Clicks each press in the page and compares the page after it, the focus included, with
    the replay driver's line for it in that language; a button the window never shows is not
    clicked, and the core must have ignored it. check_each(seen, line, press) may look
    further."""
    lines = replay(presses, language)
    story = Story(lines[0])
    seen = browser.read()
    test.assertEqual(differences(seen, lines[0], story, 0), [], "at the start")
    for number, (press, line) in enumerate(zip(presses, lines[1:]), 1):
        shown = seen["shown"][press]
        before = seen["focus"]
        if shown:
            browser.click(press)
        else:
            test.assertEqual(line["result"], "ignored", f"press {number} {press} is not shown")
        shown_from = story.follow(line)
        seen = browser.read(shown_from)
        test.assertEqual(differences(seen, line, story, shown_from), [],
                         f"after press {number}, {press}")
        test.assertEqual(seen["focus"], focus_after(press, line, before) if shown else before,
                         f"the focus after press {number}, {press}")
        if check_each:
            check_each(seen, line, press)
    return lines
