// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The first frame on a screen at 200 %, judged in screen pixels: the circle of radius 1 as large as
// at 100 % (61 pixels across there, 122 here), drawn at the screen's resolution rather than
// stretched from a bitmap of logical pixels (which makes every line of 2×2 blocks), and the x-axis
// two screen pixels thick.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <climits>
#include <string>

#include "FrameAnalysis.h"
#include "ProgramOnX.h"

namespace E2e {

// The bounding box of the blue pixels within Area.
inline QRect BlueBox(const QImage& Shot, const QRect& Area) {
  QRect Box;
  for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    for (int X = Area.left(); X <= Area.right(); ++X)
      if (ColourAt(Shot, X, Y) == Blue) Box |= QRect(X, Y, 1, 1);
  return Box;
}

// The fewest 2×2 blocks in Area with more than one colour, over the four ways of aligning the
// blocks to the screen's pixels. A picture stretched to twice its size has none at one alignment.
inline int FewestMixedBlocks(const QImage& Shot, const QRect& Area) {
  int Fewest = INT_MAX;
  for (int AY = 0; AY < 2; ++AY)
    for (int AX = 0; AX < 2; ++AX) {
      int Mixed = 0;
      for (int Y = Area.top() + AY; Y + 1 <= Area.bottom(); Y += 2)
        for (int X = Area.left() + AX; X + 1 <= Area.right(); X += 2) {
          const QRgb C = ColourAt(Shot, X, Y);
          Mixed += (ColourAt(Shot, X + 1, Y) != C || ColourAt(Shot, X, Y + 1) != C ||
                    ColourAt(Shot, X + 1, Y + 1) != C)
                       ? 1
                       : 0;
        }
      Fewest = std::min(Fewest, Mixed);
    }
  return Fewest;
}

// The rows of silver in Column around Row, the x-axis' row.
inline int SilverRows(const QImage& Shot, int Column, int Row) {
  int Top = Row, Bottom = Row;
  while (ColourAt(Shot, Column, Top - 1) == Silver) --Top;
  while (ColourAt(Shot, Column, Bottom + 1) == Silver) ++Bottom;
  return ColourAt(Shot, Column, Row) == Silver ? Bottom - Top + 1 : 0;
}

inline void ExpectSharpFirstFrameAt200Percent(const QImage& Shot, const TFrameMarks& Marks) {
  constexpr int Scale = 2;
  constexpr int Across = Scale * (2 * Unit + 1);  // the circle's extent, pen included
  SCOPED_TRACE("arm at column " + std::to_string(Marks.ArmX) + ", x-axis at row " +
               std::to_string(Marks.AxisY));
  // A two-pixel pen reaches a pixel up; the axis' row is either of its two.
  EXPECT_NEAR(Marks.AxisY - Marks.ArmTop, Scale * ArmAboveAxis, 1) << "the arm reaches the centre, 1 unit up";

  // Around the centre, one unit (60 pixels) above the x-axis at the arm.
  const QRect Around(Marks.ArmX - Across, Marks.AxisY - Scale * Unit - Across, 2 * Across, 2 * Across);
  const QRect Circle = BlueBox(Shot, Around);
  EXPECT_NEAR(Circle.width(), Across, 2) << "the circle across, " << Describe(Circle);
  EXPECT_NEAR(Circle.height(), Across, 2) << "the circle from top to bottom, " << Describe(Circle);
  // A circle drawn at the screen's resolution has steps of one pixel all round.
  EXPECT_GE(FewestMixedBlocks(Shot, Circle), Across) << "the circle is made of 2×2 blocks";

  // Right of the circle, between two ticks (every 60° of rolling: 62.8 pixels).
  const int Column = Marks.ArmX + 2 * Unit * Scale + Unit;
  EXPECT_EQ(SilverRows(Shot, Column, Marks.AxisY), Scale) << "the x-axis' thickness at column " << Column;
}

}  // namespace E2e
