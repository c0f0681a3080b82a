// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The program driven as a user drives it under openbox: typing the parameters into their boxes and
// pressing Enter runs the rolling circle to its end and shows the length of the path; the arrow
// keys pan the picture.
#include <gtest/gtest.h>

#include <numbers>

#include "UserOnProgram.h"

using namespace E2e;
using namespace std::chrono_literals;

TEST_F(UserOnProgram, TypedParametersAndEnterRunACycloidWhoseLengthIsEightRadii) {
  ASSERT_NO_FATAL_FAILURE(StartOpenbox());
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());
  const QPoint Home(Marks.ArmX, Marks.AxisY);

  // Entering a box empties it, so typing gives the box exactly the typed text.
  ASSERT_NO_FATAL_FAILURE(ClickIntoBox(RadiusStrip));
  ASSERT_NO_FATAL_FAILURE(TypeIntoBox(RadiusStrip, QStringLiteral("1")));
  ASSERT_NO_FATAL_FAILURE(ClickIntoBox(DistanceStrip));
  ASSERT_NO_FATAL_FAILURE(TypeIntoBox(DistanceStrip, QStringLiteral("1")));
  ASSERT_NO_FATAL_FAILURE(ClickIntoBox(RotationsStrip));

  // Leaving the distance box redrew the starting position with the arm one unit long, not 2.5.
  const QPoint OnShortArm = Home - QPoint(0, Unit / 2), BelowShortArm = Home + QPoint(0, Unit / 2);
  const bool Redrawn = PollUntil(RedrawTimeout, [&] {
    Shot = GrabScreen();
    return ColourAt(Shot, OnShortArm.x(), OnShortArm.y()) == Red &&
           ColourAt(Shot, BelowShortArm.x(), BelowShortArm.y()) != Red;
  });
  ASSERT_TRUE(Redrawn) << "after leaving the distance box with 1: at " << Describe(OnShortArm) << " "
                       << Hex(ColourAt(Shot, OnShortArm.x(), OnShortArm.y())).toStdString() << ", at "
                       << Describe(BelowShortArm) << " "
                       << Hex(ColourAt(Shot, BelowShortArm.x(), BelowShortArm.y())).toStdString();

  ASSERT_NO_FATAL_FAILURE(TypeIntoBox(RotationsStrip, QStringLiteral("1")));
  // Into the length box before the run: leaving a parameter box later would redraw the starting
  // position and put "?" back over the length.
  ASSERT_NO_FATAL_FAILURE(Click(BoxOnScreen(LengthStrip).center()));
  ASSERT_NO_FATAL_FAILURE(Key(QStringLiteral("Return")));

  QString Length;  // the last text copied
  PollUntil(RunTimeout, [&] {
    if (!Program.Running()) return true;
    const QString Copied = CopyLengthBox();
    if (!Copied.isEmpty()) Length = Copied;
    return !Copied.isEmpty() && Copied != QLatin1String("?");
  });
  Shot = GrabScreen();
  ASSERT_TRUE(Program.Running()) << "the program ended during the run with code " << Program.ExitCode();
  // A cycloid (the point on the rim) of one turn is 8 radii long.
  EXPECT_EQ(Length.toStdString(), "8.0000") << "the last text copied from the length box (empty: none)";

  // The last frame: the circle has rolled one turn (2π units) and the path's top, at half a turn,
  // is 2 units above the axis.
  const QPoint Centre = Home + QPoint(qRound(2 * std::numbers::pi * Unit), -Unit);
  for (const QPoint Rim : {Centre + QPoint(0, -Unit), Centre + QPoint(-Unit, 0), Centre + QPoint(Unit, 0)})
    EXPECT_TRUE(ColourNear(Shot, Rim, Blue, 1)) << "no blue circle near " << Describe(Rim);
  EXPECT_FALSE(ColourNear(Shot, Home + QPoint(0, -2 * Unit), Blue, 2)) << "the circle is still at the start";
  const QPoint OnArm = Centre + QPoint(0, Unit / 2);
  EXPECT_EQ(Hex(ColourAt(Shot, OnArm.x(), OnArm.y())).toStdString(), Hex(Red).toStdString())
      << "the arm at " << Describe(OnArm);
  const QPoint PathTop = Home + QPoint(qRound(std::numbers::pi * Unit), -2 * Unit);
  EXPECT_TRUE(ColourNear(Shot, PathTop, Red, 2)) << "no red path near " << Describe(PathTop);

  QuitWithCloseButton();
}

