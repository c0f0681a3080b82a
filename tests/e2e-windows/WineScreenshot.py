#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""A picture of the Windows program from its zip, under Wine, in the middle of a run.

    WineScreenshot.py --zip ZIP --work FOLDER --out PNG

The same desktop as the end-to-end test (Xvfb under openbox, a fresh Wine prefix, Qt's windows
platform), on the screen of the Linux screenshot. As scripts/screenshot does for the Linux program,
it looks at the screen until the first frame is there and stays put, clicks 描画 where the program
put it (a run with the default values), and takes the screen once the circle has rolled half of
the run; each wait has a bound, after which no picture is saved.
"""

import argparse
import math
import os
import shutil

from WineRunTest import PROGRAM_FILE, centre, click_at
from WineSession import Failure, Session, poll_until, zip_options

SCREEN = (1600, 900)
# Half of the default run: the circle (radius 1) has rolled one and a half of its three turns, 3π
# world units at 30 pixels a unit.
HALF_RUN = int(3 * math.pi * 30)


class Screen:
    """The screen as the X server has it, and what the picture shows in it, through ImageMagick
    (magick where it is version 7)."""

    def __init__(self, session, work):
        self.session = session
        self.path = os.path.join(work, "look.ppm")
        self.convert = ["magick"] if shutil.which("magick") else ["convert"]

    def look(self):
        """Takes the screen; returns its pixels."""
        result = self.session.run(["import", "-window", "root", self.path])
        if result.returncode != 0:
            raise Failure(f"import: {result.stderr.strip()}")
        with open(self.path, "rb") as picture:
            return picture.read()

    def measure(self, *options):
        return self.session.run([*self.convert, self.path, *options, "info:"]).stdout.strip()

    def any_red(self):
        """Whether the last look has a red pixel (the arm, the traced path)."""
        return self.measure("-fill", "black", "+opaque", "#FF0000", "-fill", "white", "-opaque", "#FF0000",
                            "-format", "%[fx:maxima>0]") == "1"

    def circle_left(self):
        """The left edge of the blue circle in the last look, in screen pixels."""
        box = self.measure("-fill", "black", "+opaque", "#0000FF", "-format", "%@")  # WxH+X+Y
        return int(box.split("+")[1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    options = zip_options(parser)
    log = os.path.join(options.work, "trochoid.log")
    session = Session(options.work, screen=SCREEN)
    screen = Screen(session, options.work)
    try:
        session.start_desktop()
        app = session.start_program(os.path.join(options.folder, PROGRAM_FILE), log, cwd=options.work)
        window = session.find_window(app)
        client = session.wait_maximised(window)
        # As the end-to-end tests wait for the first frame: the picture is on the screen (a red arm),
        # and the screen stays the same between two looks (the window manager is done with it).
        previous = None

        def settled():
            nonlocal previous
            current = screen.look()
            same = current == previous
            previous = current
            return same and screen.any_red()

        if not poll_until(60, settled):
            raise Failure("no settled first frame in 60 s")
        layout = session.wait_layout(log, client, "ButtonDraw")
        start = screen.circle_left()
        session.xdotool(*click_at(centre(*layout["ButtonDraw"])))

        def half_way():
            screen.look()
            return screen.circle_left() - start >= HALF_RUN

        if not poll_until(60, half_way, step=0):
            raise Failure("the run did not reach its middle in 60 s")
        result = session.run([*screen.convert, screen.path, os.path.abspath(options.out)])
        if result.returncode != 0:
            raise Failure(f"saving {options.out}: {result.stderr.strip()}")
    finally:
        session.stop()
    print(f"saved {options.out}")


if __name__ == "__main__":
    try:
        main()
    except Failure as error:
        print(f"WineScreenshot: {error}")
        raise SystemExit(1)
