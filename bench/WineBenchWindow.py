#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The window benchmark of the Windows build, run under Wine as the Windows program runs.

    WineBenchWindow.py --zip ZIP --program EXE [--program EXE...] --work FOLDER [--runs N]
                       [--screen WxH] [--variant NAME PROGRAM VARIABLE=VALUE...] [-- ARGUMENT...]

Unpacks the Windows zip into FOLDER and puts each program (bench_window.exe and the bare windows
to compare with) beside trochoid.exe, so that it loads the zip's Qt, runtime and plugins and nothing
of the build; then runs each N times, in turn, each run a fresh process, in one fresh Wine prefix on
a private Xvfb screen under openbox (the end-to-end tests' session), and prints their lines, each
after the name of the program that printed it, for scripts/bench to take the medians. A variant is
one of the programs (named as its file is, without .exe) run once more in each round with a
variable set in its environment (Wine hands it on: it starts neither with QT_ nor with WINE), its
lines printed after NAME. The arguments go to every program. Not a test: a run that fails is
reported on standard error and left out.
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
    parser.add_argument("--variant", nargs=3, action="append", default=[],
                        metavar=("NAME", "PROGRAM", "VARIABLE=VALUE"))
    parser.add_argument("arguments", nargs="*")
    options = zip_options(parser)
    screen = tuple(int(n) for n in options.screen.split("x"))

    # (name, program, environment) of each run of a round.
    runs = []
    for source in options.program:
        program = os.path.join(options.folder, os.path.basename(source))
        shutil.copy(source, program)
        runs.append((os.path.splitext(os.path.basename(program))[0], program, {}))
    for name, of, assignment in options.variant:
        variable, _, value = assignment.partition("=")
        program = next((p for n, p, _ in runs if n == of), None)
        if program is None or not variable:
            raise Failure(f"variant {name}: no program {of}, or no VARIABLE=VALUE in {assignment!r}")
        runs.append((name, program, {variable: value}))

    session = Session(options.work, screen=screen)
    try:
        session.start_desktop()
        # In turn rather than one program after the other, so that a change of load during the
        # runs falls on all of them alike.
        for _ in range(options.runs):
            for name, program, environment in runs:
                what = " ".join([*(f"{k}={v}" for k, v in environment.items()), os.path.basename(program)])
                saved = dict(session.env)
                session.env.update(environment)
                try:
                    result = session.run([WINE, program, *options.arguments], timeout=300)
                except subprocess.TimeoutExpired:
                    print(f"{what} did not end within 300 s", file=sys.stderr)
                    continue
                finally:
                    session.env = saved
                # One run's processes end before the next starts.
                session.wait_for_wine()
                for line in result.stdout.splitlines():
                    print(name, line)
                sys.stdout.flush()
                if result.returncode != 0:
                    print(f"{what} ended with code {result.returncode}: {result.stderr.strip()}",
                          file=sys.stderr)
    finally:
        session.stop()


if __name__ == "__main__":
    try:
        main()
    except Failure as error:
        print(f"WineBenchWindow: {error}", file=sys.stderr)
        sys.exit(1)
