"""The page's geometry against the window's table, control by control; every caption whole; the
dialogs, one of each, wholly on screen at every size; the large layout on a phone, on request
(with or without storage, and said when chosen) and at 400% zoom: big targets, the boxes lined
up beside their captions, the verbs together, no horizontal scrolling, the focus order the
visual order; a press on a disabled button that leaves the focus where it was; on a touch
screen of any width, targets a finger can hit and a page that opens at its top; on a phone's
short screen, a dialog's OK that lies over none of its text."""
import unittest

import browser

# Each control's place inside its window's client area (or inside Frame1, for the dialogs'
# controls it holds), in CSS pixels; null for a control that is not drawn.
PLACES = """
const [scope, names] = arguments;
const root = document.querySelector(scope);
const out = {};
for (const name of names) {
    const e = root.querySelector(`[data-name="${name}"]`);
    if (!e || e.getClientRects().length === 0) { out[name] = null; continue; }
    const parent = e.parentElement.closest('[data-name="Frame1"], .client');
    const r = e.getBoundingClientRect(), p = parent.getBoundingClientRect();
    out[name] = [r.left - p.left, r.top - p.top, r.width, r.height];
}
const c = root.querySelector(".client").getBoundingClientRect();
out[".client"] = [c.width, c.height];
return out;
"""

# Every drawn control whose text does not fit its box: wider or taller than it is. A box that
# scrolls (a phone's dialog panel) cuts nothing off.
OVERFLOWING = """
const out = [];
for (const e of document.querySelectorAll(arguments[0])) {
    if (e.getClientRects().length === 0 || e.dataset.name === "Shape1") continue;
    if (["auto", "scroll"].includes(getComputedStyle(e).overflowY)) continue;
    if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
        out.push(`${e.id || e.dataset.name}: ${e.scrollWidth}x${e.scrollHeight} in ` +
                 `${e.clientWidth}x${e.clientHeight}`);
}
return out;
"""

# The drawn, enabled controls that take the focus, in the page's focus order, with their boxes.
FOCUSABLE = """
const out = [];
for (const e of document.querySelectorAll("#frmMainClient button, #frmMainClient input, #txtQuest"))
    if (!e.disabled && e.getClientRects().length > 0) {
        const r = e.getBoundingClientRect();
        out.push({id: e.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom});
    }
return out;
"""

NO_SIDEWAYS_SCROLL = ("return document.documentElement.scrollWidth <= "
                      "document.documentElement.clientWidth")

RECT = """const r = arguments[0].getBoundingClientRect();
          return [r.left, r.top, r.right, r.bottom];"""

# Whether a finger on the middle of the element lands on it: on screen and covered by nothing.
TAPPABLE = """const e = arguments[0], r = e.getBoundingClientRect();
const x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
return x >= 0 && y >= 0 && x < innerWidth && y < innerHeight &&
    e.contains(document.elementFromPoint(x, y));"""

# Whether Help's dead button is out of sight: not drawn, or drawn wholly under the panel, which
# comes after it and so lies over it. (It is inert, so a point on it finds what is behind.)
HIDDEN = """const e = arguments[0];
if (!e.checkVisibility()) return true;
const r = e.getBoundingClientRect();
const p = e.parentElement.querySelector('[data-name="Frame1"]').getBoundingClientRect();
return r.left >= p.left && r.right <= p.right && r.top >= p.top && r.bottom <= p.bottom;"""

# The sizes a dialog must fit, as (width, height, zoom, large layout asked for): a phone, a
# small window, 200% zoom of a laptop's screen and of a small window, and the large layout
# beside a wide window and on a middling one.
SCREENS = {
    "phone": (390, 844, 1, False),
    "820 pixels": (820, 700, 1, False),
    "200% zoom": (1280, 720, 2, False),
    "820 pixels at 200%": (820, 700, 2, False),
    "large, wide": (1400, 900, 1, True),
    "large, 900 pixels": (900, 700, 1, True),
}


