#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The Python reader of the start-up log (StartupLog.py), which the Wine tests and scripts/screenshot
find the controls with, on the program's own output: it finds the definitions in StartupLog.h and
reads each control as the program wrote it."""

import os
import subprocess
import sys
import tempfile

import StartupLog

# Part of what the program wrote on a bare 1280x800 X server, with a line of Qt's own between.
LOG = """\
trochoid.startup: on the screen after 1 ms at 856x511; nothing will maximise it
trochoid.startup: settled after 320 ms at 1280x800
trochoid.startup: canvas 1046x781, 1046x781 pixels
trochoid.startup: control FormMain at 0,0 size 1280x800
trochoid.startup: control PanelMain at 1098,0 size 182x800
trochoid.startup: control EditCP at 1211,50 size 41x24
qt.qpa.xcb: QXcbConnection: XCB error: 3 (BadWindow), sequence: 849, resource id: 2097165
trochoid.startup: control ButtonDraw at 1138,264 size 89x33
trochoid.startup: control Image at 34,1 size 1046x781
"""

EXPECTED = {"FormMain": (0, 0, 1280, 800), "PanelMain": (1098, 0, 182, 800), "EditCP": (1211, 50, 41, 24),
            "ButtonDraw": (1138, 264, 89, 33), "Image": (34, 1, 1046, 781)}


def check(label, found, expected):
    if found != expected:
        raise AssertionError(f"{label}: {found!r}, not {expected!r}")


def main():
    check("the rules", StartupLog.logging_rules(), "trochoid.startup.debug=true")
    cases = [
        ("the program's log", LOG, EXPECTED),
        # A window made later (or a line written again) does not move a control already read.
        ("a control written twice", LOG + "trochoid.startup: control EditCP at -5,7 size 1x1\n", EXPECTED),
        ("a name that starts like another's", "control EditCPX at -5,7 size 1x1\ncontrol EditCP at 1,2 size 3x4",
         {"EditCPX": (-5, 7, 1, 1), "EditCP": (1, 2, 3, 4)}),
        ("a log without controls", LOG.split("trochoid.startup: control")[0], {}),
    ]
    for label, log, expected in cases:
        check(label, StartupLog.controls(log), expected)

    # As scripts/screenshot asks: one line for each name, in the order asked; a name not there fails.
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "StartupLog.py")
    with tempfile.NamedTemporaryFile("w", suffix=".log") as log:
        log.write(LOG)
        log.flush()
        asked = subprocess.run([sys.executable, "-B", script, log.name, "ButtonDraw", "FormMain"],
                               capture_output=True, text=True, timeout=30)
        check("the script's answer", (asked.returncode, asked.stdout), (0, "1138 264 89 33\n0 0 1280 800\n"))
        missing = subprocess.run([sys.executable, "-B", script, log.name, "ButtonDraw", "ButtonClose"],
                                 capture_output=True, text=True, timeout=30)
        check("the script on a name not there", (missing.returncode, missing.stdout), (1, ""))
    print("passed")


if __name__ == "__main__":
    main()
