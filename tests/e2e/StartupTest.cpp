// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The real program on an X server: its window's size with and without a window manager, its first
// frame as seen on the screen, and quitting with its "終了" button.
#include <gtest/gtest.h>
#include <signal.h>

#include <QRegularExpression>
#include <chrono>
#include <cstdlib>

#include "ProgramOnX.h"

using namespace E2e;
using namespace std::chrono_literals;

TEST_F(ProgramOnX, UnderOpenboxFillsTheWorkAreaDrawsTheFirstFrameAndQuits) {
  ASSERT_NO_FATAL_FAILURE(StartOpenbox());
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());

  const QList<int> Work = CardinalProperty({QStringLiteral("-root")}, QStringLiteral("_NET_WORKAREA"));
  ASSERT_GE(Work.size(), 4);
  const QList<int> Extents =
      CardinalProperty({QStringLiteral("-id"), Window}, QStringLiteral("_NET_FRAME_EXTENTS"));
  ASSERT_EQ(Extents.size(), 4);  // left, right, top, bottom
  const QRect Frame = Client.adjusted(-Extents[0], -Extents[2], Extents[1], Extents[3]);
  EXPECT_EQ(Describe(Frame), Describe(QRect(Work[0], Work[1], Work[2], Work[3])));

  CheckFirstFrame();
  QuitWithCloseButton();
}

// A window manager that maximises the window late (a loaded machine, a desktop still starting up):
// openbox is stopped while the program starts, and goes on only once the program's window exists
// and has asked openbox to map it, long after the quiet time that tells a window that its desktop
// is done with it. The canvas still gets the maximised size.
TEST_F(ProgramOnX, UnderAWindowManagerSlowToMaximiseTheCanvasStillFillsTheFreeArea) {
  ASSERT_NO_FATAL_FAILURE(StartOpenbox());
  // Whatever fails below, openbox goes on at the end: a window manager stopped in the middle of a
  // server grab would hold up every client of the X server, the test's too.
  struct TStopped {
    pid_t Pid;
    bool Stopped = true;
    void GoOn() {
      if (Stopped) kill(Pid, SIGCONT);
      Stopped = false;
    }
    ~TStopped() { GoOn(); }
  };
  const auto Openbox = static_cast<pid_t>(WindowManager.Pid());
  ASSERT_EQ(kill(Openbox, SIGSTOP), 0);
  TStopped Stopped{Openbox};
  ASSERT_NO_FATAL_FAILURE(LaunchProgram());
  // The window exists once it bears the program's title and process id; its request to be
  // maximised, written just before it asks to be mapped, says it has asked. Openbox, stopped, cannot
  // map it: the window waits unmapped for its window manager.
  QString Waiting;
  const bool Asked = PollUntil(20s, [&] {
    if (!Program.Running()) return true;
    const TToolResult Search =
        RunTool(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--pid"), QString::number(Program.Pid()),
                 QStringLiteral("--name"), QStringLiteral("^%1$").arg(Title)});
    const QStringList Found = Search.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (Found.size() != 1) return false;
    const TToolResult State = RunTool(
        QStringLiteral("xprop"), {QStringLiteral("-id"), Found.front(), QStringLiteral("_NET_WM_STATE")});
    if (!State.Output.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT"))) return false;
    Waiting = Found.front();
    return true;
  });
  ASSERT_TRUE(Program.Running()) << "the program ended early with code " << Program.ExitCode();
  ASSERT_TRUE(Asked) << "the program's window did not ask to be mapped maximised";
  const TToolResult Info = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Waiting});
  EXPECT_TRUE(Info.Output.contains(QLatin1String("IsUnMapped")))
      << "the window was mapped while its window manager was stopped:\n"
      << Info.Output.toStdString();
  Stopped.GoOn();
  ASSERT_NO_FATAL_FAILURE(FindWindow());
  ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());
  CheckFirstFrame();
  QuitWithCloseButton();
}

// Nothing will maximise the window on a bare X server: it takes the screen's work area itself.
TEST_F(ProgramOnX, WithoutWindowManagerTakesTheWholeScreenDrawsTheFirstFrameAndQuits) {
  ASSERT_NO_FATAL_FAILURE(EnsureNoWindowManager());
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());

  EXPECT_EQ(Describe(Client), Describe(Shot.rect()));

  CheckFirstFrame();
  QuitWithCloseButton();
}

// A window manager that died (killed, crashed) leaves its _NET_SUPPORTING_WM_CHECK on the root
// window, but the window it names went with it: nothing will maximise the program's window, which
// takes the screen's work area itself instead of waiting for a maximise that never comes.
TEST_F(ProgramOnX, AfterTheWindowManagerDiedTakesTheWholeScreenDrawsTheFirstFrameAndQuits) {
  ASSERT_NO_FATAL_FAILURE(StartOpenbox());
  ASSERT_EQ(kill(static_cast<pid_t>(WindowManager.Pid()), SIGKILL), 0);
  ASSERT_TRUE(WindowManager.WaitForExit(10s)) << "openbox did not die";
  const TToolResult Left =
      RunTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
  ASSERT_TRUE(Left.Output.contains(QLatin1String("window id #"))) << "the root window's property went too";

  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());
  EXPECT_EQ(Describe(Client), Describe(Shot.rect()));

  CheckFirstFrame();
  QuitWithCloseButton();
}
