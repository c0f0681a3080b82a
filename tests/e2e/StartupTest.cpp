// The real program on an X server: its window's size with and without a window manager, its first
// frame as seen on the screen, and quitting with its "終了" button.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <thread>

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
// openbox is stopped while the program starts and goes on 1.5 s later, long after the time that a
// window without a window manager is given to settle. The canvas still gets the maximised size.
TEST_F(ProgramOnX, UnderAWindowManagerSlowToMaximiseTheCanvasStillFillsTheFreeArea) {
  ASSERT_NO_FATAL_FAILURE(StartOpenbox());
  // Openbox names its check window before it has finished starting, and a window that asks to be
  // mapped while it is stopped then is never managed. A request that only its event loop answers
  // (one more desktop) shows that it is past that.
  const QList<int> Desktops =
      CardinalProperty({QStringLiteral("-root")}, QStringLiteral("_NET_NUMBER_OF_DESKTOPS"));
  ASSERT_EQ(Desktops.size(), 1);
  ASSERT_NO_FATAL_FAILURE(Xdotool({QStringLiteral("set_num_desktops"), QString::number(Desktops[0] + 1)}));
  ASSERT_TRUE(PollUntil(10s, [&] {
    return CardinalProperty({QStringLiteral("-root")}, QStringLiteral("_NET_NUMBER_OF_DESKTOPS")) ==
           QList<int>{Desktops[0] + 1};
  })) << "openbox did not answer a request";
  const pid_t Openbox = static_cast<pid_t>(WindowManager.Pid());
  ASSERT_EQ(kill(Openbox, SIGSTOP), 0);
  // Goes on while the program is being started, whatever the test is doing then (a window manager
  // stopped in the middle of a server grab holds up every client of the X server, the test's too).
  const std::jthread Resume([Openbox] {
    std::this_thread::sleep_for(1500ms);
    kill(Openbox, SIGCONT);
  });
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());
  CheckFirstFrame();
  QuitWithCloseButton();
}

TEST_F(ProgramOnX, WithoutWindowManagerKeepsItsRestoredSizeDrawsTheFirstFrameAndQuits) {
  ASSERT_NO_FATAL_FAILURE(EnsureNoWindowManager());
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());

  EXPECT_EQ(Client.size(), RestoredClientSize);
  // Centred on the screen, give or take the rounding of the centre.
  const QPoint Offset = Client.center() - Shot.rect().center();
  EXPECT_LE(std::abs(Offset.x()), 1);
  EXPECT_LE(std::abs(Offset.y()), 1);

  CheckFirstFrame();
  QuitWithCloseButton();
}
