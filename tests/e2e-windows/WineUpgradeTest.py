#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The setup over an older version under Wine, as a user upgrades.

    WineUpgradeTest.py --setup SETUP_EXE --zip ZIP --product PRODUCT_NSH --make-setup SCRIPT --work FOLDER

Makes the setup of an older version (a lower version number in a copy of PRODUCT_NSH) that ships one
file more than ZIP, in a folder of its own, with SCRIPT (scripts/lib/windows-setup), and installs
it, silently, into a folder the user chose, where the user then keeps a file of their own. The
current SETUP_EXE, silently and with no folder given, must go into that same folder and leave there
exactly the zip's files, its uninstaller and the user's file: the older version's extra file and
folder are gone. There is one Apps & features entry, of the current version and that folder, and
one Start-menu entry. The entry's quiet uninstall command then leaves the user's folders as they
were before, but for the user's own file. Every wait has a bound.
"""

import argparse
import os
import re
import shutil
import subprocess

from WineInstall import SHORTCUT, Installation, tree
from WineSession import Failure, Session, run_test, zip_options

# What only the older version ships: a file in a folder of its own.
OLDER_ONLY = os.path.join("older", "dropped.txt")
USER_FILE = "メモ.txt"


def lower_version(version):
    """A version before x.y.z: the last non-zero number one less, those after it 9."""
    numbers = [int(part) for part in version.split(".")]
    for index in reversed(range(len(numbers))):
        if numbers[index] > 0:
            numbers[index] -= 1
            numbers[index + 1:] = [9] * (len(numbers) - index - 1)
            return ".".join(map(str, numbers))
    raise Failure(f"no version comes before {version}")


def make_older_setup(options, work):
    """The older version's setup: the zip's files and one more, under a lower version. Returns the
    setup and its version."""
    stage = os.path.join(work, "older")
    shutil.copytree(options.folder, stage)
    os.makedirs(os.path.dirname(os.path.join(stage, OLDER_ONLY)))
    with open(os.path.join(stage, OLDER_ONLY), "w") as file:
        file.write("shipped by the older version only\n")
    with open(options.product, encoding="utf-8") as file:
        product = file.read()
    match = re.search(r'^!define VERSION "([0-9.]+)"$', product, re.MULTILINE)
    if not match:
        raise Failure(f"no VERSION in {options.product}")
    current = match.group(1)
    older = lower_version(current)
    older_product = os.path.join(work, "older-product.nsh")
    with open(older_product, "w", encoding="utf-8") as file:
        file.write(product.replace(match.group(0), f'!define VERSION "{older}"'))
    setup = os.path.join(work, f"trochoid-{older}-setup.exe")
    made = subprocess.run([options.make_setup, stage, older_product, setup], capture_output=True, text=True,
                          timeout=300)
    if made.returncode != 0:
        raise Failure(f"the older setup was not made: {(made.stdout + made.stderr).strip()[-1000:]}")
    return setup, older, current


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", required=True)
    parser.add_argument("--product", required=True)
    parser.add_argument("--make-setup", required=True)
    options = zip_options(parser)
    work = options.work
    shipped = tree(options.folder)
    older_setup, older, current = make_older_setup(options, work)
    print(f"made the setup of {older}, which ships {OLDER_ONLY} besides the zip's files")

    session = Session(work)
    try:
        session.start_desktop()
        installed = Installation(session)
        before = installed.users_tree()
        shortcuts_before = installed.shortcuts()
        # A folder of the user's choice (no space in it: the test passes the entry's command on as
        # Wine's arguments, see Installation.quiet_uninstall).
        chosen = os.path.join(installed.home, "アプリ", "trochoid")

        code = installed.setup(older_setup, "/S", "/D=" + installed.windows_name(chosen))
        if code != 0:
            raise Failure(f"the older setup ended with code {code}")
        if tree(chosen) != shipped | {OLDER_ONLY, os.path.dirname(OLDER_ONLY), "uninstall.exe"}:
            raise Failure(f"the older setup installed {sorted(tree(chosen))}")
        if installed.entry().get("DisplayVersion") != older:
            raise Failure(f"the older setup's entry: {installed.entry()}")
        with open(os.path.join(chosen, USER_FILE), "w", encoding="utf-8") as file:
            file.write("the user's own\n")
        print(f"installed {older} into {installed.windows_name(chosen)}, with the user's {USER_FILE}")

        code = installed.setup(options.setup, "/S")
        if code != 0:
            raise Failure(f"the setup over {older} ended with code {code}")
        if os.path.exists(installed.folder):
            raise Failure(f"the setup made a second copy in {installed.folder}, not in the installed one's folder")
        expected = shipped | {"uninstall.exe", USER_FILE}
        found = tree(chosen)
        if found != expected:
            raise Failure(f"after the upgrade, not shipped: {sorted(found - expected)}; "
                          f"missing: {sorted(expected - found)}")
        entry = installed.entry()
        if (entry.get("DisplayVersion"), entry.get("InstallLocation")) != (current, installed.windows_name(chosen)):
            raise Failure(f"the entry after the upgrade: {entry}")
        # Apps & features shows the size in KiB: the program's files, give or take a little.
        size = sum(os.path.getsize(os.path.join(chosen, path)) for path in shipped
                   if os.path.isfile(os.path.join(chosen, path))) / 1024
        if not 0.9 * size <= entry.get("EstimatedSize", 0) <= 1.1 * size:
            raise Failure(f"EstimatedSize {entry.get('EstimatedSize')} KiB for {size:.0f} KiB of files")
        if installed.shortcuts() - shortcuts_before != {SHORTCUT} or shortcuts_before - installed.shortcuts():
            raise Failure(f"Start-menu entries after the upgrade: {sorted(installed.shortcuts())}")
        print(f"upgraded to {current} in the same folder: the zip's files, the uninstaller and the user's file; "
              f"one entry ({entry['EstimatedSize']} KiB), one Start-menu entry")

        code = installed.quiet_uninstall(entry)
        session.wait_for_wine()
        if code != 0:
            raise Failure(f"the uninstaller ended with code {code}")
        kept = {os.path.relpath(path, installed.users)
                for path in (os.path.join(chosen, USER_FILE), chosen, os.path.dirname(chosen))}
        after = installed.users_tree()
        if after - before != kept or before - after:
            raise Failure(f"after uninstalling, left behind: {sorted(after - before - kept)}; "
                          f"gone: {sorted(before - after)}; the user's: {sorted(kept & after)}")
        if installed.entries():
            raise Failure(f"entries left: {installed.entries()}")
        print(f"uninstalled: nothing left but the user's {USER_FILE}")
    finally:
        session.stop()


if __name__ == "__main__":
    run_test(main)