TEST_F(UserOnProgram, ArrowKeysPanThePictureByTwoUnitsAndByTwentyWithShift) {
  ASSERT_NO_FATAL_FAILURE(StartOpenbox());
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());
  ASSERT_NO_FATAL_FAILURE(WaitUntilActive());
  const QRect Canvas = CanvasFromMarks(Shot, Marks);
  const QPoint Home(Marks.ArmX, Marks.AxisY);
  constexpr int Pan = 2 * Unit, ShiftPan = 20 * Unit;  // 2 and 20 world units
  ASSERT_GE(Home.y() + Pan - ShiftPan - ArmAboveAxis, Canvas.top())
      << "the canvas " << Describe(Canvas) << " is too short to show the arm after Shift+Down";

  // The zoom slider has the focus at start; the keys pan and do not move the slider.
  struct TPress {
    const char* Keys;
    QPoint Offset;  // of the picture from its start, after the keys
  };
  for (const TPress& Press :
       {TPress{"Up", {0, Pan}}, TPress{"shift+Down", {0, Pan - ShiftPan}}, TPress{"shift+Up", {0, Pan}},
        TPress{"Right", {-Pan, Pan}}, TPress{"Left", {0, Pan}}, TPress{"Down", {0, 0}}}) {
    ASSERT_NO_FATAL_FAILURE(Key(QLatin1String(Press.Keys)));
    ASSERT_NO_FATAL_FAILURE(ExpectPictureAt(Canvas, Home + Press.Offset, Press.Keys));
  }

  // The same in an edit box: the length box, as entering a parameter box empties it and the pan's
  // redraw would then read an empty box.
  ASSERT_NO_FATAL_FAILURE(Click(BoxOnScreen(LengthStrip).center()));
  ASSERT_NO_FATAL_FAILURE(Key(QStringLiteral("Up")));
  ASSERT_NO_FATAL_FAILURE(ExpectPictureAt(Canvas, Home + QPoint(0, Pan), "Up in the length box"));

  QuitWithCloseButton();
}

// A button does not take the arrow keys: after a mouse click on "描画" they move the focus among
// the right panel's strips, and the picture stays until a control that takes them has the focus.
TEST_F(UserOnProgram, AfterAClickOnDrawTheArrowKeysMoveTheFocusNotThePicture) {
  ASSERT_NO_FATAL_FAILURE(StartOpenbox());
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());
  ASSERT_NO_FATAL_FAILURE(WaitUntilActive());
  const QRect Canvas = CanvasFromMarks(Shot, Marks);
  const QPoint Home(Marks.ArmX, Marks.AxisY);
  constexpr int Pan = 2 * Unit;

  // No rotations: the run ends at once, with the circle where it started.
  ASSERT_NO_FATAL_FAILURE(ClickIntoBox(RotationsStrip));
  ASSERT_NO_FATAL_FAILURE(TypeIntoBox(RotationsStrip, QStringLiteral("0")));
  const QPoint Draw = Placed("ButtonDraw").center();
  ASSERT_NO_FATAL_FAILURE(Click(Draw));
  ASSERT_NO_FATAL_FAILURE(ExpectPictureAt(Canvas, Home, "the run"));
  for (const char* Arrow : {"Right", "Right", "Down", "Left"})
    ASSERT_NO_FATAL_FAILURE(Key(QLatin1String(Arrow)));
  // Keys are handled in order: had an arrow panned, the next pan would not end at this place.
  ASSERT_NO_FATAL_FAILURE(Click(BoxOnScreen(LengthStrip).center()));
  ASSERT_NO_FATAL_FAILURE(Key(QStringLiteral("Up")));
  ASSERT_NO_FATAL_FAILURE(
      ExpectPictureAt(Canvas, Home + QPoint(0, Pan), "the arrows and Up in the length box"));

  QuitWithCloseButton();
}
