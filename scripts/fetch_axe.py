#!/usr/bin/env python3
"""Fetches axe-core, the web page's accessibility audit, from the npm registry: the one
pinned release, checked against the registry's own sha512 of it, its axe.min.js unpacked.
No npm and no node packages are needed for a single file.

Usage: fetch_axe.py VERSION INTEGRITY FOLDER
Writes FOLDER/axe-core-VERSION/axe.min.js, or stops with one line and status 1.
"""

import base64
import hashlib
import io
import os
import sys
import tarfile
import urllib.request


def main():
    version, integrity, folder = sys.argv[1:4]
    url = f"https://registry.npmjs.org/axe-core/-/axe-core-{version}.tgz"
    try:
        with urllib.request.urlopen(url, timeout=60) as response:
            tarball = response.read()
    except OSError as error:
        sys.exit(f"fetch_axe: cannot fetch {url}: {error}")
    digest = "sha512-" + base64.b64encode(hashlib.sha512(tarball).digest()).decode()
    if digest != integrity:
        sys.exit(f"fetch_axe: {url} is not the pinned release: {digest}, want {integrity}")
    with tarfile.open(fileobj=io.BytesIO(tarball)) as archive:
        script = archive.extractfile("package/axe.min.js").read()
    out = os.path.join(folder, f"axe-core-{version}")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "axe.min.js"), "wb") as f:
        f.write(script)
    print(os.path.join(out, "axe.min.js"))


if __name__ == "__main__":
    main()
