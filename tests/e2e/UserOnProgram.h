// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The fixture of the tests that drive the real program as a user does under openbox: clicks into
// the parameter boxes, typing, keys, and reading the length box through the clipboard.
#pragma once

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "ProgramOnX.h"

namespace E2e {

using namespace std::chrono_literals;

// The right panel's strips from the top, each holding a box, and the boxes' object names.
enum TStrip { RadiusStrip = 0, DistanceStrip = 1, RotationsStrip = 2, LengthStrip = 3 };
constexpr const char* BoxNames[] = {"EditHankei", "EditCP", "EditKai", "EditNagasa"};

// A run of 126 frames at 32 ms takes about 4 s; a busy machine may take many times that.
constexpr auto RunTimeout = 120s;
constexpr auto RedrawTimeout = 20s;
constexpr auto ClipboardTimeout = 5s;

// What the clipboard holds before a copy, so that a copy that did not happen is not mistaken for an
// old one.
inline const QString NothingCopied = QStringLiteral("trochoid-e2e: nothing copied");

inline std::string DescribeMarks(const std::optional<TFrameMarks>& Marks) {
  if (!Marks) return "no red arm crossed by a silver x-axis";
  return QStringLiteral("arm at column %1 from row %2 to %3, x-axis at row %4")
      .arg(Marks->ArmX)
      .arg(Marks->ArmTop)
      .arg(Marks->ArmBottom)
      .arg(Marks->AxisY)
      .toStdString();
}

class UserOnProgram : public ProgramOnX {
 protected:
  QRect BoxOnScreen(TStrip Strip) const { return Placed(BoxNames[Strip]); }
  void Click(QPoint Point) {
    Xdotool({QStringLiteral("mousemove"), QString::number(Point.x()), QString::number(Point.y()),
             QStringLiteral("click"), QStringLiteral("1")});
  }
  void Key(const QString& Keys) { Xdotool({QStringLiteral("key"), Keys}); }
  void Type(const QString& Text) { Xdotool({QStringLiteral("type"), Text}); }

  // Columns of the box's inside that hold dark (text or caret) pixels.
  static int DarkColumns(const QImage& Shot, const QRect& Box) {
    int Columns = 0;
    for (int X = Box.left() + 3; X <= Box.right() - 3; ++X)
      for (int Y = Box.top() + 4; Y <= Box.bottom() - 4; ++Y)
        if (qGray(ColourAt(Shot, X, Y)) < 128) {
          ++Columns;
          break;
        }
    return Columns;
  }

  // As a user does, looks before going on: a click into a box shows it emptied (at most the caret
  // left), and typed text shows in it. Events of separate xdotool runs may otherwise overtake each
  // other on a busy machine.
  void ClickIntoBox(TStrip Strip) {
    const QRect Box = BoxOnScreen(Strip);
    ASSERT_NO_FATAL_FAILURE(Click(Box.center()));
    QImage Seen;
    ASSERT_TRUE(PollUntil(RedrawTimeout,
                          [&] {
                            Seen = GrabScreen();
                            return DarkColumns(Seen, Box) <= 1;
                          }))
        << "box " << Strip << " was not emptied by the click";
  }
  void TypeIntoBox(TStrip Strip, const QString& Text) {
    const QRect Box = BoxOnScreen(Strip);
    ASSERT_NO_FATAL_FAILURE(Type(Text));
    ASSERT_TRUE(PollUntil(RedrawTimeout, [&] { return DarkColumns(GrabScreen(), Box) >= 2; }))
        << "the typed text did not show in box " << Strip;
  }

  // Keys go to the active window; openbox activates a new window by itself, eventually.
  void WaitUntilActive() {
    QString Active;
    const bool Ok = PollUntil(RedrawTimeout, [&] {
      Active = RunTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).Output.trimmed();
      return Active == Window;
    });
    ASSERT_TRUE(Ok) << "the active window is " << Active.toStdString() << ", not the program's "
                    << Window.toStdString();
  }

  // Copies the length box's text as a user would: a drag across the box selects all of it (a
  // double-click selects only "8" of "8.0000", as Qt breaks words at the point), Ctrl+C copies it.
  // Empty when nothing was copied. Without assertions, as it is polled.
  QString CopyLengthBox() {
    QClipboard* Clipboard = QGuiApplication::clipboard();
    Clipboard->setText(NothingCopied);
    const QRect Box = BoxOnScreen(LengthStrip);
    constexpr int Inset = 3;  // inside the box's frame, before the text's first character
    // Each drag starts at the other end of the box: two presses at one spot in quick succession
    // would make a double-click, which selects by words.
    int From = Box.left() + Inset, To = Box.right() - Inset;
    if (!FDragFromLeft) std::swap(From, To);
    FDragFromLeft = !FDragFromLeft;
    const QString Y = QString::number(Box.center().y());
    const TToolResult Select = RunTool(
        QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(From), Y, QStringLiteral("mousedown"),
         QStringLiteral("1"), QStringLiteral("mousemove"), QString::number(To), Y, QStringLiteral("mouseup"),
         QStringLiteral("1"), QStringLiteral("key"), QStringLiteral("ctrl+c")});
    if (!Select.Finished || Select.ExitCode != 0) return {};
    // A read while the selection changes hands may come back empty; a box never copies nothing.
    QString Text;
    PollUntil(ClipboardTimeout, [&] {
      Text = Clipboard->text();
      return !Text.isEmpty() && Text != NothingCopied;
    });
    return Text == NothingCopied ? QString() : Text;
  }

  // Waits until the red arm and the x-axis stand at Home (the arm's column, the axis' row) with
  // the arm's start-up length, which a change of scale would alter.
  void ExpectPictureAt(const QRect& Canvas, QPoint Home, const char* After) {
    std::optional<TFrameMarks> Found;
    const bool Moved = PollUntil(RedrawTimeout, [&] {
      if (!Program.Running()) return true;
      Shot = GrabScreen();
      Found = FindFrameMarks(Shot, Canvas);
      return Found && Found->ArmX == Home.x() && Found->AxisY == Home.y();
    });
    ASSERT_TRUE(Program.Running()) << "the program ended after " << After;
    ASSERT_TRUE(Moved) << "after " << After << " expected the arm's column and the x-axis at "
                       << Describe(Home) << ", found " << DescribeMarks(Found);
    EXPECT_EQ(Found->ArmTop, Found->AxisY - ArmAboveAxis) << "after " << After;
    EXPECT_EQ(Found->ArmBottom, Found->AxisY + ArmBelowAxis) << "after " << After;
  }

 private:
  bool FDragFromLeft = true;
};

}  // namespace E2e
