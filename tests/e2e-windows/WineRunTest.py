#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The Windows program from its zip, run under Wine as a user runs it.

    WineRunTest.py --zip ZIP --work FOLDER

Unpacks the zip into FOLDER and starts trochoid.exe from there, with Qt's windows platform, in a
fresh Wine prefix on a private Xvfb screen under openbox, with nothing of the build on Wine's path.
The window must open maximised, and the controls are found where the program's start-up log says it
put them. "abc" typed into the radius box and a click on 描画 must show one
error box, captioned with the program file's name and saying that 'abc' is not a number; once it is
answered no other box may follow, and the window takes the user's input again: 1, 1 and 1 typed into
the three parameter boxes and a click on 描画 must run a cycloid of one turn, whose length the
length box shows as 8.0000 (read through the clipboard, as a user copies it). A click on 終了 must
then end the program with exit code 0, leaving none of its windows behind. Every wait has a bound;
no step is timed.
"""

import os
import re
import subprocess

from WineSession import Failure, Session, poll_until, run_test, zip_options

# The boxes of the right panel's strips from the top, by their object names: the program's start-up
# log says where they are (WineSession.wait_layout).
BOXES = ["EditHankei", "EditCP", "EditKai", "EditNagasa"]
RADIUS, DISTANCE, ROTATIONS, LENGTH = range(4)

# The error box is captioned with the application's title, which Qt takes from the program file's
# name; Wine names every X window of a program after its file (the instance part of WM_CLASS).
BOX_TITLE = "trochoid"
PROGRAM_FILE = "trochoid.exe"
BAD_RADIUS = "abc"
BOX_MESSAGE = f"'{BAD_RADIUS}' は浮動小数点数ではありません."
# Long enough for a second box that an interrupted click would bring once the first is answered.
BOX_WATCH = 3
EXIT_WAIT = 30

NOTHING_COPIED = "trochoid-e2e: nothing copied"


def centre(left, top, width, height):
    return left + width // 2, top + height // 2


def click_at(point):
    return ["mousemove", str(point[0]), str(point[1]), "click", "1"]


def search(session, *options):
    """The X windows that xdotool's search finds: its options say where to look for the pattern
    that ends them."""
    return session.run(["xdotool", "search", *options]).stdout.split()


def program_windows(session):
    """The X windows of the program, mapped or not."""
    return search(session, "--classname", f"^{re.escape(PROGRAM_FILE)}$")


def error_boxes(session):
    boxes = search(session, "--onlyvisible", "--name", f"^{BOX_TITLE}$")
    return [box for box in boxes if box in program_windows(session)]


def copy_from(session, keys):
    """What the clipboard holds after xdotool's keys, or "" when they copied nothing."""
    # xclip stays behind to hold the selection: it must not keep our pipes open.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=session.env, input=NOTHING_COPIED,
                   text=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
    session.xdotool(*keys)
    text = ""

    def read():
        nonlocal text
        # The owner of the clipboard answers xclip; Wine's may not while the program is busy.
        try:
            text = session.run(["xclip", "-selection", "clipboard", "-o"], timeout=10).stdout
        except subprocess.TimeoutExpired:
            return False
        return text not in ("", NOTHING_COPIED)

    return text if poll_until(5, read) else ""


