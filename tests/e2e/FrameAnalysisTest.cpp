// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The screenshot analysis on made-up screens, so that a failure of the end-to-end tests points at
// the program and not at the analysis.
#include <gtest/gtest.h>

#include <QPainter>

#include "FrameAnalysis.h"

using namespace E2e;

namespace {

constexpr QRgb PanelGrey = 0xEFEFEF;

// A screen with a window background, a white bevel row above the free area, and a bitmap of
// Bitmap's size at Free's top-left corner holding a first frame: axes through the home pixel, a
// circle of 30 px on the x-axis and the arm from its centre 75 px down.
QImage MadeUpScreen(const QRect& Free, const QSize& Bitmap, bool YAxisReachesTop) {
  QImage Screen(640, 480, QImage::Format_RGB32);
  Screen.fill(PanelGrey);
  const QRect Canvas(Free.topLeft(), Bitmap);
  const QPoint Home = HomePixel(Canvas);
  QPainter Painter(&Screen);
  Painter.fillRect(QRect(Free.left() - 5, Free.top() - 1, Free.width() + 10, 1), QColor(White));
  Painter.setClipRect(Canvas);  // the picture ends with the bitmap
  Painter.fillRect(Canvas, QColor(White));
  Painter.fillRect(QRect(Canvas.left(), Home.y(), Canvas.width(), 1), QColor(Silver));
  const int AxisTop = YAxisReachesTop ? Canvas.top() : Canvas.top() + 1;
  Painter.fillRect(QRect(Home.x(), AxisTop, 1, Canvas.bottom() - AxisTop + 1), QColor(Silver));
  Painter.setPen(QColor(Blue));
  Painter.drawEllipse(QPoint(Home.x(), Home.y() - 30), 30, 30);
  Painter.fillRect(QRect(Home.x(), Home.y() - 30, 1, 75), QColor(Red));
  return Screen;
}

}  // namespace

TEST(FrameAnalysis, FindsArmAxesAndCanvasOfAFullFrame) {
  const QRect Free(40, 30, 500, 400);
  for (const bool ReachesTop : {false, true}) {
    SCOPED_TRACE(ReachesTop ? "y-axis up to the top row" : "y-axis one row short of the top");
    const QImage Screen = MadeUpScreen(Free, Free.size(), ReachesTop);
    const std::optional<TFrameMarks> Marks = FindFrameMarks(Screen, Screen.rect());
    ASSERT_TRUE(Marks.has_value());
    const QPoint Home = HomePixel(Free);
    EXPECT_EQ(Marks->ArmX, Home.x());
    EXPECT_EQ(Marks->AxisY, Home.y());
    EXPECT_EQ(Marks->ArmTop, Home.y() - 30);
    EXPECT_EQ(Marks->ArmBottom, Home.y() + 44);
    EXPECT_EQ(Marks->Left, Free.left());
    EXPECT_EQ(Marks->Right, Free.right());
    EXPECT_EQ(Marks->Bottom, Free.bottom());
    EXPECT_EQ(CanvasFromMarks(Screen, *Marks), Free);
  }
}

// A bitmap smaller than the free area shows as a smaller canvas, with its own home pixel.
TEST(FrameAnalysis, MeasuresABitmapSmallerThanTheFreeArea) {
  const QRect Free(40, 30, 500, 400);
  const QImage Screen = MadeUpScreen(Free, QSize(105, 105), false);
  const std::optional<TFrameMarks> Marks = FindFrameMarks(Screen, Screen.rect());
  ASSERT_TRUE(Marks.has_value());
  EXPECT_EQ(Marks->Right, Free.left() + 104);
  EXPECT_EQ(Marks->Bottom, Free.top() + 104);
  EXPECT_EQ(ColourAt(Screen, Free.right() - 3, Free.bottom() - 3), PanelGrey);
  EXPECT_EQ(CanvasFromMarks(Screen, *Marks), QRect(Free.topLeft(), QSize(105, 105)));
}

TEST(FrameAnalysis, FindsNothingWithoutAnArm) {
  QImage Screen(200, 200, QImage::Format_RGB32);
  Screen.fill(White);
  QPainter(&Screen).fillRect(QRect(0, 100, 200, 1), QColor(Silver));
  EXPECT_FALSE(FindFrameMarks(Screen, Screen.rect()).has_value());
}
