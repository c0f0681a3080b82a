#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The setup, the program and the uninstaller under Wine for a user whose name is Japanese, so
that every path the three meet (the profile, the programs folder, the temporary folder) is not ASCII.

    WineUserNameTest.py --setup SETUP_EXE --work FOLDER

A fresh Wine prefix whose user is USER (its profile folder must carry that name). The setup
installs silently into that user's programs folder; the installed program opens maximised, and 1,
1 and 1 typed into its boxes and a click on 描画 give the length 8.0000; 終了 ends it with exit code
0. The Apps & features entry's quiet uninstall command then leaves the user's folders as they were.
Every wait has a bound.
"""

import argparse
import os

from WineInstall import Installation, tree
from WineRunTest import BOXES, check_length, check_quit
from WineSession import Failure, Session, run_test, zip_options

USER = "山田花子"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", required=True)
    options = zip_options(parser)
    work = options.work

    session = Session(work, user=USER)
    try:
        session.start_desktop()
        installed = Installation(session)
        if installed.user != USER:
            raise Failure(f"the prefix's user is {installed.user!r}, not {USER!r}")
        before = installed.users_tree()
        code = installed.setup(options.setup, "/S")
        if code != 0:
            raise Failure(f"the setup ended with code {code}")
        if tree(installed.folder) != tree(options.folder) | {"uninstall.exe"}:
            raise Failure(f"the setup installed {sorted(tree(installed.folder))} into {installed.folder}")
        entry = installed.entry()
        program = installed.windows_name(os.path.join(installed.folder, "trochoid.exe"))
        if entry.get("DisplayIcon") != program:
            raise Failure(f"the entry names {entry.get('DisplayIcon')!r}, not {program!r}")
        print(f"installed into {installed.windows_name(installed.folder)}")

        log = os.path.join(work, "trochoid.log")
        app = session.start_program(program, log, cwd=work)
        window = session.find_window(app)
        client = session.wait_maximised(window)
        layout = session.wait_layout(log, client, *BOXES, "ButtonDraw", "ButtonClose")
        session.wait_active(window)
        check_length(session, app, layout)
        check_quit(session, app, layout)
        session.wait_for_wine()

        installed.uninstall_to(entry, before)
        print("uninstalled: the user's folders as before")
    finally:
        session.stop()


if __name__ == "__main__":
    run_test(main)
