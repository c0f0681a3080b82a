#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT
"""The real program with Debian's screen reader, Orca, as a blind user meets it: keys only.

The session of ScreenReaderTest.py (a private X server, session bus and AT-SPI bus) with openbox
on it, a speech server whose sound goes nowhere (a machine without a sound device makes its
default output hang), and Orca, whose debug log tells what it says. The test presses keys as a
user would, waits for Orca to say what a user must hear, and only then presses the next: Orca holds
each key for a moment before it hands it on to the program, and on a busy machine that moment grows.

Usage: OrcaTest.py PROGRAM [unittest options]
"""

import os
import re
import subprocess
import sys
import threading
import tty
import unittest

import ScreenReaderTest as Base
from ScreenReaderTest import PollUntil, Stop

Program = ""
StartTimeout = 60.0  # Orca and the program each start in seconds; the sanitizer build is slower
SpeechTimeout = 30.0  # from a key to what Orca says about it
RunTimeout = 90.0  # a run of one rotation at 32 ms a frame takes 4 s
OtherOrcaTimeout = 120.0

# What Orca writes to its debug log for each utterance; a voice may follow the closing quote.
UtteranceLine = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*(?:voice=\S+)?\s*\{.*\})?\s*$")


class TTerminalLog:
    """A log file that is a terminal. Orca writes its debug log through a buffer that it never
    flushes, so what it said stays unseen for as long as its other output takes to fill the buffer;
    written to a terminal, the same output goes out line by line. Read as it comes, so that Orca
    never waits for the terminal."""

    def __init__(self):
        self.FMaster, self.FSlave = os.openpty()
        tty.setraw(self.FSlave)  # no echo, no line-end translation
        self.Path = os.ttyname(self.FSlave)
        self.FText = bytearray()
        self.FLock = threading.Lock()
        self.FThread = threading.Thread(target=self.Drain, daemon=True)
        self.FThread.start()

    def Drain(self):
        while True:
            try:
                Chunk = os.read(self.FMaster, 65536)
            except OSError:
                return
            if not Chunk:
                return
            with self.FLock:
                self.FText += Chunk

    def Lines(self):
        with self.FLock:
            Text = bytes(self.FText)
        return Text.decode("utf-8", errors="replace").splitlines()


def OtherOrcas():
    """Orca refuses to start while another Orca of the same user runs, on whatever display."""
    Found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return Found.stdout.split()


