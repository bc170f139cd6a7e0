"""A browser that fails to start leaves nothing behind in the temporary folder: neither the
profile made for it nor the browser's own temporary files."""
import os
import pathlib
import tempfile
import unittest
from unittest import mock

import browser


class StartTest(unittest.TestCase):
    def test_a_browser_that_fails_to_start_leaves_nothing(self):
        with tempfile.TemporaryDirectory(prefix="brindlecove-start-") as scratch:
            # A chromium that dies at once, first on the PATH, as a broken install would.
            bin_dir, tmp = pathlib.Path(scratch, "bin"), pathlib.Path(scratch, "tmp")
            bin_dir.mkdir()
            tmp.mkdir()
            chromium = bin_dir / "chromium"
            chromium.write_text("#!/bin/sh\nexit 1\n")
            chromium.chmod(0o755)
            path = f"{bin_dir}{os.pathsep}{os.environ.get('PATH', '')}"
            with mock.patch.dict(os.environ, {"PATH": path, "TMPDIR": str(tmp)}), \
                    mock.patch.object(tempfile, "tempdir", str(tmp)):
                with self.assertRaises(Exception):
                    browser.Browser()
            self.assertEqual(sorted(p.name for p in tmp.iterdir()), [])


if __name__ == "__main__":
    unittest.main()
