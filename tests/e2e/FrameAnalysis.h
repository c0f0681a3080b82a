// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Finding the program's first frame in a screenshot: the red arm, the silver axes and from them
// the extent of the canvas bitmap.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <optional>

namespace E2e {

// The pen colours of the picture, as 0xRRGGBB.
inline constexpr QRgb White = 0xFFFFFF;
inline constexpr QRgb Silver = 0xC0C0C0;
inline constexpr QRgb Blue = 0x0000FF;
inline constexpr QRgb Red = 0xFF0000;

// The colour at a pixel as 0xRRGGBB; an impossible value outside the image.
QRgb ColourAt(const QImage& Shot, int X, int Y);

struct TFrameMarks {
  int ArmX = 0, ArmTop = 0, ArmBottom = 0;  // the longest vertical run of red pixels
  int AxisY = 0;                            // the row across the arm with the most silver: the x-axis
  int Left = 0, Right = 0;                  // the ends of the x-axis
  int Top = 0, Bottom = 0;                  // the ends of the y-axis (the arm's column)
};

// The marks of a frame inside Area of the screenshot, if there is a red arm crossed by an x-axis.
std::optional<TFrameMarks> FindFrameMarks(const QImage& Shot, const QRect& Area);

// The canvas, judged by the axes. A line leaves out its end pixel, so the y-axis may stop one row
// short of the canvas's top row; that row is white at the axis like the bevel above the canvas,
// but unlike the bevel it has the controls beside the canvas (slider, scroll bar) at its ends.
QRect CanvasFromMarks(const QImage& Shot, const TFrameMarks& Marks);

// The home pixel of a W x H canvas is (W/8, (H/8)*5).
QPoint HomePixel(const QRect& Canvas);

}  // namespace E2e
