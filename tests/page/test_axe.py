"""axe-core's audit of the page at WCAG 2.2 AA: the large layout has no violation at all, the exact
one (the window's 17-pixel buttons) none but the size of its targets; with the dialogs open too."""
import pathlib
import unittest

import browser

TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"]
RUN = """
const done = arguments[arguments.length - 1];
axe.run(document, {runOnly: {type: "tag", values: arguments[0]}})
    .then((r) => done({violations: r.violations.map((v) => ({id: v.id,
        nodes: v.nodes.map((n) => n.target.join(" "))})), passes: r.passes.length}))
    .catch((e) => done({error: String(e)}));
"""


class AxeTest(unittest.TestCase):
    def audit(self, page):
        page.script(pathlib.Path(browser.AXE).read_text(encoding="utf-8"))
        page.driver.set_script_timeout(60)
        result = page.driver.execute_async_script(RUN, TAGS)
        self.assertNotIn("error", result)
        self.assertGreater(result["passes"], 10)  # it did look
        print(f"\n{page.script('return document.documentElement.className')}: "
              f"{result['passes']} rules passed, violations: {result['violations']}")
        return {v["id"] for v in result["violations"]}

    def test_wcag_22_aa(self):
        with browser.Browser() as page:
            self.assertLessEqual(self.audit(page), {"target-size"}, "the exact layout")
            page.click("cmdAutor")
            page.click("cmdHelp")
            self.assertLessEqual(self.audit(page), {"target-size"}, "with the dialogs open")
            page.script("for (const b of document.querySelectorAll('.dialog .ok')) b.click()")
            page.click("layoutToggle")
            self.assertEqual(self.audit(page), set(), "the large layout")
            page.click("cmdHelp")
            self.assertEqual(self.audit(page), set(), "the large layout with the help open")
            page.click("cmdEnd")
            self.assertEqual(self.audit(page), set(), "the end of the game")


if __name__ == "__main__":
    unittest.main()
