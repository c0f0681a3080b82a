#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The Windows program from its zip, run under Wine as a user runs it.

    WineRunTest.py --zip ZIP --work FOLDER

Unpacks the zip into FOLDER and starts trochoid.exe from there, with Qt's windows platform, in a
fresh Wine prefix on a private Xvfb screen under openbox, with nothing of the build on Wine's path.
The window must open maximised; 1, 1 and 1 typed into the three parameter boxes and a click on
描画 must run a cycloid of one turn, whose length the length box shows as 8.0000 (read through the
clipboard, as a user copies it). Every wait has a bound; no step is timed.
"""

import argparse
import os
import shutil
import subprocess
import zipfile

from WineSession import WINE, Failure, Session, poll_until, run_test

# The window's layout in pixels of its client area (as tests/e2e/ProgramOnX.h has it): the right
# panel's strips from the top of its inside, each holding a box; the draw button in the panel.
RIGHT_PANEL_WIDTH = 182
BEVEL = 1
STRIP_HEIGHT = 41
PARAMETER_BOX = (112, 8, 41, 24)  # x, y, width, height in its strip
LENGTH_BOX = (72, 8, 81, 24)
DRAW_BUTTON = (40, 264, 89, 33)  # in the panel's own pixels, from its bevel
RADIUS, DISTANCE, ROTATIONS, LENGTH = range(4)

NOTHING_COPIED = "trochoid-e2e: nothing copied"


def box_of(client, strip):
    x, y, width, height = LENGTH_BOX if strip == LENGTH else PARAMETER_BOX
    left = client[0] + client[2] - RIGHT_PANEL_WIDTH + BEVEL + x
    top = client[1] + BEVEL + strip * STRIP_HEIGHT + y
    return left, top, width, height


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zip", required=True)
    parser.add_argument("--work", required=True)
    options = parser.parse_args()

    work = os.path.abspath(options.work)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with zipfile.ZipFile(options.zip) as archive:
        archive.extractall(os.path.join(work, "unpacked"))
    folders = os.listdir(os.path.join(work, "unpacked"))
    if len(folders) != 1:
        raise Failure(f"the zip holds {folders}, not one folder")
    program = os.path.join(work, "unpacked", folders[0], "trochoid.exe")

    session = Session(work)
    try:
        session.start_desktop()
        # Started from another folder: the program finds its DLLs and plugins beside itself.
        app = session.start([WINE, program], cwd=work)
        window = session.find_window(app)
        client = session.wait_maximised(window)
        print(f"maximised: client area {client[2]}x{client[3]} at {client[0]},{client[1]}")
        session.wait_active(window)

        # One xdotool run, so that its events reach the program in order: entering a box empties
        # it, then the typed digit fills it.
        steps = []
        for strip in (RADIUS, DISTANCE, ROTATIONS):
            x, y, width, height = box_of(client, strip)
            steps += ["mousemove", str(x + width // 2), str(y + height // 2), "click", "1", "key", "1"]
        panel_left = client[0] + client[2] - RIGHT_PANEL_WIDTH
        draw = (panel_left + DRAW_BUTTON[0] + DRAW_BUTTON[2] // 2, client[1] + DRAW_BUTTON[1] + DRAW_BUTTON[3] // 2)
        steps += ["mousemove", str(draw[0]), str(draw[1]), "click", "1"]
        session.xdotool(*steps)

        x, y, width, height = box_of(client, LENGTH)
        row = str(y + height // 2)
        ends = [str(x + 3), str(x + width - 4)]
        copied = ""

        def length_shown():
            nonlocal copied
            if app.poll() is not None:
                return True
            # xclip stays behind to hold the selection: it must not keep our pipes open.
            subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=session.env, input=NOTHING_COPIED,
                           text=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
            # A drag across the box selects all of it (a double-click would select only "8", Qt
            # breaks words at the point); each drag starts at the other end, so that no two presses
            # make a double-click.
            ends.reverse()
            session.xdotool("mousemove", ends[0], row, "mousedown", "1", "mousemove", ends[1], row,
                            "mouseup", "1", "key", "ctrl+c")
            text = ""

            def read():
                nonlocal text
                text = session.run(["xclip", "-selection", "clipboard", "-o"]).stdout
                return text not in ("", NOTHING_COPIED)

            if poll_until(5, read):
                copied = text
            return copied not in ("", "?")

        poll_until(120, length_shown, step=0.5)
        if app.poll() is not None:
            raise Failure(f"the program ended during the run with code {app.returncode}")
        if copied != "8.0000":
            raise Failure(f"the length box shows {copied!r} (last text copied), not '8.0000'")
        print("length 8.0000")
    finally:
        session.stop()


if __name__ == "__main__":
    run_test(main)
