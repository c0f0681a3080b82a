// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// TCanvas: a fixed-size 24-bit RGB bitmap with a pen, a brush and the drawing operations the plot
// needs (fill rectangle, move-to, line-to), all in pixel coordinates (x right, y down, origin at
// the top-left corner). Nothing here knows of widgets.
//
// Line rule (width 1 and less): a segment covers the pixels of the Bresenham line from the pen
// position toward the end point, the end pixel itself not drawn; a zero-length segment draws
// nothing. Wider pens draw a thick segment with round ends (both end pixels covered). Coordinates
// may be anywhere in the signed 32-bit range: what falls outside the bitmap is clipped, and a
// clipped segment covers exactly the pixels the unclipped one would.
//
// So that a frame on a large bitmap costs far less than filling it, the canvas keeps track of what
// it touched, in tiles: filling the whole bitmap with the colour it was last filled with whitens
// only the tiles drawn on since, and the region changed since the last repaint is available, so a
// repaint covers only that. The result on the bitmap is the same as the plain operations.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Platform {

// 24-bit RGB colour as 0xRRGGBB.
using TColor = std::uint32_t;

namespace Colors {
constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;
constexpr TColor Gray = 0x808080;
constexpr TColor Silver = 0xC0C0C0;
constexpr TColor Blue = 0x0000FF;
constexpr TColor Red = 0xFF0000;
}  // namespace Colors

enum class TBrushStyle { Solid, Clear };

class TCanvas {
 public:
  // A white bitmap of the given size; an empty size is allowed and clips every operation away.
  explicit TCanvas(QSize Size);

  QSize Size() const { return FBitmap.size(); }
  const QImage& Bitmap() const { return FBitmap; }
  TColor Pixel(int X, int Y) const;  // for tests and inspection; X, Y inside the bitmap

  TColor PenColor() const { return FPenColor; }
  void SetPenColor(TColor Color) { FPenColor = Color; }
  int PenWidth() const { return FPenWidth; }
  void SetPenWidth(int Width) { FPenWidth = Width; }

  TColor BrushColor() const { return FBrushColor; }
  void SetBrushColor(TColor Color) { FBrushColor = Color; }
  TBrushStyle BrushStyle() const { return FBrushStyle; }
  void SetBrushStyle(TBrushStyle Style) { FBrushStyle = Style; }

  // The whole bitmap.
  QRect ClipRect() const { return QRect(QPoint(0, 0), FBitmap.size()); }

  // Fills Rect (clipped to the bitmap) with the brush; a clear brush fills nothing.
  void FillRect(const QRect& Rect);

  QPoint PenPos() const { return FPenPos; }
  void MoveTo(std::int32_t X, std::int32_t Y);
  void LineTo(std::int32_t X, std::int32_t Y);

  // Called after every operation that may have changed pixels (the image control schedules its
  // repaint here).
  void SetOnChange(std::function<void()> OnChange) { FOnChange = std::move(OnChange); }

  // The region whose pixels may have changed since the last call; resets it.
  QRegion TakeChangedRegion();

 private:
  QImage FBitmap;
  TColor FPenColor = Colors::Black;
  int FPenWidth = 1;
  TColor FBrushColor = Colors::White;
  TBrushStyle FBrushStyle = TBrushStyle::Solid;
  QPoint FPenPos;
  std::function<void()> FOnChange;
  // Implementation state for the tile bookkeeping (see Raster.cpp).
  std::uint32_t* Bits();           // the pixels, ready for writing
  std::uint32_t* FBits = nullptr;  // as last taken from FBitmap
  int FWidth = 0;
  int FHeight = 0;
  std::ptrdiff_t FStride = 0;  // in pixels
  int FDrawnTilesY = 0;
  int FDrawnWords = 0;                // words per row of FDrawn
  std::vector<std::uint64_t> FDrawn;  // bit per small tile: drawn on since the last whole-bitmap fill
  int FChangedTilesX = 0;
  int FChangedTilesY = 0;
  std::vector<std::uint8_t> FChanged;  // large tile changed since the last TakeChangedRegion
  // The box of small tiles marked last, left, top, right, bottom, recorded in both grids (empty
  // when left > right): consecutive segments mostly fall within it.
  std::array<int, 4> FMarked{0, 0, -1, -1};
  bool FUniform = true;  // outside the drawn tiles, every pixel is FUniformColor
  TColor FUniformColor = Colors::White;
};

}  // namespace Platform
