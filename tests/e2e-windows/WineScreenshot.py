#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""A picture of the Windows program from its zip, under Wine, in the middle of a run.

    WineScreenshot.py --zip ZIP --work FOLDER --out PNG

The same desktop as the end-to-end test (Xvfb under openbox, a fresh Wine prefix, Qt's windows
platform), on the screen of the Linux screenshot; a click on 描画 starts a run with the default
values, and the screen is taken half way through it.
"""

import argparse
import os
import time

from WineRunTest import PROGRAM_FILE, click_at, draw_button
from WineSession import WINE, Failure, Session, unpack_zip

SCREEN = (1600, 900)
HALF_RUN = 6  # seconds: half of the default run (377 frames, 32 ms apart)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zip", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", required=True)
    options = parser.parse_args()

    work = os.path.abspath(options.work)
    folder = unpack_zip(options.zip, work)
    session = Session(work, screen=SCREEN)
    try:
        session.start_desktop()
        app = session.start([WINE, os.path.join(folder, PROGRAM_FILE)], cwd=work)
        window = session.find_window(app)
        client = session.wait_maximised(window)
        time.sleep(1)  # the first frame after the window took its size
        session.xdotool(*click_at(draw_button(client)))
        time.sleep(HALF_RUN)
        result = session.run(["import", "-window", "root", os.path.abspath(options.out)])
        if result.returncode != 0:
            raise Failure(f"import: {result.stderr.strip()}")
    finally:
        session.stop()
    print(f"saved {options.out}")


if __name__ == "__main__":
    try:
        main()
    except Failure as error:
        print(f"WineScreenshot: {error}")
        raise SystemExit(1)