def check_one_error_box(session, app, window, layout):
    """A bad radius and a click on 描画: the click leaves the box, whose report must also end the
    click, so that 描画 does not read the box a second time once the report is answered."""
    # Entering the box empties it.
    session.xdotool(*click_at(centre(*layout[BOXES[RADIUS]])), "key", *BAD_RADIUS,
                    *click_at(centre(*layout["ButtonDraw"])))
    boxes = []

    def box_shown():
        nonlocal boxes
        boxes = error_boxes(session)
        return bool(boxes) or app.poll() is not None

    if not poll_until(30, box_shown):
        raise Failure(f"no error box after {BAD_RADIUS!r} in the radius box and a click on 描画")
    if app.poll() is not None:
        raise Failure(f"the program ended with code {app.returncode} instead of showing the error")
    # While it is open, nothing else may report: the number of boxes stays one.
    def not_one():
        nonlocal boxes
        boxes = error_boxes(session)
        return len(boxes) != 1

    poll_until(BOX_WATCH, not_one)
    if len(boxes) != 1:
        raise Failure(f"{len(boxes)} error boxes for one bad radius and one click")
    box = boxes[0]
    if not poll_until(20, lambda: session.run(["xdotool", "getactivewindow"]).stdout.strip() == box):
        raise Failure("the error box did not become active")

    # A Windows message box copies its caption, message and buttons with Ctrl+C, between rules.
    copied = ""

    def box_copied():
        nonlocal copied
        copied = copy_from(session, ["key", "ctrl+c"])
        return copied != ""

    poll_until(30, box_copied, step=1)
    lines = [line.strip() for line in copied.splitlines() if line.strip() and set(line.strip()) != {"-"}]
    if lines[:2] != [BOX_TITLE, BOX_MESSAGE]:
        raise Failure(f"the box copied {copied!r}, not the caption {BOX_TITLE!r} and message {BOX_MESSAGE!r}")
    print(f"one error box: {BOX_TITLE}: {BOX_MESSAGE}")

    session.xdotool("key", "Return")
    if not poll_until(20, lambda: box not in error_boxes(session)):
        raise Failure("Enter did not close the error box")
    if poll_until(BOX_WATCH, lambda: bool(error_boxes(session)) or app.poll() is not None):
        if app.poll() is not None:
            raise Failure(f"the program ended with code {app.returncode} after the box was answered")
        raise Failure("another error box opened after the first was answered")
    session.wait_active(window)


def check_length(session, app, layout):
    """1, 1 and 1 and a click on 描画: the run ends with the length 8.0000."""
    # One xdotool run, so that its events reach the program in order: entering a box empties it,
    # then the typed digit fills it.
    steps = []
    for strip in (RADIUS, DISTANCE, ROTATIONS):
        steps += [*click_at(centre(*layout[BOXES[strip]])), "key", "1"]
    session.xdotool(*steps, *click_at(centre(*layout["ButtonDraw"])))

    x, y, width, height = layout[BOXES[LENGTH]]
    row = str(y + height // 2)
    ends = [str(x + 3), str(x + width - 4)]
    copied = ""

    def length_shown():
        nonlocal copied
        if app.poll() is not None:
            return True
        # A drag across the box selects all of it (a double-click would select only "8", Qt breaks
        # words at the point); each drag starts at the other end, so that no two presses make a
        # double-click.
        ends.reverse()
        text = copy_from(session, ["mousemove", ends[0], row, "mousedown", "1", "mousemove", ends[1], row,
                                   "mouseup", "1", "key", "ctrl+c"])
        if text:
            copied = text
        return copied not in ("", "?")

    poll_until(120, length_shown, step=0.5)
    if app.poll() is not None:
        raise Failure(f"the program ended during the run with code {app.returncode}")
    if copied != "8.0000":
        raise Failure(f"the length box shows {copied!r} (last text copied), not '8.0000'")
    print("length 8.0000")


def check_quit(session, app, layout):
    """A click on 終了 ends the program by itself, successfully, with all of its windows."""
    button = centre(*layout["ButtonClose"])
    session.xdotool(*click_at(button))
    if not poll_until(EXIT_WAIT, lambda: app.poll() is not None):
        raise Failure(f"still running {EXIT_WAIT} s after a click on 終了 at {button}")
    if app.returncode != 0:
        raise Failure(f"the program ended with code {app.returncode} after 終了")
    left = []

    def all_gone():
        nonlocal left
        left = program_windows(session)
        return not left

    if not poll_until(10, all_gone):
        raise Failure(f"windows of the program left after it ended: {left}")
    print("終了 ended the program with code 0")


def main():
    options = zip_options()
    program = os.path.join(options.folder, PROGRAM_FILE)
    log = os.path.join(options.work, "trochoid.log")

    session = Session(options.work)
    try:
        session.start_desktop()
        # Started from another folder: the program finds its DLLs and plugins beside itself.
        app = session.start_program(program, log, cwd=options.work)
        window = session.find_window(app)
        client = session.wait_maximised(window)
        print(f"maximised: client area {client[2]}x{client[3]} at {client[0]},{client[1]}")
        layout = session.wait_layout(log, client, *BOXES, "ButtonDraw", "ButtonClose")
        session.wait_active(window)
        # The program's own windows are found by its file's name: the check of the error boxes and
        # of what is left at the end rely on it.
        if window not in program_windows(session):
            raise Failure(f"the main window is not among the windows of {PROGRAM_FILE}")

        check_one_error_box(session, app, window, layout)
        check_length(session, app, layout)
        check_quit(session, app, layout)
    finally:
        session.stop()


if __name__ == "__main__":
    run_test(main)
