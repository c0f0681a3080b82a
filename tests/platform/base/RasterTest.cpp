// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Raster.h"

namespace {

using Platform::TBrushStyle;
using Platform::TCanvas;
using Platform::TColor;
namespace Colors = Platform::Colors;

__extension__ typedef __int128 Int128;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

using TPixel = std::pair<std::int64_t, std::int64_t>;

// --- Reference rasterizer: the documented rule, written out the plain way ---------------------

int Sign(std::int64_t V) { return V < 0 ? -1 : 1; }

// The pixel of step I of the segment from A to B: along the longer axis one pixel per step, along
// the other the offset I*minor/major rounded half up, counted from A.
TPixel StepPixel(TPixel A, TPixel B, std::int64_t I) {
  const std::int64_t DX = B.first - A.first, DY = B.second - A.second;
  const std::int64_t AX = DX < 0 ? -DX : DX, AY = DY < 0 ? -DY : DY;
  if (AX >= AY) {
    const std::int64_t Off = std::int64_t((Int128(2) * I * AY + AX) / (Int128(2) * AX));
    return {A.first + Sign(DX) * I, A.second + Sign(DY) * Off};
  }
  const std::int64_t Off = std::int64_t((Int128(2) * I * AX + AY) / (Int128(2) * AY));
  return {A.first + Sign(DX) * Off, A.second + Sign(DY) * I};
}

std::int64_t Steps(TPixel A, TPixel B) {
  const std::int64_t AX = B.first > A.first ? B.first - A.first : A.first - B.first;
  const std::int64_t AY = B.second > A.second ? B.second - A.second : A.second - B.second;
  return AX > AY ? AX : AY;
}

// A bitmap of colours that draws every pixel of every operation and clips each pixel on its own.
class TReference {
 public:
  TReference(int W, int H) : FW(W), FH(H), FPixels(std::size_t(W) * std::size_t(H), Colors::White) {}

  TColor At(int X, int Y) const { return FPixels[std::size_t(Y) * std::size_t(FW) + std::size_t(X)]; }

  void Fill(std::int64_t X0, std::int64_t Y0, std::int64_t X1, std::int64_t Y1, TColor C) {
    for (int Y = 0; Y < FH; ++Y)
      for (int X = 0; X < FW; ++X)
        if (X >= X0 && X <= X1 && Y >= Y0 && Y <= Y1) Set(X, Y, C);
  }

  // Every step of the segment, one by one (only for segments of moderate length).
  void Line(TPixel A, TPixel B, int Width, TColor C) {
    const std::int64_t N = Steps(A, B);
    if (N == 0) return;
    const std::int64_t Last = Width <= 1 ? N - 1 : N;
    for (std::int64_t I = 0; I <= Last; ++I) Draw(StepPixel(A, B, I), Width, C);
  }

  // The same pixels for segments of any length: only the steps whose pixel lies near the bitmap
  // along the major axis are visited, found from the major coordinate.
  void HugeLine(TPixel A, TPixel B, int Width, TColor C) {
    const std::int64_t N = Steps(A, B);
    if (N == 0) return;
    const std::int64_t Last = Width <= 1 ? N - 1 : N;
    const bool XMajor = (B.first > A.first ? B.first - A.first : A.first - B.first) == N;
    const std::int64_t Start = XMajor ? A.first : A.second;
    const int Dir = Sign(XMajor ? B.first - A.first : B.second - A.second);
    const int Size = XMajor ? FW : FH;
    for (std::int64_t M = -Width - 1; M <= Size + Width; ++M) {
      const std::int64_t I = (M - Start) * Dir;
      if (I >= 0 && I <= Last) Draw(StepPixel(A, B, I), Width, C);
    }
  }

 private:
  void Set(std::int64_t X, std::int64_t Y, TColor C) {
    if (X >= 0 && Y >= 0 && X < FW && Y < FH) FPixels[std::size_t(Y) * std::size_t(FW) + std::size_t(X)] = C;
  }

  // Thin: the pixel. Wide: every pixel whose centre is within Width/2 of the disc centre, which is
  // the pixel's centre for odd widths and its top-left corner for even ones (doubled coordinates).
  void Draw(TPixel P, int Width, TColor C) {
    if (Width <= 1) return Set(P.first, P.second, C);
    if (P.first < -Width || P.second < -Width || P.first > FW + Width || P.second > FH + Width) return;
    const std::int64_t CX = 2 * P.first + Width % 2, CY = 2 * P.second + Width % 2;
    for (std::int64_t Y = P.second - Width; Y <= P.second + Width; ++Y)
      for (std::int64_t X = P.first - Width; X <= P.first + Width; ++X) {
        const std::int64_t EX = 2 * X + 1 - CX, EY = 2 * Y + 1 - CY;
        if (EX * EX + EY * EY <= std::int64_t(Width) * Width) Set(X, Y, C);
      }
  }

