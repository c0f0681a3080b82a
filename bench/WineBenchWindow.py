#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The window benchmark of the Windows build, run under Wine as the Windows program runs.

    WineBenchWindow.py --zip ZIP --program EXE [--program EXE...] --work FOLDER [--runs N]
                       [--screen WxH] [-- ARGUMENT...]

Unpacks the Windows zip into FOLDER and puts each program (bench_window.exe and the bare windows
to compare with) beside trochoid.exe, so that it loads the zip's Qt, runtime and plugins and nothing
of the build; then runs each N times, in turn, each run a fresh process, in one fresh Wine prefix on
a private Xvfb screen under openbox (the end-to-end tests' session), and prints their lines, each
after the name of the program that printed it, for scripts/bench to take the medians. The
arguments go to every program. Not a test: a run that fails is reported on standard error and left
out.
"""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e-windows"))
from WineSession import WINE, Failure, Session, zip_options  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, action="append")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--screen", default="1920x1080")
    parser.add_argument("arguments", nargs="*")
    options = zip_options(parser)
    screen = tuple(int(n) for n in options.screen.split("x"))

    programs = []
    for source in options.program:
        programs.append(os.path.join(options.folder, os.path.basename(source)))
        shutil.copy(source, programs[-1])

    session = Session(options.work, screen=screen)
    try:
        session.start_desktop()
        # In turn rather than one program after the other, so that a change of load during the
        # runs falls on all of them alike.
        for _ in range(options.runs):
            for program in programs:
                name = os.path.splitext(os.path.basename(program))[0]
                try:
                    result = session.run([WINE, program, *options.arguments], timeout=300)
                except subprocess.TimeoutExpired:
                    print(f"{name}.exe did not end within 300 s", file=sys.stderr)
                    continue
                # One run's processes end before the next starts.
                session.wait_for_wine()
                for line in result.stdout.splitlines():
                    print(name, line)
                sys.stdout.flush()
                if result.returncode != 0:
                    print(f"{name}.exe ended with code {result.returncode}: {result.stderr.strip()}",
                          file=sys.stderr)
    finally:
        session.stop()


if __name__ == "__main__":
    try:
        main()
    except Failure as error:
        print(f"WineBenchWindow: {error}", file=sys.stderr)
        sys.exit(1)
