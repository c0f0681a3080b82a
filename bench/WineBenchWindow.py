#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The window benchmark of the Windows build, run under Wine as the Windows program runs.

    WineBenchWindow.py --zip ZIP --program BENCH_WINDOW_EXE --work FOLDER [--runs N] [--screen WxH]
                       [-- BENCH_WINDOW_ARGUMENT...]

Unpacks the Windows zip into FOLDER and puts bench_window.exe beside trochoid.exe, so that it loads
the zip's Qt, runtime and plugins and nothing of the build; then runs it N times, each a fresh
process, in one fresh Wine prefix on a private Xvfb screen under openbox (the end-to-end tests'
session), and prints its lines as they are, for scripts/bench to take the medians. Not a test: a
run that fails is reported on standard error and left out.
"""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e-windows"))
from WineSession import WINE, Failure, Session, unpack_zip  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zip", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--screen", default="1920x1080")
    parser.add_argument("arguments", nargs="*")
    options = parser.parse_args()
    screen = tuple(int(n) for n in options.screen.split("x"))

    work = os.path.abspath(options.work)
    folder = unpack_zip(options.zip, work)
    program = os.path.join(folder, os.path.basename(options.program))
    shutil.copy(options.program, program)

    session = Session(work, screen=screen)
    try:
        session.start_desktop()
        for _ in range(options.runs):
            try:
                result = session.run([WINE, program, *options.arguments], timeout=300)
            except subprocess.TimeoutExpired:
                print("bench_window.exe did not end within 300 s", file=sys.stderr)
                continue
            # One run's processes end before the next starts.
            session.wait_for_wine()
            sys.stdout.write(result.stdout)
            sys.stdout.flush()
            if result.returncode != 0:
                print(f"bench_window.exe ended with code {result.returncode}: {result.stderr.strip()}",
                      file=sys.stderr)
    finally:
        session.stop()


if __name__ == "__main__":
    try:
        main()
    except Failure as error:
        print(f"WineBenchWindow: {error}", file=sys.stderr)
        sys.exit(1)
