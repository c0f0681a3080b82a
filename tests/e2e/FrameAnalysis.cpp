// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "FrameAnalysis.h"

#include <vector>

namespace E2e {

namespace {

constexpr QRgb Outside = 0xFF000000;  // never the colour of a pixel, which has no alpha here

// The pens that draw the axes and what may lie on top of them.
bool OnAxis(QRgb Colour) { return Colour == Silver || Colour == Blue || Colour == Red; }

}  // namespace

// Dropping the alpha byte lets the result compare equal to the 0xRRGGBB constants; the bounds
// check lets callers probe one pixel past an edge, as CanvasFromMarks does.
QRgb ColourAt(const QImage& Shot, int X, int Y) {
  if (!Shot.rect().contains(X, Y)) return Outside;
  return Shot.pixel(X, Y) & 0xFFFFFF;
}

std::optional<TFrameMarks> FindFrameMarks(const QImage& Shot, const QRect& Within) {
  const QRect Area = Within & Shot.rect();
  if (Area.isEmpty()) return std::nullopt;
  // RGB32 stores each pixel as one 32-bit QRgb, which At relies on to index a scan line directly.
  // At checks no bounds, so its coordinates must lie in Area.
  const QImage Image =
      Shot.format() == QImage::Format_RGB32 ? Shot : Shot.convertToFormat(QImage::Format_RGB32);
  auto At = [&Image](int X, int Y) {
    return reinterpret_cast<const QRgb*>(Image.constScanLine(Y))[X] & 0xFFFFFF;
  };

  TFrameMarks Marks;
  int Longest = 0;
  std::vector<int> Run(static_cast<std::size_t>(Image.width()), 0);  // red pixels ending at this row
  for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    for (int X = Area.left(); X <= Area.right(); ++X) {
      int& Length = Run[static_cast<std::size_t>(X)];
      Length = At(X, Y) == Red ? Length + 1 : 0;
      // Strictly longer, so among equal runs the first completed in row order wins. With Longest
      // 120 ending at row 300, ArmTop becomes 181.
      if (Length > Longest) {
        Longest = Length;
        Marks.ArmX = X;
        Marks.ArmBottom = Y;
      }
    }
  constexpr int ShortestArm = 20;  // far longer than a stray red pixel run in a control
  if (Longest < ShortestArm) return std::nullopt;
  Marks.ArmTop = Marks.ArmBottom - Longest + 1;

  int MostSilver = 0;
  for (int Y = Marks.ArmTop; Y <= Marks.ArmBottom; ++Y) {
    int Count = 0;
    for (int X = Area.left(); X <= Area.right(); ++X) Count += At(X, Y) == Silver ? 1 : 0;
    if (Count > MostSilver) {
      MostSilver = Count;
      Marks.AxisY = Y;
    }
  }
  if (MostSilver < ShortestArm) return std::nullopt;

  // Steps until the next pixel leaves Area or has no axis colour, then returns the coordinate that
  // moved; a single pixel of another colour ends the walk.
  auto Walk = [&](int X, int Y, int DX, int DY) {
    while (Area.contains(X + DX, Y + DY) && OnAxis(At(X + DX, Y + DY))) {
      X += DX;
      Y += DY;
    }
    return DX != 0 ? X : Y;
  };
  Marks.Left = Walk(Marks.ArmX, Marks.AxisY, -1, 0);
  Marks.Right = Walk(Marks.ArmX, Marks.AxisY, 1, 0);
  Marks.Top = Walk(Marks.ArmX, Marks.ArmTop, 0, -1);
  Marks.Bottom = Walk(Marks.ArmX, Marks.ArmBottom, 0, 1);
  return Marks;
}

QRect CanvasFromMarks(const QImage& Shot, const TFrameMarks& Marks) {
  const int Above = Marks.Top - 1;
  // Row Above joins the canvas only if it is white at the arm and not white just beyond at least
  // one end of the x-axis.
  const bool AboveIsCanvas =
      ColourAt(Shot, Marks.ArmX, Above) == White &&
      (ColourAt(Shot, Marks.Left - 1, Above) != White || ColourAt(Shot, Marks.Right + 1, Above) != White);
  return QRect(QPoint(Marks.Left, AboveIsCanvas ? Above : Marks.Top), QPoint(Marks.Right, Marks.Bottom));
}

QPoint HomePixel(const QRect& Canvas) {
  // Division comes before multiplication: a height of 805 gives 100 * 5 = 500, not 503.
  return {Canvas.left() + Canvas.width() / 8, Canvas.top() + (Canvas.height() / 8) * 5};
}

}  // namespace E2e