class TReader:
    """Openbox, the speech server and Orca on the session, and what Orca has said so far."""

    def __init__(self, Session):
        self.FSession = Session
        Home = os.environ["HOME"]
        # The speech server's sound goes to libao's null driver; the server is ours, so that it
        # goes with the session instead of outliving it as the one Orca would start.
        with open(os.path.join(Home, ".libao"), "w") as File:
            File.write("default_driver=null\n")
        Config = os.path.join(Home, ".config", "speech-dispatcher")
        os.makedirs(Config)
        with open(os.path.join(Config, "speechd.conf"), "w") as File:
            File.write('AudioOutputMethod "libao"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n')
        self.FLog = TTerminalLog()
        Output = open(os.path.join(Session.FFolder, "reader.out"), "wb")
        self.FOutput = Output.name
        try:
            Session.Start(["openbox"], stdout=Output, stderr=subprocess.STDOUT)
            Session.Start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", Config],
                          stdout=Output, stderr=subprocess.STDOUT)
            if not PollUntil(StartTimeout, lambda: os.path.exists(
                    os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock"))):
                raise RuntimeError("the speech server did not open its socket:\n" + self.Output())
            if PollUntil(OtherOrcaTimeout, lambda: not OtherOrcas()) is False:
                raise RuntimeError("another Orca of this user (%s) kept running" % " ".join(OtherOrcas()))
            self.FOrca = Session.Start(["orca", "--debug-file", self.FLog.Path], stdout=Output,
                                       stderr=subprocess.STDOUT)
        finally:
            Output.close()
        # Orca speaks once it listens.
        if not PollUntil(StartTimeout, lambda: self.FOrca.poll() is not None or self.Utterances()):
            raise RuntimeError("Orca said nothing:\n" + self.Output())
        if self.FOrca.poll() is not None:
            raise RuntimeError("Orca ended:\n" + self.Output())

    def Output(self):
        with open(self.FOutput, errors="replace") as File:
            return File.read()

    def Utterances(self):
        """Everything Orca has said, in order."""
        return [Match.group(1) for Match in map(UtteranceLine.search, self.FLog.Lines()) if Match]


Session = None
Reader = None
pyatspi = None


def setUpModule():
    global Session, Reader, pyatspi
    Session = Base.TSession(False)
    try:
        Reader = TReader(Session)
    except BaseException:
        Session.Stop()
        raise
    import pyatspi as Module
    pyatspi = Module


def tearDownModule():
    if Session is not None:
        Session.Stop()


class ProgramUnderOrca(unittest.TestCase):
    def setUp(self):
        self.FHeard = 0  # utterances already matched: each wait looks only at what came after
        self.FOutput = open(os.path.join(Session.FFolder, "program.out"), "w+b")
        self.addCleanup(self.FOutput.close)
        self.FProgram = Session.Start([Program], stdout=self.FOutput, stderr=subprocess.STDOUT)
        self.addCleanup(Stop, self.FProgram)

    def Transcript(self):
        return "\n".join("  " + Utterance for Utterance in Reader.Utterances())

    def Hear(self, Why, Pattern, Timeout=SpeechTimeout):
        """Waits until Orca says something that Pattern (a regular expression) matches from its start;
        everything said up to it counts as heard."""
        Expression = re.compile(Pattern)

        def Heard():
            Utterances = Reader.Utterances()
            for Index in range(self.FHeard, len(Utterances)):
                if Expression.match(Utterances[Index]):
                    return Index + 1
            return None

        Index = PollUntil(Timeout, lambda: self.FProgram.poll() is not None or Heard())
        self.assertIsNone(self.FProgram.poll(), "the program ended:\n" + self.ProgramOutput())
        if not Index:
            self.fail("Orca did not say %s (%s) after utterance %d; it said:\n%s"
                      % (Why, Pattern, self.FHeard, self.Transcript()))
        Said = Reader.Utterances()[self.FHeard:Index]
        self.FHeard = Index
        return Said

    def ProgramOutput(self):
        self.FOutput.seek(0)
        return self.FOutput.read().decode(errors="replace")

    def Press(self, *Keys):
        subprocess.run(["xdotool", "key", *Keys], check=True, timeout=SpeechTimeout)

    def Box(self, Name):
        """The program's box of this name, as the reader sees it."""
        def Find():
            try:
                return next((Control for Control in Base.ProgramControls(self.FProgram.pid) or []
                             if Control.name == Name and Control.getRole() == pyatspi.ROLE_TEXT), None)
            except Exception:
                return None  # a control left the bus while it was read
        Box = PollUntil(StartTimeout, Find)
        self.assertIsNotNone(Box, "the box " + Name)
        return Box

    def Type(self, Name, Text):
        """Types Text into the focused box Name, a key at a time, and waits until the program has it."""
        Box = self.Box(Name)
        Before = Box.queryText().getText(0, -1)
        self.Press(*Text)
        Typed = PollUntil(SpeechTimeout, lambda: Box.queryText().getText(0, -1) == Before + Text)
        self.assertTrue(Typed, "%s reads %r after typing %r" % (Name, Box.queryText().getText(0, -1), Text))

    def testAKeyboardUserHearsEveryBoxTheResultAndTheError(self):
        # At start: the window, then the zoom slider, which has the focus, with its value.
        self.Hear("the window", r"トロコイド\b", StartTimeout)
        self.Hear("the zoom slider and its value", r"拡大率 .*\b30\b", StartTimeout)
        # Orca's title command (Orca+Enter on the keypad) names the window. It comes first: the same key
        # soon after Enter would count as its second press, which is another command.
        self.Press("Insert+KP_Enter")
        self.Hear("the window's title", r"トロコイド$")
        # Each row: a key, what Orca must say after it, the description it must then read (a reader
        # drops one that nearly repeats the name), and what is then typed into the box it entered
        # (entering a box empties it). 1, 1 and 1 roll a circle once with its rim point.
        Steps = [
            ("Tab", "the horizontal scroll bar", r"横スクロール", r"図を左右に動かします", None),
            ("Tab", "the vertical scroll bar", r"縦スクロール", r"図を上下に動かします", None),
            ("Tab", "the radius box", r"円の半径 (?!panel)", r"x 軸の上を転がる円の半径", "1"),
            ("Tab", "the distance box", r"中心から点までの距離 ", r"曲線を描く点と円の中心との距離", "1"),
            ("Tab", "the rotations box", r"回転数 ", r"円が転がる回転の数", "1"),
        ]
        for Key, Why, Said, Described, Typed in Steps:
            self.Press(Key)
            self.Hear(Why + " after " + Key, Said)
            self.Hear("the description of " + Why, Described)
            if Typed:
                self.Type(Said.split()[0], Typed)
        # Enter runs; its end announces the length in full, and the focus stays in the box.
        self.Press("Return")
        Said = self.Hear("the length", r"(notification )?長さ 8\.0000\b", RunTimeout)
        self.assertNotIn("描いた曲線の長さ", " ".join(Said), "the focus moved to the length box")
        self.assertTrue(self.Box("回転数").getState().contains(pyatspi.STATE_FOCUSED), "the focus left the box")
        # Into the length box, announced with its whole text: "?", since leaving a box reads the boxes
        # anew, selected by the Tab. A text-attribute run that ends short drops the "?".
        self.Press("Tab")
        Said = self.Hear("the length box with its text", r"\? selected")
        self.assertTrue(any(re.match(r"長さ .*\btext\b", Utterance) for Utterance in Said),
                        "the length box was not announced")
        # Back into a box, a text that is not a number, and out: the conversion error.
        self.Press("shift+Tab")
        self.Hear("the rotations box after shift+Tab", r"回転数 ")
        self.Type("回転数", "1")
        self.Press("shift+Tab")
        self.Hear("the distance box after shift+Tab", r"中心から点までの距離 ")
        self.Type("中心から点までの距離", "abc")
        self.Press("Tab")
        Message = "'abc' は浮動小数点数ではありません"
        Said = self.Hear("the conversion error", r".*" + Message)
        Said += self.Hear("the box's button", r"OK\b")
        self.assertEqual(sum(Utterance.count(Message) for Utterance in Said), 1,
                         "the message read more than once")
        self.Press("Return")
        self.Hear("the rotations box after the error box", r"回転数 ")
        # What Orca said along the way, for whoever reads the test's output.
        sys.stderr.write("Orca said:\n%s\n" % self.Transcript())


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    Program = sys.argv.pop(1)
    unittest.main(verbosity=2)
