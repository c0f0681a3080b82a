#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT
"""The web page in Chromium in the middle of a run, for the README:

  WebScreenshot.py --site dist/trochoid-<version>-web --out docs/screenshot-web.png

On the caller's X server (DISPLAY). 描画 starts a run with the starting parameters; the picture is
taken once the circle has rolled half of it (3π units at the starting zoom of 30 px a unit)."""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from Browsers import Chromium  # noqa: E402
from PageTest import Page, blue_box, expect, poll  # noqa: E402
from StaticServer import StaticServer  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    with StaticServer(args.site) as server, Chromium(width=1280, height=720) as browser:
        page = Page(browser, server.url + "index.html")
        page.load()
        start = blue_box(page.picture()[0])[0]
        browser.click(*page.centre("ButtonDraw"))
        half = 3 * math.pi * 30 * page.ratio
        expect(poll(60, lambda: blue_box(page.picture()[0])[0] >= start + half, step=0.05),
               "the circle did not roll half of the run")
        with open(args.out, "wb") as out:
            out.write(browser.screenshot())
    print(args.out)


if __name__ == "__main__":
    main()
