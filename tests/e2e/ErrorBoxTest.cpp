// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// One user action, at most one error box: with text that is not a number in a box, one click on the
// zoom slider's track or a scroll bar's arrow shows one box, and nothing goes on repeating behind the
// box or after it, whether the box is answered with a key or with the mouse.
#include <gtest/gtest.h>

#include <QRect>
#include <optional>

#include "UserOnProgram.h"

using namespace E2e;
using namespace std::chrono_literals;

namespace {

// Qt repeats a held step half a second after the press, then every 50 ms: a repeat that the box did
// not end shows well within this.
constexpr auto RepeatWatch = 3s;

class ErrorBoxOnProgram : public UserOnProgram {
 protected:
  // The program's visible error boxes: windows captioned with the program file's name.
  QStringList ErrorBoxes() {
    const TToolResult Result =
        RunTool(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--pid"), QString::number(Program.Pid()), QStringLiteral("--name"),
                 QStringLiteral("^trochoid$")});
    return Result.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  // Waits for exactly one box, then for it to be the active window (keys go there).
  void WaitForOneBox(const char* After) {
    QStringList Boxes;
    ASSERT_TRUE(PollUntil(RedrawTimeout,
                          [&] {
                            Boxes = ErrorBoxes();
                            return !Boxes.isEmpty() || !Program.Running();
                          }))
        << "no error box after " << After;
    ASSERT_TRUE(Program.Running());
    ASSERT_EQ(Boxes.size(), 1) << "boxes after " << After;
    ASSERT_TRUE(PollUntil(RedrawTimeout, [&] {
      return RunTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).Output.trimmed() ==
             Boxes.front().trimmed();
    })) << "the box did not become active";
  }

  // The number of boxes stays Count for the whole watch (a repeat would open more).
  void ExpectBoxesStay(int Count, const char* While) {
    int Seen = Count;
    PollUntil(RepeatWatch, [&] {
      Seen = static_cast<int>(ErrorBoxes().size());
      return Seen != Count;
    });
    EXPECT_EQ(Seen, Count) << "error boxes " << While;
  }

  void AnswerBox() {
    ASSERT_NO_FATAL_FAILURE(Key(QStringLiteral("Return")));
    ASSERT_TRUE(PollUntil(RedrawTimeout, [&] { return ErrorBoxes().isEmpty(); })) << "the box stayed open";
  }

  // Clicks the box's one button. The button row lies at the bottom of the box, below its icon and
  // text: the lowest row with anything on the box's plain background holds the button's lower edge.
  void AnswerBoxWithTheMouse() {
    const QStringList Boxes = ErrorBoxes();
    ASSERT_EQ(Boxes.size(), 1);
    const QString Answered = Boxes.front().trimmed();
    const std::optional<QRect> Inside = ClientGeometry(Answered);
    ASSERT_TRUE(Inside.has_value()) << "the box's geometry";
    Shot = GrabScreen();
    const QRgb Background = ColourAt(Shot, Inside->left() + 2, Inside->bottom() - 2);
    int Bottom = -1, Left = -1, Right = -1;
    for (int Y = Inside->bottom() - 2; Y > Inside->center().y() && Bottom < 0; --Y)
      for (int X = Inside->left() + 2; X <= Inside->right() - 2; ++X)
        if (ColourAt(Shot, X, Y) != Background) {
          Bottom = Y;
          if (Left < 0) Left = X;
          Right = X;
        }
    ASSERT_GT(Bottom, 0) << "no button in the box " << Describe(*Inside);
    ASSERT_GE(Right - Left, 20) << "no button in the box " << Describe(*Inside);
    // A button is at least 20 px high.
    ASSERT_NO_FATAL_FAILURE(Click(QPoint((Left + Right) / 2, Bottom - 8)));
    // Another box may open in its place (a new window): that is for the caller to judge.
    ASSERT_TRUE(PollUntil(RedrawTimeout, [&] {
      for (const QString& Box : ErrorBoxes())
        if (Box.trimmed() == Answered) return false;
      return true;
    })) << "the box stayed open after a click on its button";
  }
};

}  // namespace

TEST_F(ErrorBoxOnProgram, OneClickOnTheZoomSlidersTrackWithABadBoxShowsOneBox) {
  ASSERT_NO_FATAL_FAILURE(StartOpenbox());
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());
  ASSERT_NO_FATAL_FAILURE(WaitUntilActive());

  ASSERT_NO_FATAL_FAILURE(ClickIntoBox(RotationsStrip));
  ASSERT_NO_FATAL_FAILURE(TypeIntoBox(RotationsStrip, QStringLiteral("abc")));
  ASSERT_NO_FATAL_FAILURE(Key(QStringLiteral("Tab")));
  ASSERT_NO_FATAL_FAILURE(WaitForOneBox("leaving the box"));
  ASSERT_NO_FATAL_FAILURE(AnswerBox());
  ASSERT_NO_FATAL_FAILURE(WaitUntilActive());

  // The zoom slider's thumb stands at 30 of 1 … 63, near the middle, so a click near the bottom
  // lands below it, on the track: the rightmost line that the style draws there, beside the ticks
  // on the left.
  const QRect Slider = Placed("TrackBarUnit");
  const int Y = Slider.bottom() + 1 - 30;
  Shot = GrabScreen();
  const QRgb Panel = ColourAt(Shot, Slider.left() + 1, Y);
  int TrackEdge = -1;
  for (int X = Slider.left() + 1; X <= Slider.right(); ++X)
    if (ColourAt(Shot, X, Y) != Panel) TrackEdge = X;
  ASSERT_GT(TrackEdge, Slider.left() + Slider.width() / 3)
      << "no track found in the zoom slider at row " << Y;
  const QPoint Track(TrackEdge - 2, Y);
  ASSERT_NO_FATAL_FAILURE(Click(Track));
  ASSERT_NO_FATAL_FAILURE(WaitForOneBox("the click on the track"));
  ExpectBoxesStay(1, "while the box is open");
  ASSERT_NO_FATAL_FAILURE(AnswerBox());
  ExpectBoxesStay(0, "after the box was answered");

  QuitWithCloseButton();
}

// The click on the arrow moves the focus out of the emptied box, which is reported; the press itself
// must not go on to the arrow once the box is closed, whatever the box's own clicks were.
TEST_F(ErrorBoxOnProgram, OneClickOnAScrollBarArrowWithAnEmptiedBoxShowsOneBoxAnsweredWithTheMouse) {
  ASSERT_NO_FATAL_FAILURE(StartOpenbox());
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());
  ASSERT_NO_FATAL_FAILURE(WaitUntilActive());

  ASSERT_NO_FATAL_FAILURE(ClickIntoBox(RotationsStrip));
  // The horizontal scroll bar's left arrow is a square at its left end.
  const QRect Across = Placed("ScrollBarYoko");
  const QPoint Arrow(Across.left() + Across.height() / 2, Across.center().y());
  ASSERT_NO_FATAL_FAILURE(Click(Arrow));
  ASSERT_NO_FATAL_FAILURE(WaitForOneBox("the click on the scroll bar's arrow"));
  ASSERT_NO_FATAL_FAILURE(AnswerBoxWithTheMouse());
  ExpectBoxesStay(0, "after the box was answered with the mouse");

  QuitWithCloseButton();
}
