#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The Windows installer under Wine, as a user installs, starts and removes the program.

    WineSetupTest.py --setup SETUP_EXE --zip ZIP --work FOLDER

In a fresh Wine prefix on a private Xvfb screen under openbox: the installer run with /S puts
exactly the zip's files (and its uninstaller) into the user's %LOCALAPPDATA%\\Programs\\trochoid,
adds the Start-menu entry トロコイド and the Apps & features entry; the installed program starts and
opens maximised, and Alt+F4 ends it; the uninstaller run with /S leaves the user's folders as they
were before and removes the Apps & features entry. Every wait has a bound.
"""

import argparse
import os

from WineInstall import ENTRY, SHORTCUT, UNINSTALL_KEY, Installation, tree
from WineSession import WINE, Failure, Session, poll_until, run_test, zip_options


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", required=True)
    options = zip_options(parser)
    work = options.work
    # The zip's files and folders below its top folder.
    shipped = tree(options.folder)

    session = Session(work)
    try:
        session.start_desktop()
        place = Installation(session)
        users = place.users
        before = tree(users)
        user = place.user
        folder = place.folder
        shortcut = os.path.join(place.start_menu, SHORTCUT)

        installer = session.run([WINE, options.setup, "/S"], timeout=300)
        session.wait_for_wine()
        if installer.returncode != 0:
            raise Failure(f"the installer ended with code {installer.returncode}: "
                          f"{(installer.stdout + installer.stderr).strip()[-500:]}")
        if not os.path.isdir(folder):
            raise Failure(f"nothing installed in {folder}")
        installed = tree(folder)
        if installed != shipped | {"uninstall.exe"}:
            raise Failure(f"installed but not in the zip: {sorted(installed - shipped - {'uninstall.exe'})}; "
                          f"in the zip but not installed: {sorted(shipped | {'uninstall.exe'} - installed)}")
        if not os.path.isfile(shortcut):
            raise Failure(f"no Start-menu entry {shortcut}")
        entry = session.run([WINE, "reg", "query", UNINSTALL_KEY + "\\" + ENTRY, "/v", "UninstallString"])
        if entry.returncode != 0 or "uninstall.exe" not in entry.stdout:
            raise Failure(f"no Apps & features entry: {entry.stdout.strip()} {entry.stderr.strip()}")
        print(f"installed {len(installed)} files and folders, the Start-menu entry and the Apps & features entry")

        windows_program = "C:\\users\\" + user + "\\AppData\\Local\\Programs\\trochoid\\trochoid.exe"
        app = session.start([WINE, windows_program], cwd=work)
        window = session.find_window(app)
        session.wait_maximised(window)
        session.wait_active(window)
        session.xdotool("key", "alt+F4")
        if not poll_until(30, lambda: app.poll() is not None):
            raise Failure("Alt+F4 did not end the installed program")
        session.wait_for_wine()
        print("the installed program opened maximised and closed")

        uninstaller = session.run([WINE, "C:\\users\\" + user + "\\AppData\\Local\\Programs\\trochoid\\uninstall.exe",
                                   "/S"], timeout=300)
        # The uninstaller runs from a copy of itself in the temporary folder, so that it can delete
        # itself: wait for that copy too.
        session.wait_for_wine()
        if uninstaller.returncode != 0:
            raise Failure(f"the uninstaller ended with code {uninstaller.returncode}")
        # That copy is the system's to delete at the next restart (NSIS arranges it): the temporary
        # folder is left out of the comparison.
        temporary = place.temporary_folder()
        left = {path for path in tree(users) - before
                if path != temporary and not path.startswith(temporary + os.sep)}
        gone = before - tree(users)
        if left or gone:
            raise Failure(f"after uninstalling, left behind: {sorted(left)}; gone: {sorted(gone)}")
        if session.run([WINE, "reg", "query", UNINSTALL_KEY + "\\" + ENTRY]).returncode == 0:
            raise Failure("the Apps & features entry is still there")
        print("uninstalled: the user's folders are as before")
    finally:
        session.stop()


if __name__ == "__main__":
    run_test(main)