  int FW, FH;
  std::vector<TColor> FPixels;
};

// Visits every pixel as (X, Y, colour) until Visit returns false; reads the bitmap a row at a time
// (tests look at millions of pixels). Returns whether all were visited.
template <typename F>
bool EachPixel(const QImage& Bitmap, F Visit) {
  for (int Y = 0, H = Bitmap.height(), W = Bitmap.width(); Y < H; ++Y) {
    const auto* Row = reinterpret_cast<const std::uint32_t*>(Bitmap.constScanLine(Y));
    for (int X = 0; X < W; ++X)
      if (!Visit(X, Y, TColor(Row[X] & 0xFFFFFFu))) return false;
  }
  return true;
}

::testing::AssertionResult SameAs(const TCanvas& Canvas, const TReference& Ref) {
  ::testing::AssertionResult Result = ::testing::AssertionSuccess();
  EachPixel(Canvas.Bitmap(), [&](int X, int Y, TColor C) {
    if (C == Ref.At(X, Y)) return true;
    Result = ::testing::AssertionFailure()
             << "pixel (" << X << ", " << Y << ") is " << std::hex << C << ", expected " << Ref.At(X, Y);
    return false;
  });
  return Result;
}

// A segment for failure messages.
std::string SegmentText(int K, TPixel A, TPixel B, int Width) {
  std::ostringstream S;
  S << "segment " << K << " (" << A.first << ", " << A.second << ") to (" << B.first << ", " << B.second
    << ") width " << Width;
  return S.str();
}

::testing::AssertionResult AllOf(const TCanvas& Canvas, TColor Color) {
  ::testing::AssertionResult Result = ::testing::AssertionSuccess();
  EachPixel(Canvas.Bitmap(), [&](int X, int Y, TColor C) {
    if (C == Color) return true;
    Result = ::testing::AssertionFailure() << "pixel (" << X << ", " << Y << ") is " << std::hex << C;
    return false;
  });
  return Result;
}

std::set<TPixel> PixelsOf(const TCanvas& Canvas, TColor Color) {
  std::set<TPixel> Result;
  EachPixel(Canvas.Bitmap(), [&](int X, int Y, TColor C) {
    if (C == Color) Result.insert({X, Y});
    return true;
  });
  return Result;
}

void Segment(TCanvas& Canvas, TPixel A, TPixel B, int Width = 1, TColor Color = Colors::Black) {
  Canvas.SetPenWidth(Width);
  Canvas.SetPenColor(Color);
  Canvas.MoveTo(std::int32_t(A.first), std::int32_t(A.second));
  Canvas.LineTo(std::int32_t(B.first), std::int32_t(B.second));
}

// --- The canvas itself -------------------------------------------------------------------------

TEST(RasterCanvas, StartsWhiteInRgb32AndReadsPixelsAsRgb) {
  TCanvas Canvas(QSize(70, 50));
  EXPECT_EQ(Canvas.Size(), QSize(70, 50));
  EXPECT_EQ(Canvas.Bitmap().format(), QImage::Format_RGB32);
  EXPECT_TRUE(AllOf(Canvas, Colors::White));

  Segment(Canvas, {3, 4}, {10, 4}, 1, 0x123456);
  EXPECT_EQ(Canvas.Pixel(3, 4), 0x123456u);
  EXPECT_EQ(Canvas.Bitmap().pixel(3, 4) & 0xFFFFFFu, 0x123456u);
  EXPECT_EQ(Canvas.Pixel(3, 5), Colors::White);
}

TEST(RasterCanvas, EmptyCanvasClipsEverything) {
  for (const QSize Size : {QSize(0, 0), QSize(0, 10), QSize(10, 0)}) {
    TCanvas Canvas(Size);
    int Calls = 0;
    Canvas.SetOnChange([&] { ++Calls; });
    Canvas.FillRect(QRect(-5, -5, 30, 30));
    Segment(Canvas, {-5, -5}, {20, 20}, 1);
    Segment(Canvas, {-5, -5}, {20, 20}, 3);
    EXPECT_EQ(Calls, 0);
    EXPECT_TRUE(Canvas.TakeChangedRegion().isEmpty());
    EXPECT_EQ(Canvas.PenPos(), QPoint(20, 20));
  }
}

// The canvas writes into the bitmap's memory directly; a copy of the bitmap taken before keeps
// what it showed.
TEST(RasterCanvas, ACopyOfTheBitmapKeepsItsPixelsWhileTheCanvasDrawsOn) {
  TCanvas Canvas(QSize(40, 30));
  Segment(Canvas, {1, 1}, {30, 20}, 1, Colors::Red);
  const QImage Shared = Canvas.Bitmap();
  const QImage Expected = Canvas.Bitmap().copy();
  Segment(Canvas, {0, 29}, {39, 0}, 2, Colors::Blue);
  EXPECT_EQ(Shared, Expected);
  const QImage SharedAgain = Canvas.Bitmap();
  const QImage ExpectedAgain = Canvas.Bitmap().copy();
  Canvas.SetBrushColor(Colors::Gray);
  Canvas.FillRect(QRect(5, 5, 10, 10));
  Canvas.FillRect(Canvas.ClipRect());
  EXPECT_EQ(SharedAgain, ExpectedAgain);
  EXPECT_EQ(Canvas.Pixel(20, 20), Colors::Gray);
}

// --- Thin lines ----------------------------------------------------------------------------------

TEST(RasterLine, RoundsTheMinorAxisHalfUpFromTheStart) {
  struct TCase {
    TPixel From, To;
    std::set<TPixel> Expected;
  };
  const TCase Cases[] = {
      {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}}, {{4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
      {{0, 0}, {2, 4}, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}}, {{5, 1}, {1, 2}, {{5, 1}, {4, 1}, {3, 2}, {2, 2}}},
      {{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}}},         {{2, 0}, {0, 2}, {{2, 0}, {1, 1}}},
      {{0, 3}, {1, 0}, {{0, 3}, {0, 2}, {1, 1}}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(::testing::Message() << "from (" << Case.From.first << ", " << Case.From.second << ") to ("
                                      << Case.To.first << ", " << Case.To.second << ")");
    TCanvas Canvas(QSize(8, 8));
    Segment(Canvas, Case.From, Case.To);
    EXPECT_EQ(PixelsOf(Canvas, Colors::Black), Case.Expected);
  }
}

TEST(RasterLine, FollowsTheLineRuleInEveryDirection) {
  const TPixel Start{20, 20};
  const TPixel Offsets[] = {{10, 0},   {-10, 0},  {0, 10}, {0, -10}, {10, 10}, {-10, -10},
                            {10, -10}, {-10, 10}, {9, 4},  {4, 9},   {-4, 9},  {-9, 4},
                            {-9, -4},  {-4, -9},  {4, -9}, {9, -4},  {1, 0},   {0, -1},
                            {1, 1},    {6, 3},    {-3, 6}, {17, 1},  {1, -17}, {-19, -18}};
  for (const TPixel& D : Offsets) {
    const TPixel End{Start.first + D.first, Start.second + D.second};
    SCOPED_TRACE(::testing::Message() << "to (" << End.first << ", " << End.second << ")");
    TCanvas Canvas(QSize(40, 40));
    Segment(Canvas, Start, End);
    const std::set<TPixel> Drawn = PixelsOf(Canvas, Colors::Black);
    const std::int64_t N = Steps(Start, End);
    EXPECT_EQ(std::int64_t(Drawn.size()), N);
    EXPECT_TRUE(Drawn.count(Start));
    EXPECT_FALSE(Drawn.count(End));
    // The pixels are the line's: one per major step, within half a pixel of the ideal line.
    for (std::int64_t I = 0; I < N; ++I) {
      const TPixel P = StepPixel(Start, End, I);
      EXPECT_TRUE(Drawn.count(P)) << "step " << I;
      const double T = double(I) / double(N);
      EXPECT_LE(std::abs(double(P.first - Start.first) - T * double(D.first)), 0.5);
      EXPECT_LE(std::abs(double(P.second - Start.second) - T * double(D.second)), 0.5);
    }
    EXPECT_EQ(Canvas.PenPos(), QPoint(int(End.first), int(End.second)));
  }
}

TEST(RasterLine, ZeroLengthSegmentDrawsNothing) {
  for (const int Width : {0, 1, 2, 5}) {
    TCanvas Canvas(QSize(20, 20));
    int Calls = 0;
    Canvas.SetOnChange([&] { ++Calls; });
    Segment(Canvas, {7, 8}, {7, 8}, Width);
    EXPECT_TRUE(AllOf(Canvas, Colors::White)) << "width " << Width;
    EXPECT_EQ(Calls, 0);
    EXPECT_EQ(Canvas.PenPos(), QPoint(7, 8));
  }
}

TEST(RasterLine, PolylineContinuesFromThePenPosition) {
  TCanvas Canvas(QSize(20, 20));
  Canvas.MoveTo(2, 2);
  Canvas.LineTo(6, 2);
  Canvas.LineTo(6, 5);
  Canvas.LineTo(kMax, 5);  // row 5 from x 6 on
  Canvas.LineTo(kMax, kMin);
  Canvas.LineTo(kMin, kMin);
  Canvas.LineTo(kMin, 8);
  Canvas.LineTo(3, 8);  // row 8 up to x 2
  EXPECT_EQ(Canvas.PenPos(), QPoint(3, 8));
  std::set<TPixel> Expected{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {6, 3}, {6, 4}, {0, 8}, {1, 8}, {2, 8}};
  for (int X = 6; X < 20; ++X) Expected.insert({X, 5});
  EXPECT_EQ(PixelsOf(Canvas, Colors::Black), Expected);
}

// --- Clipping --------------------------------------------------------------------------------------

TEST(RasterClip, RandomSegmentsMatchTheStepByStepReference) {
  constexpr int W = 200, H = 150;
  TCanvas Canvas(QSize(W, H));
  TReference Ref(W, H);
  std::mt19937 Rng(20240611);
  std::uniform_int_distribution<std::int64_t> FarX(-3000, W + 3000), FarY(-3000, H + 3000);
  std::uniform_int_distribution<std::int64_t> NearX(-12, W + 12), NearY(-12, H + 12);
  std::uniform_int_distribution<int> Kind(0, 2), WidthPick(0, 8);
  const int Widths[] = {0, 1, 1, 2, 3, 4, 8, 9, 14};
  for (int K = 0; K < 700; ++K) {
    const auto Pick = [&](bool Far) {
      return Far ? TPixel{FarX(Rng), FarY(Rng)} : TPixel{NearX(Rng), NearY(Rng)};
    };
    const int Mode = Kind(Rng);  // both far, both near, or one of each
    const TPixel A = Pick(Mode != 1), B = Pick(Mode == 0);
    const int Width = Widths[WidthPick(Rng)];
    const TColor Color = TColor(Rng()) & 0xFFFFFFu;
    Segment(Canvas, A, B, Width, Color);
    Ref.Line(A, B, Width, Color);
    ASSERT_TRUE(SameAs(Canvas, Ref)) << SegmentText(K, A, B, Width);
  }
}

TEST(RasterClip, HugeSegmentsMatchTheReference) {
  constexpr int W = 120, H = 90;
  TCanvas Canvas(QSize(W, H));
  TReference Ref(W, H);
  std::mt19937 Rng(77);
  std::uniform_int_distribution<std::int64_t> Any(kMin, kMax), InX(0, W - 1), InY(0, H - 1), Shrink(2, 5000);
  const int Widths[] = {1, 2, 3, 6, 1, 11};
  for (int K = 0; K < 600; ++K) {
    const TPixel A{Any(Rng), Any(Rng)};
    TPixel B{Any(Rng), Any(Rng)};
    if (K % 4 != 0) {
      // Aim through a pixel of the bitmap: the far end lies on the other side of it.
      const TPixel P{InX(Rng), InY(Rng)};
      const std::int64_t S = Shrink(Rng);
      B = {P.first + (P.first - A.first) / S, P.second + (P.second - A.second) / S};
    }
    const int Width = Widths[K % 6];
    const TColor Color = TColor(Rng()) & 0xFFFFFFu;
    Segment(Canvas, A, B, Width, Color);
    Ref.HugeLine(A, B, Width, Color);
    ASSERT_TRUE(SameAs(Canvas, Ref)) << SegmentText(K, A, B, Width);
  }
}

TEST(RasterClip, SegmentsAcrossTheWholeInt32RangeDrawTheExpectedPixels) {
  constexpr int W = 200, H = 150;
  struct TCase {
    const char* Name;
    TPixel From, To;
    int Width;
    std::function<bool(int, int)> Expected;
  };
  const TCase Cases[] = {
      // The middle of the run from y 5 to y 7 lies at y 6, far from both halfway points.
      {"shallow rightward", {kMin, 5}, {kMax, 7}, 1, [](int, int Y) { return Y == 6; }},
      {"shallow leftward", {kMax, 7}, {kMin, 5}, 1, [](int, int Y) { return Y == 6; }},
      {"vertical downward", {3, kMin}, {3, kMax}, 1, [](int X, int) { return X == 3; }},
      {"vertical upward", {W - 1, kMax}, {W - 1, kMin}, 1, [](int X, int) { return X == W - 1; }},
      {"diagonal", {kMin, kMin}, {kMax, kMax}, 1, [](int X, int Y) { return X == Y; }},
      {"antidiagonal", {kMin + 100, kMax}, {kMax, kMin + 100}, 1, [](int X, int Y) { return X + Y == 99; }},
      {"top edge", {kMin, 0}, {kMax, 0}, 1, [](int, int Y) { return Y == 0; }},
      {"below the bitmap", {kMin, H}, {kMax, H}, 1, [](int, int) { return false; }},
      {"wide shallow", {kMin, 5}, {kMax, 7}, 3, [](int, int Y) { return Y >= 5 && Y <= 7; }},
      {"wide along the bottom", {kMin, H}, {kMax, H}, 2, [](int, int Y) { return Y == H - 1; }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TCanvas Canvas(QSize(W, H));
    Segment(Canvas, Case.From, Case.To, Case.Width);
    for (int Y = 0; Y < H; ++Y)
      for (int X = 0; X < W; ++X)
        ASSERT_EQ(Canvas.Pixel(X, Y), Case.Expected(X, Y) ? Colors::Black : Colors::White) << X << ", " << Y;
  }
}

// Segments whose ends lie on, just inside or just outside the edges, so that the pen's reach
// around them is cut by an edge or only just misses it.
TEST(RasterClip, SegmentsAlongTheEdgesMatchTheReference) {
  constexpr int W = 37, H = 29;
  std::mt19937 Rng(4711);
  std::uniform_int_distribution<int> Near(-6, 5), Side(0, 3), Along(-3, 40);
  const auto EdgePoint = [&]() -> TPixel {
    switch (Side(Rng)) {
      case 0:
        return {Near(Rng), Along(Rng) % (H + 6) - 3};
      case 1:
        return {W - 1 - Near(Rng), Along(Rng) % (H + 6) - 3};
      case 2:
        return {Along(Rng), Near(Rng)};
      default:
        return {Along(Rng), H - 1 - Near(Rng)};
    }
  };
  for (const int Width : {0, 1, 2, 3, 4, 5, 8, 9}) {
    TCanvas Canvas(QSize(W, H));
    TReference Ref(W, H);
    for (int K = 0; K < 150; ++K) {
      const TPixel A = EdgePoint(),
                   B = K % 3 == 0 ? TPixel{A.first + Near(Rng), A.second + Near(Rng)} : EdgePoint();
      const TColor Color = TColor(Rng()) & 0xFFFFFFu;
      Segment(Canvas, A, B, Width, Color);
      Ref.Line(A, B, Width, Color);
      ASSERT_TRUE(SameAs(Canvas, Ref)) << SegmentText(K, A, B, Width);
    }
  }
}

// --- Wide pens -----------------------------------------------------------------------------------

TEST(RasterWide, StampsADiscAtEveryPixelIncludingBothEnds) {
  struct TSpan {
    int Y, X0, X1;
  };
  struct TCase {
    TPixel From, To;
    int Width;
    std::vector<TSpan> Rows;  // every other pixel stays white
  };
  const TCase Cases[] = {
      // Width 2: a 2x2 block reaching up and left of each pixel.
      {{10, 10}, {20, 10}, 2, {{9, 9, 20}, {10, 9, 20}}},
      {{20, 10}, {10, 10}, 2, {{9, 9, 20}, {10, 9, 20}}},
      {{10, 10}, {11, 10}, 2, {{9, 9, 11}, {10, 9, 11}}},
      {{10, 10}, {13, 13}, 2, {{9, 9, 10}, {10, 9, 11}, {11, 10, 12}, {12, 11, 13}, {13, 12, 13}}},
      // Width 3: a 3x3 block around each pixel.
      {{10, 10}, {20, 10}, 3, {{9, 9, 21}, {10, 9, 21}, {11, 9, 21}}},
      // Width 5: a 5x5 block without its corners, so the ends are round.
      {{10, 10}, {20, 10}, 5, {{8, 9, 21}, {9, 8, 22}, {10, 8, 22}, {11, 8, 22}, {12, 9, 21}}},
      // Width 4, vertical: rows of 2, 4, 4, 2 pixels around the top-left corner of each pixel.
      {{10, 10}, {10, 12}, 4, {{8, 9, 10}, {9, 8, 11}, {10, 8, 11}, {11, 8, 11}, {12, 8, 11}, {13, 9, 10}}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(::testing::Message()
                 << "width " << Case.Width << " from (" << Case.From.first << ", " << Case.From.second
                 << ") to (" << Case.To.first << ", " << Case.To.second << ")");
    TCanvas Canvas(QSize(32, 32));
    Segment(Canvas, Case.From, Case.To, Case.Width);
    std::set<TPixel> Expected;
    for (const TSpan& Span : Case.Rows)
      for (int X = Span.X0; X <= Span.X1; ++X) Expected.insert({X, Span.Y});
    EXPECT_EQ(PixelsOf(Canvas, Colors::Black), Expected);
    EXPECT_EQ(PixelsOf(Canvas, Colors::White).size(), 32u * 32u - Expected.size());
  }
}

// --- Filling -------------------------------------------------------------------------------------

TEST(RasterFill, FillsTheRectangleClippedToTheBitmap) {
  constexpr int W = 150, H = 100;
  const QRect Rects[] = {
      QRect(10, 20, 30, 40),                              // inside
      QRect(-5, -7, 20, 30),                              // over the top-left corner
      QRect(140, 90, 50, 50),                             // over the bottom-right corner
      QRect(QPoint(kMin, kMin), QPoint(kMax, 10)),        // huge
      QRect(QPoint(kMin + 1, 40), QPoint(kMax - 1, 40)),  // one row, huge
      QRect(200, 10, 10, 10),                             // beside the bitmap
      QRect(5, 5, 0, 0),                                  // empty
      QRect(QPoint(30, 30), QPoint(20, 20)),              // corners swapped: empty
  };
  for (const QRect& Rect : Rects) {
    SCOPED_TRACE(::testing::Message()
                 << Rect.left() << ", " << Rect.top() << " .. " << Rect.right() << ", " << Rect.bottom());
    TCanvas Canvas(QSize(W, H));
    Canvas.SetBrushColor(Colors::Blue);
    Canvas.FillRect(Rect);
    TReference Ref(W, H);
    if (!Rect.isEmpty()) Ref.Fill(Rect.left(), Rect.top(), Rect.right(), Rect.bottom(), Colors::Blue);
    EXPECT_TRUE(SameAs(Canvas, Ref));
  }
}

TEST(RasterFill, ClearBrushFillsNothing) {
  TCanvas Canvas(QSize(100, 80));
  Segment(Canvas, {5, 5}, {90, 70}, 3, Colors::Red);
  const QImage Before = Canvas.Bitmap().copy();
  int Calls = 0;
  Canvas.SetOnChange([&] { ++Calls; });
  Canvas.SetBrushStyle(TBrushStyle::Clear);
  Canvas.SetBrushColor(Colors::Blue);
  Canvas.FillRect(Canvas.ClipRect());
  Canvas.FillRect(QRect(10, 10, 20, 20));
  EXPECT_EQ(Canvas.Bitmap(), Before);
  EXPECT_EQ(Calls, 0);
}

// Filling the whole bitmap again with the colour it last had everywhere refills only where it was
// drawn on; whatever happened in between, the result must be that colour everywhere.
TEST(RasterFill, WholeFillRestoresEveryPixel) {
  const auto Whole = [](TColor Color) {
    return [Color](TCanvas& C) {
      C.SetBrushStyle(TBrushStyle::Solid);
      C.SetBrushColor(Color);
      C.FillRect(C.ClipRect());
    };
  };
  const auto Part = [](QRect Rect, TColor Color) {
    return [Rect, Color](TCanvas& C) {
      C.SetBrushColor(Color);
      C.FillRect(Rect);
    };
  };
  // Lines in the middle, along every edge, through the corners, wide and thin.
  const auto Draw = [](TCanvas& C) {
    const int W = C.Size().width(), H = C.Size().height();
    Segment(C, {-50, -50}, {W + 50, H + 50}, 1, Colors::Blue);
    Segment(C, {0, 0}, {W - 1, 0}, 1, Colors::Blue);
    Segment(C, {W - 1, 0}, {W - 1, H - 1}, 2, Colors::Blue);
    Segment(C, {W - 1, H - 1}, {0, H - 1}, 3, Colors::Blue);
    Segment(C, {0, H - 1}, {0, 0}, 1, Colors::Blue);
    Segment(C, {W / 2, H / 2}, {W / 2 + 3, H / 2 + 1}, 2, Colors::Blue);
    Segment(C, {W + 1, -1}, {W + 1, H + 1}, 4, Colors::Blue);  // only its disc edges reach in
  };
  struct TCase {
    const char* Name;
    std::vector<std::function<void(TCanvas&)>> Steps;
    TColor Result;
  };
  const TCase Cases[] = {
      {"drawn on the initial white", {Draw, Whole(Colors::White)}, Colors::White},
      {"red, drawn, white", {Whole(Colors::Red), Draw, Whole(Colors::White)}, Colors::White},
      {"red, drawn, red", {Whole(Colors::Red), Draw, Whole(Colors::Red)}, Colors::Red},
      {"drawn, red", {Draw, Whole(Colors::Red)}, Colors::Red},
      {"drawn, red, drawn, red", {Draw, Whole(Colors::Red), Draw, Whole(Colors::Red)}, Colors::Red},
      {"red, white, nothing drawn", {Whole(Colors::Red), Whole(Colors::White)}, Colors::White},
      {"white, drawn, part filled, white",
       {Whole(Colors::White), Draw, Part(QRect(70, 40, 90, 50), Colors::Gray), Whole(Colors::White)},
       Colors::White},
      {"part filled only, white",
       {Part(QRect(1, 1, 5, 5), Colors::Gray), Whole(Colors::White)},
       Colors::White},
      {"clear brush over all, white",
       {Draw,
        [](TCanvas& C) {
          C.SetBrushStyle(TBrushStyle::Clear);
          C.FillRect(C.ClipRect());
        },
        Whole(Colors::White)},
       Colors::White},
  };
  for (const QSize Size : {QSize(150, 100), QSize(128, 64), QSize(1, 1), QSize(301, 7)}) {
    for (const TCase& Case : Cases) {
      SCOPED_TRACE(::testing::Message() << Case.Name << ", " << Size.width() << "x" << Size.height());
      TCanvas Canvas(Size);
      for (const auto& Step : Case.Steps) Step(Canvas);
      EXPECT_TRUE(AllOf(Canvas, Case.Result));
    }
  }
}

// A single short segment at every position, so that its pixels fall on every side of whatever tile
// boundaries there are: the refill must clear all of them, and the changed region cover them.
TEST(RasterFill, WholeFillClearsALoneSegmentAtEveryPosition) {
  constexpr int W = 150, H = 100;
  TCanvas Canvas(QSize(W, H));
  for (const int Width : {1, 2, 3, 5, 8, 12}) {
    for (int Pos = 0; Pos < W + H; ++Pos) {
      const bool Vertical = Pos < W;
      const TPixel A = Vertical ? TPixel{Pos, 40} : TPixel{60, Pos - W};
      const TPixel B = Vertical ? TPixel{Pos, 43} : TPixel{63, Pos - W};
      SCOPED_TRACE(::testing::Message()
                   << "width " << Width << " at (" << A.first << ", " << A.second << ")");
      Segment(Canvas, A, B, Width, Colors::Red);
      const QRegion Changed = Canvas.TakeChangedRegion();
      for (const TPixel& P : PixelsOf(Canvas, Colors::Red))
        ASSERT_TRUE(Changed.contains(QPoint(int(P.first), int(P.second))));
      Canvas.FillRect(Canvas.ClipRect());
      ASSERT_TRUE(AllOf(Canvas, Colors::White));
    }
  }
}

// --- Random sequences: pixels and change tracking ------------------------------------------------

TEST(RasterOps, RandomOperationsMatchThePlainOperationsAndReportTheirChanges) {
  for (const QSize Size : {QSize(150, 100), QSize(64, 64), QSize(257, 33)}) {
    SCOPED_TRACE(::testing::Message() << Size.width() << "x" << Size.height());
    const int W = Size.width(), H = Size.height();
    TCanvas Canvas(Size);
    TReference Ref(W, H);
    int Calls = 0;
    Canvas.SetOnChange([&] { ++Calls; });
    QImage SinceTake = Canvas.Bitmap().copy();
    std::mt19937 Rng(5 + unsigned(W));
    std::uniform_int_distribution<int> Op(0, 9), X(-20, W + 20), Y(-20, H + 20), Pick(0, 2);
    const TColor Palette[] = {Colors::White, Colors::Red, Colors::Blue};
    for (int K = 0; K < 400; ++K) {
      const QImage Before = Canvas.Bitmap().copy();
      const int CallsBefore = Calls;
      const int Kind = Op(Rng);
      const TColor Color = Palette[Pick(Rng)];
      if (Kind <= 1) {  // whole fills, often in the colour of the last one
        Canvas.SetBrushStyle(TBrushStyle::Solid);
        Canvas.SetBrushColor(Color);
        Canvas.FillRect(Canvas.ClipRect());
        Ref.Fill(0, 0, W - 1, H - 1, Color);
      } else if (Kind == 2) {
        const QRect Rect = QRect(QPoint(X(Rng), Y(Rng)), QPoint(X(Rng), Y(Rng))).normalized();
        const bool Clear = Pick(Rng) == 0;
        Canvas.SetBrushStyle(Clear ? TBrushStyle::Clear : TBrushStyle::Solid);
        Canvas.SetBrushColor(Color);
        Canvas.FillRect(Rect);
        if (!Clear) Ref.Fill(Rect.left(), Rect.top(), Rect.right(), Rect.bottom(), Color);
      } else {
        const TPixel A{X(Rng), Y(Rng)}, B{X(Rng), Y(Rng)};
        const int Width = 1 + Pick(Rng);
        Segment(Canvas, A, B, Width, Color);
        Ref.Line(A, B, Width, Color);
      }
      ASSERT_TRUE(SameAs(Canvas, Ref)) << "operation " << K;
      if (Canvas.Bitmap() != Before) {
        ASSERT_GT(Calls, CallsBefore) << "operation " << K << " changed pixels unreported";
      }

      if (K % 7 == 6) {
        const QRegion Changed = Canvas.TakeChangedRegion();
        for (int PY = 0; PY < H; ++PY)
          for (int PX = 0; PX < W; ++PX)
            if (Canvas.Bitmap().pixel(PX, PY) != SinceTake.pixel(PX, PY)) {
              ASSERT_TRUE(Changed.contains(QPoint(PX, PY)))
                  << "operation " << K << " pixel " << PX << ", " << PY;
            }
        EXPECT_TRUE(Canvas.TakeChangedRegion().isEmpty());
        SinceTake = Canvas.Bitmap().copy();
      }
    }
  }
}

// Drawing again where the canvas drew just before, after the changes were taken or the bitmap
// refilled, is recorded again: the repaint covers it and the next refill whitens it.
TEST(RasterOps, DrawingTheSameAgainAfterATakeOrARefillIsRecordedAgain) {
  for (const int Width : {1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << "width " << Width);
    TCanvas Canvas(QSize(200, 120));
    const auto Draw = [&](TColor Color) { Segment(Canvas, {40, 50}, {47, 53}, Width, Color); };
    Draw(Colors::Red);
    Canvas.TakeChangedRegion();
    Draw(Colors::Blue);
    const QRegion Changed = Canvas.TakeChangedRegion();
    const std::set<TPixel> Blue = PixelsOf(Canvas, Colors::Blue);
    ASSERT_FALSE(Blue.empty());
    for (const TPixel& P : Blue) EXPECT_TRUE(Changed.contains(QPoint(int(P.first), int(P.second))));

    Canvas.FillRect(Canvas.ClipRect());
    EXPECT_TRUE(AllOf(Canvas, Colors::White));
    Draw(Colors::Red);
    Canvas.FillRect(Canvas.ClipRect());
    EXPECT_TRUE(AllOf(Canvas, Colors::White));
    Draw(Colors::Red);
    Canvas.FillRect(Canvas.ClipRect());
    EXPECT_TRUE(AllOf(Canvas, Colors::White));

    // A fill in another colour covers everything; what is drawn after it is recorded anew.
    Draw(Colors::Red);
    Canvas.SetBrushColor(Colors::Gray);
    Canvas.FillRect(Canvas.ClipRect());
    Draw(Colors::Red);
    Canvas.FillRect(Canvas.ClipRect());
    EXPECT_TRUE(AllOf(Canvas, Colors::Gray));
  }
}

// A frame redrawn on a large bitmap: the refill and the repaint stay near what was drawn.
TEST(RasterOps, ChangedRegionStaysNearWhatWasDrawn) {
  constexpr int W = 3840, H = 2160;
  TCanvas Canvas(QSize(W, H));
  int Calls = 0;
  Canvas.SetOnChange([&] { ++Calls; });

  // Nothing drawn: a whole fill in the same colour changes nothing.
  Canvas.FillRect(Canvas.ClipRect());
  EXPECT_EQ(Calls, 0);
  EXPECT_TRUE(Canvas.TakeChangedRegion().isEmpty());

  const auto Near = [](const QRegion& Region, QRect Drawn) {
    return Drawn.adjusted(-256, -256, 256, 256).contains(Region.boundingRect()) && Region.intersects(Drawn);
  };
  Segment(Canvas, {1000, 1000}, {1010, 1005}, 2, Colors::Red);
  EXPECT_TRUE(Near(Canvas.TakeChangedRegion(), QRect(999, 999, 12, 7)));
  Canvas.FillRect(Canvas.ClipRect());
  EXPECT_TRUE(Near(Canvas.TakeChangedRegion(), QRect(999, 999, 12, 7)));
  EXPECT_EQ(Canvas.Pixel(1005, 1003), Colors::White);

  // A diagonal across the bitmap touches a narrow band of it, not its bounding box.
  Segment(Canvas, {0, 0}, {W, H}, 1, Colors::Red);
  const QRegion Diagonal = Canvas.TakeChangedRegion();
  std::int64_t Area = 0;
  for (const QRect& Rect : Diagonal) Area += std::int64_t(Rect.width()) * Rect.height();
  EXPECT_LT(Area, std::int64_t(W) * H / 8);
  EXPECT_TRUE(Diagonal.contains(QPoint(0, 0)));
  EXPECT_TRUE(Diagonal.contains(QPoint(W - 1, H - 1)));
}

}  // namespace
