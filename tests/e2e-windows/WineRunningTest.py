#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The uninstaller and the setup under Wine while the program runs, and the uninstaller while
another program holds one of its files.

    WineRunningTest.py --setup SETUP_EXE --holder HOLD_FILE_EXE --work FOLDER

The setup installs silently and the installed program starts. While it runs, the Apps & features
entry's quiet uninstall command and then the setup, silently, must each end with exit code 3 and
change nothing: every file as it was (none rewritten or deleted), the entry and the Start-menu entry
as they were. Once the program is closed, HOLD_FILE_EXE keeps one of its DLLs open, shared with
nobody, as another program may: the uninstaller must end with code 2 and keep that file, itself,
the entry and the Start-menu entry. Once the file is free, the uninstaller leaves the user's folders
as they were before the setup. Every wait has a bound.
"""

import argparse
import os
import select
import shutil
import subprocess

from WineInstall import EXIT_FAILED, EXIT_RUNNING, SHORTCUT, Installation, files_as_they_are
from WineSession import WINE, Failure, Session, poll_until, run_test

HELD = "Qt6Core.dll"


def state(installed):
    """What the setup and the uninstaller may change."""
    return files_as_they_are(installed.folder), installed.entries(), installed.shortcuts()


def check_unchanged(installed, before, what):
    files, entries, shortcuts = state(installed)
    if files != before[0]:
        changed = sorted(path for path in set(files) | set(before[0]) if files.get(path) != before[0].get(path))
        raise Failure(f"{what} changed files: {changed[:10]}")
    if entries != before[1]:
        raise Failure(f"{what} changed the Apps & features entries: {entries}")
    if shortcuts != before[2]:
        raise Failure(f"{what} changed the Start-menu entries: {sorted(shortcuts)}")


def check_with_program_running(session, installed, setup):
    program = installed.windows_name(os.path.join(installed.folder, "trochoid.exe"))
    app = session.start([WINE, program], cwd=session.work)
    window = session.find_window(app)
    before = state(installed)
    entry = before[1]["trochoid"]

    code = installed.quiet_uninstall(entry)
    if code != EXIT_RUNNING:
        raise Failure(f"with the program running the uninstaller ended with code {code}, not {EXIT_RUNNING}")
    check_unchanged(installed, before, "the uninstaller, with the program running,")
    print(f"with the program running: the uninstaller ended with code {code} and changed nothing")

    code = installed.setup_beside_program(setup, "/S")
    if code != EXIT_RUNNING:
        raise Failure(f"with the program running the setup ended with code {code}, not {EXIT_RUNNING}")
    check_unchanged(installed, before, "the setup, with the program running,")
    print(f"with the program running: the setup ended with code {code} and changed nothing")

    session.wait_active(window)
    session.xdotool("key", "alt+F4")
    if not poll_until(30, lambda: app.poll() is not None):
        raise Failure("Alt+F4 did not end the installed program")
    session.wait_for_wine()


def check_with_file_held(session, installed, holder_exe):
    held = os.path.join(installed.folder, HELD)
    holder = subprocess.Popen([WINE, holder_exe, installed.windows_name(held)], env=session.env,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    session.processes.append(holder)
    ready, _, _ = select.select([holder.stdout], [], [], 60)
    said = holder.stdout.readline().strip() if ready else b""
    if said != b"held":
        raise Failure(f"the holder did not hold {HELD}: {said!r}, exit code {holder.poll()}")
    entry = installed.entry()

    code = installed.quiet_uninstall(entry)
    if code != EXIT_FAILED:
        raise Failure(f"with {HELD} held the uninstaller ended with code {code}, not {EXIT_FAILED}")
    kept = [os.path.join(installed.folder, name) for name in (HELD, "uninstall.exe")]
    kept.append(os.path.join(installed.start_menu, SHORTCUT))
    missing = [path for path in kept if not os.path.isfile(path)]
    if missing:
        raise Failure(f"with {HELD} held the uninstaller deleted {missing}")
    if installed.entry() != entry:
        raise Failure(f"with {HELD} held the uninstaller changed the entry: {installed.entry()}")
    print(f"with {HELD} held: the uninstaller ended with code {code}, kept it, itself and both entries")

    holder.stdin.close()
    if not poll_until(30, lambda: holder.poll() is not None):
        raise Failure("the holder did not end")
    session.wait_for_wine()
    return entry


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", required=True)
    parser.add_argument("--holder", required=True)
    parser.add_argument("--work", required=True)
    options = parser.parse_args()

    work = os.path.abspath(options.work)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)

    session = Session(work)
    try:
        session.start_desktop()
        installed = Installation(session)
        before = installed.users_tree()
        code = installed.setup(options.setup, "/S")
        if code != 0:
            raise Failure(f"the setup ended with code {code}")
        installed.entry()

        check_with_program_running(session, installed, options.setup)
        entry = check_with_file_held(session, installed, options.holder)

        installed.uninstall_to(entry, before, " once nothing held the files")
        print("once the files were free: uninstalled, the user's folders as before")
    finally:
        session.stop()


if __name__ == "__main__":
    run_test(main)
