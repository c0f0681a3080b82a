# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""What the end-to-end tests and scripts under Wine share: their options and the unpacked zip, a
private Xvfb screen with openbox, a fresh Wine prefix made on it, starting the program with its
start-up log, finding its window and checking it is maximised, where its controls are, and bounded
waits."""

import argparse
import os
import shutil
import subprocess
import sys
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import StartupLog  # noqa: E402

WINE = "/usr/lib/wine/wine64"  # Debian's 64-bit Wine, not on PATH
WINESERVER = "/usr/lib/wine/wineserver"
SCREEN = (1280, 800)  # the tests' screen; another may be asked for
TITLE = "トロコイド"


class Failure(Exception):
    pass


def run_test(main):
    """Runs a test's main: prints "passed", or the failure and exits with 1."""
    try:
        main()
    except Failure as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
    print("passed")


def poll_until(seconds, condition, step=0.2):
    """True once condition() holds, False if it did not within the bound."""
    end = time.monotonic() + seconds
    while True:
        if condition():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(step)


class Session:
    def __init__(self, work, screen=SCREEN, user=None):
        """user: the name of the prefix's Windows user (its profile folder's); Wine takes it from
        the Unix user's, USER or else the password database. By default this machine's user."""
        self.work = work
        self.screen = screen
        self.processes = []
        # Nothing of the build on Wine's path: the program must find what it loads by itself.
        self.env = {k: v for k, v in os.environ.items() if k not in ("WINEPATH", "WAYLAND_DISPLAY")}
        self.env.update(LC_ALL="C.UTF-8", WINEPREFIX=os.path.join(work, "wineprefix"),
                        WINEDLLOVERRIDES="mscoree,mshtml=", WINEDEBUG="-all")
        if user:
            self.env.update(USER=user, LOGNAME=user)

    def start(self, args, env=None, stderr=subprocess.DEVNULL, **kwargs):
        process = subprocess.Popen(args, env=env or self.env, stdout=subprocess.DEVNULL, stderr=stderr, **kwargs)
        self.processes.append(process)
        return process

    def start_program(self, program, log, **kwargs):
        """Starts a Windows program with its start-up log written to the file log. Wine hands the
        program no QT_* variable of this side, but a WINEQT_* one as QT_*; and Qt writes the log of a
        program without a console to the debugger unless told to write it to stderr."""
        env = dict(self.env, WINEQT_LOGGING_RULES=StartupLog.logging_rules(), WINEQT_FORCE_STDERR_LOGGING="1")
        with open(log, "w", encoding="utf-8") as out:
            return self.start([WINE, program], env=env, stderr=out, **kwargs)

    def run(self, args, timeout=30, stdin=None):
        return subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=timeout,
                              input=stdin)

    def xdotool(self, *args):
        result = self.run(["xdotool", *args])
        if result.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
        return result.stdout

    def start_desktop(self):
        """Xvfb, openbox once it manages windows, and a Wine prefix made on that display (a prefix
        keeps the display it was made with)."""
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                    f"{self.screen[0]}x{self.screen[1]}x24", "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            raise Failure("Xvfb gave no display number")
        self.env["DISPLAY"] = ":" + number
        self.start(["openbox"])
        # A window manager that runs names its check window on the root window.
        if not poll_until(20, lambda: "window id" in self.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout):
            raise Failure("openbox did not start managing windows")
        self.make_prefix()

    def make_prefix(self):
        """wineboot --init, checked. A prefix without its system folder makes every later start
        fail far from the cause; once in a CI run the installer failed at once with exit code 53
        (Wine's 'not found'). Such a prefix is made once more before the test gives up."""
        prefix = self.env["WINEPREFIX"]
        for attempt in (1, 2):
            boot = self.run([WINE, "wineboot", "--init"], timeout=300)
            self.wait_for_wine()
            if os.path.isfile(os.path.join(prefix, "drive_c", "windows", "system32", "kernel32.dll")):
                return
            print(f"wineboot (attempt {attempt}) left no complete prefix: exit code {boot.returncode}; "
                  f"{boot.stderr.strip()[-500:]}", flush=True)
            self.kill_wine()
            shutil.rmtree(prefix, ignore_errors=True)
        raise Failure("wineboot made no complete Wine prefix")

    def wait_for_wine(self):
        """Until every process of the prefix has ended."""
        self.run([WINESERVER, "-w"], timeout=300)

    def kill_wine(self):
        """Ends every process of the prefix and its server."""
        subprocess.run([WINESERVER, "-k"], env=self.env, capture_output=True, timeout=30)

    def stop(self):
        if os.path.isdir(self.env["WINEPREFIX"]):
            self.kill_wine()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()

    def find_window(self, program):
        """The X window of the program's main window, once it is there."""
        window = None

        def found():
            nonlocal window
            ids = self.run(["xdotool", "search", "--name", f"^{TITLE}$"]).stdout.split()
            window = ids[0] if ids else None
            return window is not None

        if not poll_until(120, found):
            raise Failure(f"no window named {TITLE} appeared (program exit code {program.poll()})")
        return window

    def wait_maximised(self, window):
        """The client area (x, y, width, height on the screen) once the window is maximised."""
        geometry = {}
        state = ""

        def maximised():
            nonlocal state
            state = self.run(["xprop", "-id", window, "_NET_WM_STATE"]).stdout.strip()
            # xwininfo's absolute position (xdotool's counts the frame twice).
            names = {"Absolute upper-left X": "X", "Absolute upper-left Y": "Y", "Width": "WIDTH",
                     "Height": "HEIGHT"}
            for line in self.run(["xwininfo", "-id", window]).stdout.splitlines():
                key, _, value = line.strip().partition(":")
                if key in names:
                    geometry[names[key]] = int(value)
            return ("_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state
                    and geometry.get("WIDTH") == self.screen[0])

        if not poll_until(30, maximised):
            raise Failure(f"the window is not maximised: {geometry}, {state}")
        if geometry["Y"] + geometry["HEIGHT"] > self.screen[1]:
            raise Failure(f"the window reaches past the screen: {geometry}")
        return geometry["X"], geometry["Y"], geometry["WIDTH"], geometry["HEIGHT"]

    def wait_layout(self, log, client, *names):
        """Where the program put its controls, from its start-up log once the window has settled and
        the log names each of names: {name: (x, y, width, height)} on the screen. The layout must be
        the window's as it is on the screen: client (x, y, width, height, as wait_maximised gives it)
        has the size of the window that the program laid out."""
        placed = {}

        def written():
            nonlocal placed
            with open(log, encoding="utf-8", errors="replace") as text:
                placed = StartupLog.controls(text.read())
            return all(name in placed for name in ("FormMain", *names))

        if not poll_until(60, written):
            with open(log, encoding="utf-8", errors="replace") as text:
                raise Failure(f"the program did not say where its controls are: {text.read()[-2000:]!r}")
        if placed["FormMain"][2:] != tuple(client[2:]):
            raise Failure(f"the program laid out a window of {placed['FormMain'][2:]}, "
                          f"its inside on the screen is {tuple(client[2:])}")
        return {name: (x + client[0], y + client[1], width, height) for name, (x, y, width, height) in placed.items()}

    def wait_active(self, window):
        """Keys go to the active window; openbox activates a new window by itself, eventually."""
        if not poll_until(20, lambda: self.run(["xdotool", "getactivewindow"]).stdout.strip() == window):
            raise Failure("the program's window did not become active")


def zip_options(parser=None):
    """The options of a script that runs the Windows zip, --zip ZIP and --work FOLDER besides those
    that parser has already: FOLDER emptied, the zip unpacked into it, and its one folder as
    options.folder."""
    parser = parser or argparse.ArgumentParser()
    parser.add_argument("--zip", required=True)
    parser.add_argument("--work", required=True)
    options = parser.parse_args()
    options.work = os.path.abspath(options.work)
    options.folder = unpack_zip(options.zip, options.work)
    return options


def unpack_zip(zip_path, work):
    """Empties WORK, unpacks the zip into it and returns the one folder that the zip holds."""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(os.path.join(work, "unpacked"))
    folders = os.listdir(os.path.join(work, "unpacked"))
    if len(folders) != 1:
        raise Failure(f"the zip holds {folders}, not one folder")
    return os.path.join(work, "unpacked", folders[0])
