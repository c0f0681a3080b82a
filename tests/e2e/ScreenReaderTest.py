#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT
"""The real program as a screen reader meets it over AT-SPI.

A private session bus with the AT-SPI bus launcher on it, accessibility switched on through the
bus as a screen reader switches it on, and the program on a private X server, or with --wayland as a
Wayland client of a private weston desktop (headless, where no input can be sent: the reader's
actions are the only way to drive the program there). The reader's side is
pyatspi, the library of Debian's screen reader: it finds every control under its Japanese name,
sets the three boxes through their editable text, presses 描画 through its action and reads the
length; and it hears the length box as read-only and the parameter boxes as editable.

Usage: ScreenReaderTest.py [--wayland] PROGRAM [unittest options]
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

Program = ""
Wayland = False
StartTimeout = 20.0
RunTimeout = 60.0  # a run of 63 frames at 32 ms takes 2 s; a busy machine may take many times that
ExitTimeout = 20.0
Poll = 0.05


def DieWithParent():
    """Runs in each child before exec: it must not outlive the test when that is killed."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
    os.setpgid(0, 0)  # and what it starts goes with it


def ScrubCallerEnvironment():
    """Removes the caller's settings that must not reach the programs of the tests, as listed in
    CallerEnvironment.txt beside this file (the C++ end-to-end tests read the same list)."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "CallerEnvironment.txt")) as File:
        Names = [Line.strip() for Line in File if Line.strip() and not Line.lstrip().startswith("#")]
    for Name in Names:
        for Variable in list(os.environ):
            if Variable == Name or Name.endswith("*") and Variable.startswith(Name[:-1]):
                del os.environ[Variable]


def PollUntil(Timeout, Condition):
    """Polls Condition until it gives a true value or Timeout seconds pass; its last value."""
    Deadline = time.monotonic() + Timeout
    while True:
        Value = Condition()
        if Value or time.monotonic() >= Deadline:
            return Value
        time.sleep(Poll)


def ReadLine(File, Timeout):
    """The first line a child writes to File, bounded by Timeout; empty if none came."""
    Text = b""
    Deadline = time.monotonic() + Timeout
    while b"\n" not in Text:
        Left = Deadline - time.monotonic()
        if Left <= 0 or not select.select([File], [], [], Left)[0]:
            break
        Chunk = os.read(File.fileno(), 256)
        if not Chunk:
            break
        Text += Chunk
    return Text.decode().strip() if b"\n" in Text else ""


class TSession:
    """The X server, the session bus and the AT-SPI bus launcher, stopped in reverse order."""

    def __init__(self, Wayland):
        self.FChildren = []
        self.FBus = None
        self.FFolder = tempfile.mkdtemp(prefix="trochoid-a11y-")  # mode 0700
        try:
            self.StartAll(Wayland)
        except BaseException:
            self.Stop()
            raise

    def StartAll(self, Wayland):
        Home = os.path.join(self.FFolder, "home")
        Runtime = os.path.join(self.FFolder, "runtime")
        os.mkdir(Home, 0o700)
        os.mkdir(Runtime, 0o700)
        # Nothing from the caller's desktop may leak in.
        ScrubCallerEnvironment()
        os.environ.update({"HOME": Home, "XDG_RUNTIME_DIR": Runtime, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        if Wayland:
            os.environ.update({"WAYLAND_DISPLAY": self.StartWeston(Runtime), "QT_QPA_PLATFORM": "wayland"})
        else:
            Display = self.StartReporting(["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24",
                                           "-nolisten", "tcp", "-noreset"])
            os.environ.update({"DISPLAY": ":" + Display, "QT_QPA_PLATFORM": "xcb"})
        Bus = self.StartReporting(["dbus-daemon", "--session", "--nofork", "--nosyslog",
                                   "--address=unix:dir=" + Runtime, "--print-address={fd}"])
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = Bus
        self.FBus = Gio.DBusConnection.new_for_address_sync(
            Bus, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)

        self.Start(["/usr/libexec/at-spi-bus-launcher"])
        if not PollUntil(StartTimeout, lambda: self.HasOwner("org.a11y.Bus")):
            raise RuntimeError("the AT-SPI bus launcher did not take its name")
        # What a screen reader does when it starts: the programs of the session turn their bridges on.
        self.FBus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                            GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                            None, Gio.DBusCallFlags.NONE, 10000, None)

    def StartWeston(self, Runtime):
        """Weston's headless desktop with the pixman renderer and its desktop shell; its socket name.
        The options changed between weston 10 (Debian 12) and 14 (Debian 13)."""
        Help = subprocess.run(["weston", "--help"], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=StartTimeout)
        Text = Help.stdout + Help.stderr
        Socket = "trochoid-a11y-%d" % os.getpid()
        self.Start(["weston", "--backend=" + ("headless-backend.so" if "headless-backend.so" in Text else "headless"),
                    "--renderer=pixman" if "--renderer" in Text else "--use-pixman", "--width=1280",
                    "--height=1024", "--socket=" + Socket, "--no-config", "--idle-time=0"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not PollUntil(StartTimeout, lambda: os.path.exists(os.path.join(Runtime, Socket))):
            raise RuntimeError("weston did not open its socket")
        return Socket

    def HasOwner(self, Name):
        Reply = self.FBus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    "NameHasOwner", GLib.Variant("(s)", (Name,)), GLib.VariantType("(b)"),
                                    Gio.DBusCallFlags.NONE, 10000, None)
        return Reply.unpack()[0]

    def Start(self, Arguments, **Options):
        Child = subprocess.Popen(Arguments, stdin=subprocess.DEVNULL, preexec_fn=DieWithParent, **Options)
        self.FChildren.append(Child)
        return Child

    def StartReporting(self, Arguments):
        """Starts a server that writes where it listens to the descriptor in place of {fd}."""
        Read, Write = os.pipe()
        try:
            Child = self.Start([Argument.replace("{fd}", str(Write)) for Argument in Arguments], pass_fds=(Write,),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        finally:
            os.close(Write)
        with os.fdopen(Read, "rb", buffering=0) as File:
            Line = ReadLine(File, StartTimeout)
        if not Line:
            raise RuntimeError("%s did not report where it listens (exit code %s)" % (Arguments[0], Child.poll()))
        return Line

    def Stop(self):
        if self.FBus is not None:
            self.FBus.close_sync(None)
        for Child in reversed(self.FChildren):
            Stop(Child)
        shutil.rmtree(self.FFolder, ignore_errors=True)


def Stop(Child):
    """Asks a child and what it started to end, then kills them if they do not; waits either way."""
    for Signal in (signal.SIGTERM, signal.SIGKILL):
        if Child.poll() is not None:
            break
        try:
            os.killpg(Child.pid, Signal)
        except ProcessLookupError:
            pass
        try:
            Child.wait(5)
        except subprocess.TimeoutExpired:
            pass
    try:
        os.killpg(Child.pid, signal.SIGKILL)  # helpers it left behind
    except ProcessLookupError:
        pass


Session = None
pyatspi = None


def setUpModule():
    global Session, pyatspi
    Session = TSession(Wayland)
    # The reader's library finds the accessibility bus through the session bus set up above.
    import pyatspi as Module
    pyatspi = Module


def tearDownModule():
    if Session is not None:
        Session.Stop()


def Descendants(Accessible):
    Found = []
    for Index in range(Accessible.childCount):
        Child = Accessible.getChildAtIndex(Index)
        if Child is not None:
            Found.append(Child)
            Found.extend(Descendants(Child))
    return Found


def ProgramControls(Pid):
    """Everything the program of this process id shows a reader, or None while it is not on the
    accessibility bus. Usable once the session's bus is up (pyatspi connects when imported)."""
    import pyatspi as Atspi
    Desktop = Atspi.Registry.getDesktop(0)
    for Index in range(Desktop.childCount):
        Application = Desktop.getChildAtIndex(Index)
        try:
            if Application is None or Application.get_process_id() != Pid:
                continue
            return Descendants(Application)
        except GLib.GError:
            continue  # it left the bus, or is not on it yet
    return None