# Every target a finger may aim at, anywhere on the page, that is smaller than 24 x 24 CSS
# pixels; and the smallest side of any, for the record.
SMALL_TARGETS = """
const out = {small: [], smallest: Infinity};
for (const e of document.querySelectorAll("button, input, [tabindex]")) {
    if (e.disabled || e.closest("[inert]") || e.tabIndex < 0 || e.getClientRects().length === 0)
        continue;
    const r = e.getBoundingClientRect();
    out.smallest = Math.min(out.smallest, r.width, r.height);
    if (r.width < 24 || r.height < 24)
        out.small.push(`${e.id || e.dataset.name || e.className}: ${r.width}x${r.height}`);
}
return out;
"""

# How many pixels of the dialog's text the OK lies over at most, counting only text that shows
# (inside the boxes that clip it as they scroll).
COVERED_BY_OK = """
const dialog = arguments[0];
const ok = dialog.querySelector(".ok").getBoundingClientRect();
const walker = document.createTreeWalker(dialog.querySelector(".client"), NodeFilter.SHOW_TEXT);
let covered = 0;
for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    if (!n.data.trim() || n.parentElement.closest(".ok, .hiddenButton")) continue;
    let clip = [-Infinity, -Infinity, Infinity, Infinity];
    for (let a = n.parentElement; a && a !== dialog.parentElement; a = a.parentElement) {
        if (getComputedStyle(a).overflowY === "visible") continue;
        const r = a.getBoundingClientRect();
        clip = [Math.max(clip[0], r.left), Math.max(clip[1], r.top),
                Math.min(clip[2], r.right), Math.min(clip[3], r.bottom)];
    }
    const range = document.createRange();
    range.selectNodeContents(n);
    for (const r of range.getClientRects()) {
        const top = Math.max(r.top, clip[1], ok.top), bottom = Math.min(r.bottom, clip[3], ok.bottom);
        const left = Math.max(r.left, clip[0], ok.left), right = Math.min(r.right, clip[2], ok.right);
        if (right > left && bottom > top) covered = Math.max(covered, bottom - top);
    }
}
return covered;
"""

# Touch screens held either way, which get the large layout whatever their width: a phone on
# its side and a tablet upright.
TOUCH_SCREENS = {"phone on its side": (844, 390), "tablet": (820, 1180)}

# Short screens where a dialog has the whole screen, as (width, height, zoom): the smallest
# phone, two short ones, and a laptop's screen at 250%.
SHORT_SCREENS = {"320 x 480": (320, 480, 1), "360 x 560": (360, 560, 1),
                 "390 x 500": (390, 500, 1), "250% zoom": (1280, 720, 2.5)}


