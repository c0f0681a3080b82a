# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""What the installer tests under Wine share: where the setup puts the program for the prefix's
user, the Apps & features entries as the registry holds them, the commands a user (or Windows, or
winget) runs to install and uninstall, and pictures of folders to compare before and after."""

import os
import shlex

from WineSession import WINE, Failure

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall"
ENTRY = "trochoid"  # the program's subkey of UNINSTALL_KEY
SHORTCUT = "トロコイド.lnk"
SETUP_TIMEOUT = 300
# The setup's and the uninstaller's exit codes (app/trochoid.nsi).
EXIT_FAILED = 2
EXIT_RUNNING = 3


def tree(folder):
    """Every file and folder below folder, as paths relative to it."""
    found = set()
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            found.add(os.path.relpath(os.path.join(parent, name), folder))
    return found


def files_as_they_are(folder):
    """Each file below folder with what changes when anything writes, replaces or deletes it: its
    inode, size and change time."""
    found = {}
    for parent, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(parent, name)
            status = os.stat(path)
            found[os.path.relpath(path, folder)] = (status.st_ino, status.st_size, status.st_ctime_ns)
    return found


def windows_path(unix_path):
    """Wine's name of a path of this machine: drive Z: is the root."""
    return "Z:" + unix_path.replace("/", "\\")


def parse_reg(text):
    """The keys of a .reg export (REGEDIT5, as reg.exe writes it) as {key: {value name: value}},
    strings as str and DWORDs as int."""
    keys = {}
    values = None
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            values = keys.setdefault(line[1:-1], {})
        elif line.startswith('"') and values is not None:
            name, _, data = line[1:].partition('"=')
            if data.startswith("dword:"):
                values[name] = int(data[len("dword:"):], 16)
            elif data.startswith('"') and data.endswith('"'):
                values[name] = data[1:-1].replace('\\"', '"').replace("\\\\", "\\")
            else:
                values[name] = data
    return keys


class Installation:
    """The prefix's user and where the program goes for them."""

    def __init__(self, session):
        self.session = session
        self.users = os.path.join(session.env["WINEPREFIX"], "drive_c", "users")
        self.user = next(name for name in os.listdir(self.users) if name != "Public")
        self.home = os.path.join(self.users, self.user)
        self.windows_home = "C:\\users\\" + self.user
        self.folder = os.path.join(self.home, "AppData", "Local", "Programs", "trochoid")
        self.start_menu = os.path.join(self.home, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                                       "Programs")

    def windows_name(self, unix_path):
        """The Windows name of a path in the user's folder."""
        relative = os.path.relpath(unix_path, self.home)
        return self.windows_home + "\\" + relative.replace("/", "\\")

    def setup(self, setup_exe, *options):
        """Runs the setup to its end; its exit code."""
        result = self.session.run([WINE, setup_exe, *options], timeout=SETUP_TIMEOUT)
        self.session.wait_for_wine()
        return result.returncode

    def setup_beside_program(self, setup_exe, *options):
        """Runs the setup to its end while the program runs (so not waiting for all of Wine)."""
        return self.session.run([WINE, setup_exe, *options], timeout=SETUP_TIMEOUT).returncode

    def entries(self):
        """The Apps & features entries of the user: {subkey: {value name: value}}."""
        export = os.path.join(self.session.work, "uninstall-entries.reg")
        if os.path.exists(export):
            os.remove(export)
        result = self.session.run([WINE, "reg", "export", UNINSTALL_KEY, windows_path(export), "/y"])
        if result.returncode != 0:
            # No entry at all: the key itself may be missing.
            return {}
        with open(export, encoding="utf-16") as file:
            keys = parse_reg(file.read())
        prefix = UNINSTALL_KEY.replace("HKCU", "HKEY_CURRENT_USER") + "\\"
        return {key[len(prefix):]: values for key, values in keys.items() if key.startswith(prefix)}

    def entry(self):
        """The program's own entry; a failure when there is none or more than one."""
        entries = self.entries()
        if list(entries) != [ENTRY]:
            raise Failure(f"Apps & features entries {sorted(entries)}, not the one {ENTRY!r}")
        return entries[ENTRY]

    def quiet_uninstall(self, entry):
        """Runs the entry's quiet uninstall command, as Windows and winget do, to its end; its exit
        code."""
        command = entry.get("QuietUninstallString", "")
        # "C:\...\uninstall.exe" /S _?=C:\...: the program in quotes, then its arguments, the last of
        # which runs to the end of the line (it may hold spaces).
        program, _, arguments = command[1:].partition('" ')
        if not command.startswith('"') or not program.lower().endswith("uninstall.exe"):
            raise Failure(f"no quiet uninstall command: {command!r}")
        args = arguments.split(" ", 1)
        # Wine quotes an argument with a space when it makes the command line, and NSIS takes _?=
        # only unquoted.
        if " " in args[-1]:
            raise Failure(f"the folder in {command!r} has a space, which this test cannot pass on")
        return self.session.run([WINE, program, *args], timeout=SETUP_TIMEOUT).returncode

    def shortcuts(self):
        return set(os.listdir(self.start_menu)) if os.path.isdir(self.start_menu) else set()

    def temporary_folder(self):
        """The user's temporary folder as Wine has it, relative to the users' folder (Wine 8 puts it
        in the user's folder, Wine 10 in AppData\\Local): NSIS's uninstallers leave their copies
        there."""
        # Expanded by cmd and handed on to winepath as it is: what cmd prints goes through the
        # console's code page, which may lack the characters of the user's name.
        unix = self.session.run([WINE, "cmd", "/c", "winepath", "-u", "%TEMP%"]).stdout.strip()
        relative = os.path.relpath(os.path.realpath(unix), os.path.realpath(self.users)) if unix else ".."
        if relative.startswith(".."):
            raise Failure(f"the temporary folder {unix!r} is not in the users' folders")
        return relative

    def users_tree(self):
        """What the users' folders hold, but for the temporary folder."""
        temporary = self.temporary_folder()
        return {path for path in tree(self.users)
                if path != temporary and not path.startswith(temporary + os.sep)}

    def uninstall_to(self, entry, before, when=""):
        """Runs the entry's quiet uninstall command and checks that it ended with code 0 and left the
        users' folders as before, with no entry."""
        code = self.quiet_uninstall(entry)
        self.session.wait_for_wine()
        if code != 0:
            raise Failure(f"the uninstaller ended with code {code}{when}")
        after = self.users_tree()
        if after != before:
            raise Failure(f"after uninstalling, left behind: {sorted(after - before)}; gone: {sorted(before - after)}")
        if self.entries():
            raise Failure(f"entries left: {self.entries()}")