class ProgramUnderReader(unittest.TestCase):
    def setUp(self):
        self.FOutput = tempfile.TemporaryFile()
        self.FProgram = Session.Start([Program], stdout=self.FOutput, stderr=subprocess.STDOUT)
        self.addCleanup(self.FOutput.close)
        self.addCleanup(Stop, self.FProgram)
        self.FControls = PollUntil(StartTimeout, lambda: self.FProgram.poll() is not None or self.Controls(True))
        self.assertIsNone(self.FProgram.poll(), "the program ended early:\n" + self.Output())
        if not self.FControls:
            Why = "did not appear on the accessibility bus" if self.Controls(False) is None else \
                "showed no canvas (トロコイドの図): its window did not settle at its first size"
            self.fail("the program " + Why + ":\n" + self.Output())

    def Output(self):
        self.FOutput.seek(0)
        return self.FOutput.read().decode(errors="replace")

    def Controls(self, WithCanvas):
        """Everything the program shows the reader (WithCanvas: once its canvas is there, made once
        the window has settled at its first size, with the first picture); None before."""
        Controls = ProgramControls(self.FProgram.pid)
        if Controls is None or WithCanvas and not any(Control.name == "トロコイドの図" for Control in Controls):
            return None
        return Controls

    def Find(self, Name, Role):
        """The one control of this name and role. Roles are compared as AT-SPI numbers: the names the
        library gives them change between releases (Debian 12's "push button" is "button" in Debian 13)."""
        Found = [Control for Control in self.FControls if Control.name == Name and Control.getRole() == Role]
        self.assertEqual(len(Found), 1, "controls named %s with the role %s; all: %s" % (
            Name, Role, [(Control.name, Control.getRoleName()) for Control in self.FControls]))
        return Found[0]

    def Press(self, Name):
        Action = self.Find(Name, pyatspi.ROLE_PUSH_BUTTON).queryAction()
        Names = [Action.getName(Index) for Index in range(Action.nActions)]
        self.assertIn("Press", Names, "the actions of %s" % Name)
        self.assertTrue(Action.doAction(Names.index("Press")), "pressing %s" % Name)

    def Text(self, Box):
        return Box.queryText().getText(0, -1)

    def testEveryControlIsFoundUnderItsJapaneseName(self):
        # Each row: a name the reader announces and the kind it announces with it.
        Expected = [
            ("トロコイド", pyatspi.ROLE_FRAME),  # the window
            ("図", pyatspi.ROLE_PANEL),  # the picture panel
            ("拡大率", pyatspi.ROLE_SLIDER),
            ("横スクロール", pyatspi.ROLE_SCROLL_BAR),
            ("縦スクロール", pyatspi.ROLE_SCROLL_BAR),
            ("トロコイドの図", pyatspi.ROLE_FILLER),  # the canvas
            ("設定", pyatspi.ROLE_PANEL),  # the right panel and its strips
            ("円の半径", pyatspi.ROLE_PANEL),
            ("円の半径", pyatspi.ROLE_TEXT),
            ("中心から点まで", pyatspi.ROLE_PANEL),
            ("中心から点までの距離", pyatspi.ROLE_TEXT),
            ("回転数", pyatspi.ROLE_PANEL),
            ("回転数", pyatspi.ROLE_TEXT),
            ("長さ", pyatspi.ROLE_PANEL),
            ("長さ", pyatspi.ROLE_TEXT),
            ("速さ", pyatspi.ROLE_PANEL),
            ("早い、遅い", pyatspi.ROLE_LABEL),
            ("速さ", pyatspi.ROLE_SLIDER),
            ("描画", pyatspi.ROLE_PUSH_BUTTON),
            ("終了", pyatspi.ROLE_PANEL),
            ("終了", pyatspi.ROLE_PUSH_BUTTON),
        ]
        for Name, Role in Expected:
            with self.subTest(name=Name, role=str(Role)):
                self.Find(Name, Role)
        Unnamed = [Control.getRoleName() for Control in self.FControls if not Control.name]
        self.assertEqual(Unnamed, [], "controls without a name")

    def testTheLengthBoxIsReadOnlyAndTheParameterBoxesEditable(self):
        # Each row: a box, whether the reader is told it cannot type there, and its text at start.
        # The toolkit's line edit calls itself editable even when read-only (and offers no way to
        # take that back short of replacing its whole accessible interface); a reader goes by the
        # read-only state.
        Boxes = [("円の半径", False, "1"), ("中心から点までの距離", False, "2.5"), ("回転数", False, "3"),
                 ("長さ", True, "?")]
        for Name, ReadOnly, Text in Boxes:
            with self.subTest(box=Name):
                Box = self.Find(Name, pyatspi.ROLE_TEXT)
                States = Box.getState()
                self.assertEqual(States.contains(pyatspi.STATE_READ_ONLY), ReadOnly, "read-only")
                if not ReadOnly:
                    self.assertTrue(States.contains(pyatspi.STATE_EDITABLE), "editable")
                self.assertEqual(self.Text(Box), Text)

    def testBoxesSetThroughTheirTextAndDrawPressedGiveTheLengthOfACycloidArch(self):
        # Two runs, each setting every box to a text other than the one it holds, so a box left unset
        # gives another length: half a turn of a point on the rim of a circle of radius 2 traces half
        # a cycloid arch, 4 radii long; a whole turn with radius 1, a whole arch of 8 radii.
        Length = self.Find("長さ", pyatspi.ROLE_TEXT)
        for Run in ([("円の半径", "2"), ("中心から点までの距離", "2"), ("回転数", "0.5")],
                    [("円の半径", "1"), ("中心から点までの距離", "1"), ("回転数", "1")]):
            with self.subTest(run=Run):
                for Name, Text in Run:
                    Box = self.Find(Name, pyatspi.ROLE_TEXT)
                    self.assertNotEqual(self.Text(Box), Text, Name + " already holds it")
                    self.assertTrue(Box.queryEditableText().setTextContents(Text), "setting " + Name)
                    self.assertEqual(self.Text(Box), Text, Name)
                self.Press("描画")
                # A run starts by emptying the length to "?", which it shows until its last frame.
                self.assertTrue(PollUntil(RunTimeout, lambda: self.Text(Length) == "?"), "the run did not start")
                Read = PollUntil(RunTimeout, lambda: self.FProgram.poll() is None
                                 and self.Text(Length) not in ("", "?") and self.Text(Length))
                self.assertIsNone(self.FProgram.poll(), "the program ended during the run:\n" + self.Output())
                self.assertEqual(Read, "8.0000", "the length box")

        self.Press("終了")
        try:
            Code = self.FProgram.wait(ExitTimeout)
        except subprocess.TimeoutExpired:
            self.fail("still running after 終了 was pressed")
        self.assertEqual(Code, 0, self.Output())


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    if sys.argv[1] == "--wayland":
        Wayland = True
        sys.argv.pop(1)
    Program = sys.argv.pop(1)
    unittest.main(verbosity=2)