def emulate(page, width, height, zoom):
    page.resize(int(width // zoom), int(height // zoom), zoom)


class LayoutTest(unittest.TestCase):
    def check_places(self, page, scope, table, client):
        seen = page.script(PLACES, scope, list(table))
        self.assertEqual(seen[".client"], [client["width"], client["height"]], scope)
        for name, r in table.items():
            with self.subTest(scope=scope, control=name):
                if seen[name] is None:
                    self.assertFalse(page.script(
                        "return !!document.querySelector(arguments[0]).checkVisibility()",
                        f'{scope} [data-name="{name}"]'))
                    continue
                self.assertEqual([round(v, 2) for v in seen[name]],
                                 [r["left"], r["top"], r["width"], r["height"]])

    def test_exact_layout_is_the_windows_geometry(self):
        with browser.Browser() as page:
            tables = page.script("return Module.page()")
            self.check_places(page, "#frmMain", tables["main"], tables["mainClient"])
            page.click("cmdAutor")
            page.click("cmdHelp")
            self.check_places(page, "#frmAbout", tables["about"], tables["aboutClient"])
            self.check_places(page, "#frmHelp", tables["help"], tables["helpClient"])

    def test_every_caption_and_value_fits(self):
        with browser.Browser() as page:
            for transcript in browser.transcripts():
                with self.subTest(transcript=transcript.name):
                    page.script("localStorage.clear()")
                    page.reload()
                    for press in browser.presses_of(transcript):
                        if page.read()["shown"][press]:
                            page.click(press)
                        self.assertEqual(page.script(OVERFLOWING, "#frmMainClient .control:not(.story)"),
                                         [], f"after {press}")
            page.click("cmdAutor")
            page.click("cmdHelp")
            self.assertEqual(page.script(OVERFLOWING, ".dialog .control"), [])

    def test_dialogs_one_of_each_beside_the_game(self):
        with browser.Browser() as page:
            for twice in range(2):
                page.click("cmdAutor")
            self.assertEqual(page.script("return document.activeElement.textContent"), "OK")
            page.click("cmdHelp")
            page.click("cmdHelp")
            self.assertEqual(page.script(
                "return document.activeElement.dataset.name"), "Text1")  # read first
            counts = page.script("""return ["frmAbout", "frmHelp"].map((id) =>
                document.querySelectorAll('[role="dialog"]#' + id).length)""")
            self.assertEqual(counts, [1, 1])
            titles = page.script("""return [...document.querySelectorAll('[role="dialog"]')].map(
                (d) => document.getElementById(d.getAttribute("aria-labelledby")).textContent)""")
            self.assertEqual(sorted(titles), ["About", "Help"])
            page.click("cmdS")  # the game goes on meanwhile
            self.assertEqual(page.read()["boxes"]["txtHod"], "1")
            page.script("document.querySelector('#frmAbout .ok').scrollIntoView()")
            page.press(page.driver.find_element(browser.By.CSS_SELECTOR, "#frmAbout .ok"))
            self.assertEqual(page.script("return !!document.getElementById('frmAbout')"), False)
            self.assertEqual(page.script("return !!document.getElementById('frmHelp')"), True)

    def check_dialog_on_screen(self, page, dialog, large, narrow):
        inside = page.script(RECT, dialog)
        width, height = page.script("return [innerWidth, innerHeight]")
        self.assertGreaterEqual(inside[0], 0)
        self.assertGreaterEqual(inside[1], 0)
        self.assertLessEqual(inside[2], width)
        self.assertLessEqual(inside[3], height)
        for part in [".ok", ".closeBox"]:
            button = dialog.find_element(browser.By.CSS_SELECTOR, part)
            self.assertTrue(page.script(TAPPABLE, button), f"{part} cannot be tapped")
        self.assertEqual(page.script(OVERFLOWING, f"#{dialog.get_attribute('id')} .control"), [],
                         "cut off")
        hidden = dialog.find_elements(browser.By.CSS_SELECTOR, ".hiddenButton")
        for button in hidden:
            self.assertTrue(page.script(HIDDEN, button), "the hidden button shows")
        if narrow:  # the whole screen on a phone
            self.assertEqual([round(v) for v in inside], [0, 0, width, height])
        elif large:  # clear of the game on a wider screen
            game = page.script(RECT, page.element("frmMain"))
            self.assertTrue(inside[0] >= game[2] or inside[1] >= game[3] or
                            inside[2] <= game[0] or inside[3] <= game[1], "over the game")

    def test_dialogs_wholly_on_screen_at_every_size(self):
        with browser.Browser() as page:
            for screen, (width, height, zoom, large) in SCREENS.items():
                with self.subTest(screen=screen):
                    emulate(page, width, height, zoom)
                    narrow = width // zoom <= 560
                    # The page hears of the new width at the next frame, from its media query.
                    browser.WebDriverWait(page.driver, 30).until(lambda d: page.script(
                        "return document.documentElement.classList.contains('narrow')") == narrow)
                    if large and not page.script(
                            "return document.documentElement.classList.contains('large')"):
                        page.click("layoutToggle")
                    for opener, id, close in [("cmdHelp", "frmHelp", ".ok"),
                                              ("cmdAutor", "frmAbout", ".closeBox"),
                                              ("cmdHelp", "frmHelp", ".closeBox"),
                                              ("cmdAutor", "frmAbout", ".ok")]:
                        page.script("arguments[0].scrollIntoView()", page.element(opener))
                        page.click(opener)
                        dialog = page.element(id)
                        self.check_dialog_on_screen(page, dialog, large or narrow, narrow)
                        self.assertTrue(page.script(NO_SIDEWAYS_SCROLL), "sideways")
                        page.press(dialog.find_element(browser.By.CSS_SELECTOR, close))
                        self.assertFalse(page.script(
                            "return !!document.getElementById(arguments[0])", id), close)
                    if large:
                        page.click("layoutToggle")

    def test_a_press_on_a_disabled_button_leaves_the_focus(self):
        with browser.Browser() as page:
            for focused in ["txtQuest", "cmd1", "cmdS"]:
                with self.subTest(focused=focused):
                    page.script("arguments[0].focus()", page.element(focused))
                    for disabled in ["cmdN", "cmdA2", "cmdW"]:
                        self.assertFalse(page.element(disabled).is_enabled())
                        page.click(disabled)
                        self.assertEqual(page.read()["focus"], focused, f"after {disabled}")
                        self.assertEqual(page.read()["boxes"]["txtHod"], "0")

    def check_large(self, page):
        self.assertTrue(page.script("return document.documentElement.classList.contains('large')"))
        self.assertTrue(page.script(NO_SIDEWAYS_SCROLL), "the page scrolls sideways")
        controls = page.script(FOCUSABLE)
        for c in controls:
            if c["id"] != "txtQuest":
                self.assertGreaterEqual(c["bottom"] - c["top"], 44, c["id"])
                self.assertGreaterEqual(c["right"] - c["left"], 24, c["id"])
        # The focus order reads as the eye does: each next control below, or further right.
        for before, after in zip(controls, controls[1:]):
            self.assertTrue(after["top"] >= before["bottom"] - 1 or (
                abs(after["top"] - before["top"]) < 1 and after["left"] >= before["right"]),
                f"{after['id']} comes after {before['id']} but stands before it")
        for label, box in [("Label2", "txtHod"), ("Label4", "txtRoom"), ("Label5", "txtBuh")]:
            l, b = (page.script("const r = document.getElementById(arguments[0])"
                                ".getBoundingClientRect(); return [r.left, r.top, r.right,"
                                " r.bottom]", name) for name in (label, box))
            self.assertLessEqual(l[2], b[0], f"{label} is not beside {box}")
            self.assertTrue(b[1] <= (l[1] + l[3]) / 2 <= b[3], f"{label} is not beside {box}")
        self.assertEqual(page.script(OVERFLOWING, "#frmMainClient .control:not(.story)"), [])
        # One tidy form: every box starts where the others do, and the eight verbs stand
        # together, nothing else among them.
        boxes = page.script("""return [...document.querySelectorAll("#frmMainClient .box")]
            .map((b) => b.getBoundingClientRect().left)""")
        self.assertEqual(len(set(round(left) for left in boxes)), 1, f"boxes start at {boxes}")
        verbs = [page.script(RECT, page.element(f"cmd{i}")) for i in range(1, 9)]
        around = [min(r[0] for r in verbs), min(r[1] for r in verbs),
                  max(r[2] for r in verbs), max(r[3] for r in verbs)]
        among = page.script("""const [l, t, r, b] = arguments[0];
            return [...document.querySelectorAll("#frmMainClient .control")].filter((e) => {
                if (/^cmd[1-8]$/.test(e.id) || e.getClientRects().length === 0) return false;
                const x = e.getBoundingClientRect();
                return x.left < r && x.right > l && x.top < b && x.bottom > t;
            }).map((e) => e.id || e.dataset.name)""", around)
        self.assertEqual(among, [], "among the verbs")

    def test_narrow_layout_on_a_phone(self):
        presses = browser.presses_of(browser.TRANSCRIPTS / "shortest-win.txt")
        with browser.Browser(width=360, height=740) as page:
            self.check_large(page)
            browser.play_and_compare(self, page, presses)
            self.check_large(page)
            page.click("cmdHelp")
            self.assertTrue(page.script(NO_SIDEWAYS_SCROLL), "the help scrolls sideways")

    def test_large_layout_without_storage_lasts_the_page(self):
        blocked = ("Object.defineProperty(window, 'localStorage', "
                   "{get() { throw new DOMException('off', 'SecurityError'); }});")
        with browser.Browser(width=900, height=700, before_load=blocked) as page:
            texts = page.script("return Module.page().texts")
            self.assertEqual(page.element("layoutToggle").text, texts["larger"])
            said = "return document.getElementById('announcer').textContent"
            page.click("layoutToggle")
            self.check_large(page)
            self.assertEqual(page.element("layoutToggle").text, texts["smaller"])
            self.assertEqual(page.script(said), texts["largeOn"])
            page.click("layoutToggle")
            self.assertTrue(page.script("return document.documentElement.classList.contains('exact')"))
            self.assertEqual(page.element("layoutToggle").text, texts["larger"])
            self.assertEqual(page.script(said), texts["largeOff"])

    def test_large_layout_on_request_and_at_400_percent(self):
        with browser.Browser(width=900, height=700) as page:
            self.assertTrue(page.script("return document.documentElement.classList.contains('exact')"))
            page.click("layoutToggle")
            self.check_large(page)
            self.assertEqual(page.element("layoutToggle").text,
                             page.script("return Module.page().texts.smaller"))
            page.reload()
            self.check_large(page)
            page.click("layoutToggle")
            self.assertTrue(page.script("return document.documentElement.classList.contains('exact')"))
            # Zoom: 200% leaves the exact layout room enough; 400% (320 CSS pixels) reflows it.
            for zoom, large in [(2, False), (4, True)]:
                emulate(page, 1280, 720, zoom)
                if large:  # once the page has heard of the narrower screen
                    browser.WebDriverWait(page.driver, 30).until(lambda d: d.execute_script(
                        "return document.documentElement.classList.contains('large')"))
                    self.check_large(page)
                else:
                    self.assertTrue(page.script(NO_SIDEWAYS_SCROLL), f"sideways at {zoom}00%")
                    self.assertEqual(
                        page.script(OVERFLOWING, "#frmMainClient .control:not(.story)"), [])

    def test_touch_screens_get_targets_a_finger_can_hit(self):
        for screen, (width, height) in TOUCH_SCREENS.items():
            with self.subTest(screen=screen), browser.Browser(width, height) as page:
                page.touch()
                page.resize(width, height)
                page.open(browser.PAGE.as_uri())  # as it opens on that screen
                self.assertTrue(page.script(
                    "return document.documentElement.classList.contains('large')"))
                self.assertFalse(page.element("layoutToggle").is_displayed(),
                                 "a way back to small targets")
                self.assertEqual(page.script("return [scrollX, scrollY]"), [0, 0],
                                 "opened scrolled")
                self.assertEqual(page.script(SMALL_TARGETS)["small"], [])
                self.assertTrue(page.script(NO_SIDEWAYS_SCROLL), "sideways")
                for opener in ["cmdHelp", "cmdAutor"]:
                    page.click(opener)
                self.assertEqual(page.script(SMALL_TARGETS)["small"], [], "with the dialogs open")

    def test_a_phones_dialog_keeps_its_ok_off_the_text(self):
        with browser.Browser() as page:
            for screen, (width, height, zoom) in SHORT_SCREENS.items():
                with self.subTest(screen=screen):
                    emulate(page, width, height, zoom)
                    self.assertTrue(page.script(
                        "return document.documentElement.classList.contains('narrow')"))
                    for opener, id in [("cmdHelp", "frmHelp"), ("cmdAutor", "frmAbout")]:
                        page.script("arguments[0].scrollIntoView()", page.element(opener))
                        page.click(opener)
                        dialog = page.element(id)
                        self.check_dialog_on_screen(page, dialog, True, True)
                        for share in [0, 0.5, 1]:  # the panel scrolled through
                            page.script("""const p = arguments[0].querySelector(".panel");
                                p.scrollTop = arguments[1] * (p.scrollHeight - p.clientHeight);""",
                                        dialog, share)
                            self.assertEqual(page.script(COVERED_BY_OK, dialog), 0,
                                             f"{id} scrolled {share:.0%}")
                        page.press(dialog.find_element(browser.By.CSS_SELECTOR, ".ok"))


if __name__ == "__main__":
    unittest.main()
