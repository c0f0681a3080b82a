// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The plot canvas's plane layer: construction, the world transform and the drawing operations,
// checked on the bitmap's pixels. Expected pixels are worked out by hand from the mapping
// PX = Round(Scale·x + OriginX), PY = Round(OriginY − Scale·y) and the canvas's line rule (start
// pixel drawn, end pixel not).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "Errors.h"
#include "MyImageU.h"
#include "TableRows.h"

namespace {

using MyImageU::TMatrix23;
using MyImageU::TMyImage;
using MyImageU::TMyImage2;
using Platform::TBrushStyle;
using Platform::TColor;
namespace Colors = Platform::Colors;

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr TColor Pen = Colors::Red;
constexpr TMatrix23 Identity{{{1, 0, 0}, {0, 1, 0}}};
// The control's size before any layout has given it one.
constexpr int InitialSide = 105;

// Which of the program's errors an operation raised.
enum class TFault { None, Range, IntOverflow, InvalidOp, ZeroDivide, Overflow };

std::ostream& operator<<(std::ostream& S, TFault F) {
  switch (F) {
    case TFault::None:
      return S << "no error";
    case TFault::Range:
      return S << "ERangeError";
    case TFault::IntOverflow:
      return S << "EIntOverflow";
    case TFault::InvalidOp:
      return S << "EInvalidOp";
    case TFault::ZeroDivide:
      return S << "EZeroDivide";
    case TFault::Overflow:
      return S << "EOverflow";
  }
  return S;
}

template <class TFn>
TFault FaultOf(TFn&& Fn) {
  try {
    Fn();
  } catch (const Platform::ERangeError&) {
    return TFault::Range;
  } catch (const Platform::EIntOverflow&) {
    return TFault::IntOverflow;
  } catch (const Platform::EInvalidOp&) {
    return TFault::InvalidOp;
  } catch (const Platform::EZeroDivide&) {
    return TFault::ZeroDivide;
  } catch (const Platform::EOverflow&) {
    return TFault::Overflow;
  }
  return TFault::None;
}

// The program itself only uses the identity matrix; the tests open it up to check the general
// formulas.
class TTestImage : public TMyImage {
 public:
  using TMyImage::TMyImage;
  void SetMatrix(const TMatrix23& M) { FMatrix = M; }
};

// A canvas on a parent that is never shown, so its bitmap is 105×105 and white; red pen.
class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() { Img->SetPenColor(Pen); }

  TColor At(int X, int Y) { return Img->Canvas().Pixel(X, Y); }

  int CountOf(TColor Color) {
    const QSize S = Img->Canvas().Size();
    int N = 0;
    for (int Y = 0; Y < S.height(); ++Y)
      for (int X = 0; X < S.width(); ++X)
        if (At(X, Y) == Color) ++N;
    return N;
  }

  QPoint PenPos() { return Img->Canvas().PenPos(); }

  QWidget Parent;
  TTestImage* Img = new TTestImage(&Parent);  // owned by Parent
};

template <class TRow>
class CanvasTableTest : public CanvasTest, public ::testing::WithParamInterface<TRow> {};

// ---------------------------------------------------------------------------------------------
// Construction

TEST(CanvasConstruction, ParentNotYetShownKeepsInitialSizeAndBitmapKeepsIt) {
  QWidget Parent;
  Parent.resize(300, 200);  // not laid out while hidden: the control must not take this size yet
  auto* Img = new TMyImage2(&Parent);

  EXPECT_EQ(Img->parentWidget(), &Parent);
  EXPECT_EQ(Img->size(), QSize(InitialSide, InitialSide));
  EXPECT_EQ(Img->Canvas().Size(), QSize(InitialSide, InitialSide));
  EXPECT_EQ(Img->OriginX(), 52);  // 105 div 2
  EXPECT_EQ(Img->OriginY(), 52);
  EXPECT_EQ(Img->Scale(), 60);
  EXPECT_EQ(Img->Matrix(), Identity);

  // Laid out later, the control fills the parent but the bitmap was made at the first size.
  Parent.show();
  QApplication::processEvents();
  ASSERT_EQ(Parent.size(), QSize(300, 200));
  EXPECT_EQ(Img->geometry(), QRect(0, 0, 300, 200));
  EXPECT_EQ(Img->Canvas().Size(), QSize(InitialSide, InitialSide));
  EXPECT_EQ(Img->OriginX(), 52);
}

TEST(CanvasConstruction, ShownParentIsFilledAtOnceAndBitmapKeepsThatFirstSize) {
  QWidget Parent;
  Parent.resize(300, 200);
  Parent.show();
  QApplication::processEvents();
  ASSERT_EQ(Parent.size(), QSize(300, 200));

  auto* Img = new TMyImage2(&Parent);
  EXPECT_EQ(Img->geometry(), QRect(0, 0, 300, 200));
  EXPECT_EQ(Img->Canvas().Size(), QSize(300, 200));
  EXPECT_EQ(Img->OriginX(), 150);
  EXPECT_EQ(Img->OriginY(), 100);

  QApplication::processEvents();
  Parent.resize(400, 320);
  QApplication::processEvents();
  EXPECT_EQ(Img->size(), QSize(400, 320));
  ASSERT_EQ(Img->Canvas().Size(), QSize(300, 200));

  // Pixel coordinates equal world (x, −y).
  Img->SetOrigin(0, 0);
  Img->SetScale(1);
  Img->SetPenColor(Pen);
  Img->Line(250, -100, 390, -100);  // row 100, crossing the bitmap's right edge at column 300
  Img->Line(10, -250, 390, -310);   // wholly below the bitmap, inside the grown control
  Img->Line(350, -10, 350, -300);   // wholly right of the bitmap
  int PenPixels = 0;
  for (int Y = 0; Y < 200; ++Y)
    for (int X = 0; X < 300; ++X)
      if (Img->Canvas().Pixel(X, Y) == Pen) ++PenPixels;
  EXPECT_EQ(PenPixels, 50);  // columns 250 … 299 of row 100 and nothing else
  EXPECT_EQ(Img->Canvas().Pixel(250, 100), Pen);
  EXPECT_EQ(Img->Canvas().Pixel(299, 100), Pen);
}

// ---------------------------------------------------------------------------------------------
// WorldToScreen

constexpr std::int32_t Untouched = -7777;  // what PX and PY hold before the call

struct TToScreenCase {
  const char* Name;
  std::int32_t OriginX, OriginY, Scale;
  double X, Y;
  TFault Fault;
  std::int32_t PX, PY;  // after the call (Untouched: not assigned)
};

const TToScreenCase ToScreenCases[] = {
    // y not flipped, or scale/origin misapplied
    {"MapsThroughScaleAndOriginWithYUp", 100, 200, 30, 1, 1, TFault::None, 130, 170},
    {"MapsFractionsAndNegativeY", 100, 200, 30, 0.5, -2, TFault::None, 115, 260},
    // rounding half away from zero, floor(x + 0.5) or truncation instead of ties to even
    {"TieRoundsDownToEven", 0, 0, 1, 2.5, 0, TFault::None, 2, 0},
    {"TieRoundsUpToEven", 0, 0, 1, 3.5, 0, TFault::None, 4, 0},
    {"NegativeTieRoundsUpToEven", 0, 0, 1, -2.5, 0, TFault::None, -2, 0},
    {"NegativeTieRoundsDownToEven", 0, 0, 1, -3.5, 0, TFault::None, -4, 0},
    {"HalfRoundsToZero", 0, 0, 1, 0.5, 0, TFault::None, 0, 0},
    {"RowTieRoundsToEven", 0, 0, 1, 0, 2.5, TFault::None, 0, -2},
    {"NegativeRowTieRoundsToEven", 0, 0, 1, 0, -3.5, TFault::None, 0, 4},
    // origin added after rounding instead of before: 1 + 1.5 = 2.5 rounds to 2, not 1 + 2
    {"OriginAddedBeforeRounding", 1, 0, 1, 1.5, 0, TFault::None, 2, 0},
    {"OriginYAddedBeforeRounding", 0, 1, 1, 0, -1.5, TFault::None, 0, 2},
    // the 32-bit range of a pixel
    {"LargestColumn", 0, 0, 1, 2147483647.4, 0, TFault::None, Int32Max, 0},
    {"TieAboveInt32MaxIsRangeError", 0, 0, 1, 2147483647.5, 0, TFault::Range, Untouched, Untouched},
    {"TieAtInt32MinFits", 0, 0, 1, -2147483648.5, 0, TFault::None, Int32Min, 0},
    {"BelowInt32MinIsRangeError", 0, 0, 1, -2147483649.0, 0, TFault::Range, Untouched, Untouched},
    {"OriginPushesColumnOutOfRange", Int32Max, 0, 1, 0.6, 0, TFault::Range, Untouched, Untouched},
    // PX delivered before PY is computed
    {"RowOutOfRangeAfterColumnDelivered", 0, 0, 1, 5, -3e9, TFault::Range, 5, Untouched},
    // beyond any 64-bit integer: invalid operation, not range error
    {"Magnitude2To63IsInvalidOp", 0, 0, 1, 9223372036854775808.0, 0, TFault::InvalidOp, Untouched, Untouched},
    {"JustBelow2To63IsRangeError", 0, 0, 1, 9223372036854774784.0, 0, TFault::Range, Untouched, Untouched},
    {"MinusMagnitude2To63IsInvalidOp", 0, 0, 1, -9223372036854775808.0, 0, TFault::InvalidOp, Untouched,
     Untouched},
    {"HugeWorldXIsInvalidOp", 0, 0, 1, 1e300, 0, TFault::InvalidOp, Untouched, Untouched},
    {"HugeWorldYAfterColumnDelivered", 0, 0, 1, 7, 1e300, TFault::InvalidOp, 7, Untouched},
    // unchecked product would reach the rounding as infinity
    {"ScaledBeyondDoubleIsOverflow", 0, 0, 10, 1e308, 0, TFault::Overflow, Untouched, Untouched},
};

using WorldToScreenTest = CanvasTableTest<TToScreenCase>;

TEST_P(WorldToScreenTest, DeliversPixelOrError) {
  const TToScreenCase& C = GetParam();
  Img->SetOrigin(C.OriginX, C.OriginY);
  Img->SetScale(C.Scale);
  std::int32_t PX = Untouched, PY = Untouched;
  EXPECT_EQ(FaultOf([&] { Img->WorldToScreen(C.X, C.Y, PX, PY); }), C.Fault);
  EXPECT_EQ(PX, C.PX);
  EXPECT_EQ(PY, C.PY);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorldToScreenTest, ::testing::ValuesIn(ToScreenCases),
                         RowName<TToScreenCase>);

// ---------------------------------------------------------------------------------------------
// ScreenToWorld

constexpr double Unset = 1234.5;  // what X and Y hold before the call

struct TToWorldCase {
  const char* Name;
  std::int32_t OriginX, OriginY, Scale;
  std::int32_t PX, PY;
  TFault Fault;
  double X, Y;  // after the call (Unset on error: nothing delivered)
};

const TToWorldCase ToWorldCases[] = {
    {"InverseOfWorldToScreen", 100, 200, 30, 130, 170, TFault::None, 1, 1},
    // integer division would give 1 and 0
    {"DividesInFloatingPoint", 100, 200, 30, 145, 215, TFault::None, 1.5, -0.5},
    {"ColumnDifferenceOverflows", -10, 0, 1, Int32Max, 0, TFault::IntOverflow, Unset, Unset},
    {"RowDifferenceOverflows", 0, 10, 1, 0, Int32Min, TFault::IntOverflow, Unset, Unset},
    // operands reversed (OriginX − PX, PY − OriginY) would overflow here
    {"ColumnDifferenceIsPXMinusOrigin", 0, 0, 1, Int32Min, 0, TFault::None, -2147483648.0, 0},
    {"RowDifferenceIsOriginMinusPY", 0, -1, 1, 0, Int32Max, TFault::None, 0, -2147483648.0},
    {"ZeroScaleIsZeroDivide", 0, 0, 0, 5, 0, TFault::ZeroDivide, Unset, Unset},
    {"ZeroScaleAtOriginColumnIsZeroOverZero", 3, 4, 0, 3, 9, TFault::InvalidOp, Unset, Unset},
};

using ScreenToWorldTest = CanvasTableTest<TToWorldCase>;

TEST_P(ScreenToWorldTest, DeliversWorldPointOrError) {
  const TToWorldCase& C = GetParam();
  Img->SetOrigin(C.OriginX, C.OriginY);
  Img->SetScale(C.Scale);
  double X = Unset, Y = Unset;
  EXPECT_EQ(FaultOf([&] { Img->ScreenToWorld(C.PX, C.PY, X, Y); }), C.Fault);
  EXPECT_EQ(X, C.X);
  EXPECT_EQ(Y, C.Y);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenToWorldTest, ::testing::ValuesIn(ToWorldCases), RowName<TToWorldCase>);

TEST_F(CanvasTest, GeneralMatrixMapsAndInvertsWithoutTransposing) {
  // M12 ≠ M21, so a transposed matrix or swapped determinant terms give other pixels.
  Img->SetMatrix({{{2, 1, 3}, {-1, 0.5, -2}}});
  Img->SetOrigin(10, 20);
  Img->SetScale(2);
  // u = 2·1 + 1·1 + 3 = 6, v = −1 + 0.5·1 − 2 = −2.5 → (2·6 + 10, 20 + 2·2.5)
  std::int32_t PX = 0, PY = 0;
  Img->WorldToScreen(1, 1, PX, PY);
  EXPECT_EQ(PX, 22);
  EXPECT_EQ(PY, 25);
  // det = 2·0.5 − 1·(−1) = 2, a = 12/2 − 3 = 3, b = −5/2 + 2 = −0.5 (both non-zero, so every
  // coefficient counts) → X = (0.5·3 − 1·(−0.5))/2 = 1, Y = (2·(−0.5) + 1·3)/2 = 1
  double X = 0, Y = 0;
  Img->ScreenToWorld(22, 25, X, Y);
  EXPECT_EQ(X, 1);
  EXPECT_EQ(Y, 1);
}

TEST_F(CanvasTest, SingularMatrixIsZeroDivide) {
  Img->SetMatrix({{{1, 2, 0}, {2, 4, 0}}});
  Img->SetOrigin(0, 0);
  Img->SetScale(1);
  double X = Unset, Y = Unset;
  EXPECT_THROW(Img->ScreenToWorld(1, 0, X, Y), Platform::EZeroDivide);  // a = 1, b = 0, det = 0
  EXPECT_EQ(X, Unset);
}

// ---------------------------------------------------------------------------------------------
// MoveOrigin

struct TMoveOriginCase {
  const char* Name;
  std::int32_t OriginX, OriginY, DX, DY;
  TFault Fault;
  std::int32_t NewX, NewY;
};

const TMoveOriginCase MoveOriginCases[] = {
    {"AddsBothOffsets", 5, 10, 3, -4, TFault::None, 8, 6},
    {"SumMayReachInt32Max", Int32Max - 2, Int32Min + 2, 2, -2, TFault::None, Int32Max, Int32Min},
    {"FirstSumOverflowLeavesBoth", Int32Max, 7, 1, 1, TFault::IntOverflow, Int32Max, 7},
    // x stored before y is checked
    {"SecondSumOverflowLeavesBoth", 5, Int32Min + 1, 3, -2, TFault::IntOverflow, 5, Int32Min + 1},
};

using MoveOriginTest = CanvasTableTest<TMoveOriginCase>;

TEST_P(MoveOriginTest, MovesOrLeavesOriginUnchanged) {
  const TMoveOriginCase& C = GetParam();
  Img->SetOrigin(C.OriginX, C.OriginY);
  EXPECT_EQ(FaultOf([&] { Img->MoveOrigin(C.DX, C.DY); }), C.Fault);
  EXPECT_EQ(Img->OriginX(), C.NewX);
  EXPECT_EQ(Img->OriginY(), C.NewY);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveOriginTest, ::testing::ValuesIn(MoveOriginCases),
                         RowName<TMoveOriginCase>);

// ---------------------------------------------------------------------------------------------
// Lines

TEST_F(CanvasTest, LineToWDrawsFromPenPositionWithoutEndPixel) {
  Img->SetOrigin(50, 60);
  Img->SetScale(10);
  Img->MoveToW(1, 2);  // pixel (60, 40)
  Img->LineToW(4, 2);  // pixel (90, 40)
  EXPECT_EQ(At(59, 40), Colors::White);
  EXPECT_EQ(At(60, 40), Pen);
  EXPECT_EQ(At(89, 40), Pen);
  EXPECT_EQ(At(90, 40), Colors::White);
  EXPECT_EQ(PenPos(), QPoint(90, 40));

  // The next segment starts where the last ended and so fills in its end pixel.
  Img->LineToW(4, -1);  // pixel (90, 70)
  EXPECT_EQ(At(90, 40), Pen);
  EXPECT_EQ(At(90, 69), Pen);
  EXPECT_EQ(At(90, 70), Colors::White);
  EXPECT_EQ(CountOf(Pen), 60);
}

// ---------------------------------------------------------------------------------------------
// Circle and ArcPoly

TEST_F(CanvasTest, CircleLiesOnItsRadiusAroundItsCentre) {
  Img->SetOrigin(52, 52);
  Img->SetScale(20);
  // Centre (0.5, −0.25) is pixel (62, 57); radius 2 is 40 pixels.
  Img->Line(-1.5, -0.25, 2.5, -0.25);  // through the centre; Clear must remove it
  Img->Clear();
  Img->Circle(0.5, -0.25, 2);
  constexpr int CX = 62, CY = 57, R = 40;
  EXPECT_EQ(At(CX, CY), Colors::White);
  EXPECT_EQ(At(CX + R, CY), Pen);
  EXPECT_EQ(At(CX, CY - R), Pen);
  EXPECT_EQ(At(CX - R, CY), Pen);
  EXPECT_EQ(At(CX, CY + R), Pen);
  EXPECT_EQ(PenPos(), QPoint(CX + R, CY));  // back at the start point, angle 0

  // Every vertex (angles k·2π/360) is drawn: each starts a segment, and neighbours are under a
  // pixel apart, so nothing else is drawn. Skip vertices whose rounding is too close to call.
  for (int K = 0; K < 360; ++K) {
    const double T = K * 2 * std::numbers::pi / 360;
    const double X = CX + R * std::cos(T), Y = CY - R * std::sin(T);
    const auto NearTie = [](double V) { return std::fabs(V - std::floor(V) - 0.5) < 1e-6; };
    if (NearTie(X) || NearTie(Y)) continue;
    EXPECT_EQ(At(static_cast<int>(std::lround(X)), static_cast<int>(std::lround(Y))), Pen) << "angle " << K;
  }
  for (int Y = 0; Y < InitialSide; ++Y)
    for (int X = 0; X < InitialSide; ++X)
      if (At(X, Y) == Pen) {
        EXPECT_NEAR(std::hypot(X - CX, Y - CY), R, 0.75) << X << ", " << Y;
      }
}

TEST_F(CanvasTest, ArcPolyFromAboveEndAngleDrawsRightHalfFromBottomToTop) {
  Img->SetOrigin(52, 52);
  Img->SetScale(20);
  // T0 = 3π/2 > T1 = π/2 is lowered to −π/2: the right half, semi-axes 40 and 30 pixels.
  Img->ArcPoly(180, false, 0, 0, 2, 1.5, 3 * std::numbers::pi / 2, std::numbers::pi / 2);

  for (int Y = 0; Y < InitialSide; ++Y)
    for (int X = 0; X < 52; ++X) ASSERT_EQ(At(X, Y), Colors::White) << X << ", " << Y;
  EXPECT_EQ(At(52, 82), Pen);            // bottom: the start, drawn
  EXPECT_EQ(At(80, 73), Pen);            // −π/4: (52 + 28.28, 52 + 21.21)
  EXPECT_EQ(At(92, 52), Pen);            // angle 0
  EXPECT_EQ(At(80, 31), Pen);            // π/4
  EXPECT_EQ(At(53, 22), Pen);            // the vertex before the end
  EXPECT_EQ(At(52, 22), Colors::White);  // top: the end pixel, not drawn
  EXPECT_EQ(PenPos(), QPoint(52, 22));
  // Not a pie: no radii.
  EXPECT_EQ(At(52, 52), Colors::White);
  EXPECT_EQ(At(70, 52), Colors::White);
}

TEST_F(CanvasTest, ArcPolyPieDrawsBothRadiiThroughCentre) {
  Img->SetOrigin(52, 52);
  Img->SetScale(20);
  // Quarter circle of 40 pixels from angle 0 (92, 52) to π/2 (52, 12), closed through (52, 52).
  Img->ArcPoly(90, true, 0, 0, 2, 2, 0, std::numbers::pi / 2);
  for (int X = 52; X < 92; ++X) EXPECT_EQ(At(X, 52), Pen) << "start radius, column " << X;
  for (int Y = 12; Y <= 52; ++Y) EXPECT_EQ(At(52, Y), Pen) << "end radius, row " << Y;
  EXPECT_EQ(At(80, 24), Pen);            // π/4 on the arc
  EXPECT_EQ(At(66, 38), Colors::White);  // inside the pie
  EXPECT_EQ(PenPos(), QPoint(52, 52));
}

// An arc's points are its own whatever arc came before it (the cosines and sines of an arc's
// angles are kept for the next arc with the same angles).
TEST_F(CanvasTest, ArcPolyDrawsTheSameWhateverArcCameBefore) {
  Img->SetOrigin(52, 52);
  Img->SetScale(20);
  struct TArc {
    std::int32_t N;
    double T0, T1, R;
  };
  constexpr double Pi = std::numbers::pi;
  // The same step (4/360) from different starts, and other steps, counts and radii.
  const TArc Arcs[] = {{360, 0, 4, 2},        {360, 1, 5, 2},      {360, -0.0, 4, 2},
                       {360, 0, 2 * Pi, 2},   {360, 0, Pi, 2},     {180, 0, 2 * Pi, 2},
                       {360, 0, 2 * Pi, 1.5}, {360, 2 * Pi, 0, 2}, {361, 0, 2 * Pi, 2}};
  const auto Draw = [&](const TArc& A) {
    Img->Clear();
    Img->ArcPoly(A.N, false, 0.1, -0.2, A.R, A.R * 0.75, A.T0, A.T1);
    return Img->Canvas().Bitmap().copy();
  };
  std::vector<QImage> Alone;
  for (const TArc& A : Arcs) {
    Img->ArcPoly(7, false, 0, 0, 1, 1, 0, 1);  // another count: nothing kept applies
    Alone.push_back(Draw(A));
  }
  for (std::size_t K = 0; K < std::size(Arcs); ++K)
    for (std::size_t Before = 0; Before < std::size(Arcs); ++Before) {
      Draw(Arcs[Before]);
      EXPECT_EQ(Draw(Arcs[K]), Alone[K]) << "arc " << K << " after arc " << Before;
    }
}

TEST_F(CanvasTest, ArcPolyWithNegativeStepCountOnlyMovesThePen) {
  Img->SetOrigin(52, 52);
  Img->SetScale(20);
  Img->ArcPoly(-1, false, 0, 0, 2, 2, 0, 1);
  EXPECT_EQ(PenPos(), QPoint(92, 52));  // start point
  Img->ArcPoly(-1, true, 0, 0, 2, 2, 0, 1);
  EXPECT_EQ(PenPos(), QPoint(52, 52));  // centre, reached by a zero-length segment
  EXPECT_EQ(CountOf(Pen), 0);
}

struct TZeroStepsCase {
  const char* Name;
  double T0, T1;
  TFault Fault;
};

const TZeroStepsCase ArcZeroStepsCases[] = {
    {"SpanOverZeroStepsIsZeroDivide", 0, 1, TFault::ZeroDivide},
    // an equal start is not lowered by 2π (that would make it 2π / 0)
    {"EqualAnglesGiveZeroOverZero", 1, 1, TFault::InvalidOp},
};

using ArcPolyZeroStepsTest = CanvasTableTest<TZeroStepsCase>;

TEST_P(ArcPolyZeroStepsTest, FailsBeforeMovingOrDrawing) {
  const TZeroStepsCase& C = GetParam();
  Img->Canvas().MoveTo(7, 9);
  EXPECT_EQ(FaultOf([&] { Img->ArcPoly(0, true, 0, 0, 1, 1, C.T0, C.T1); }), C.Fault);
  EXPECT_EQ(PenPos(), QPoint(7, 9));
  EXPECT_EQ(CountOf(Pen), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcPolyZeroStepsTest, ::testing::ValuesIn(ArcZeroStepsCases),
                         RowName<TZeroStepsCase>);

// ---------------------------------------------------------------------------------------------
// Axes
//
// Origin (40, 52), scale 80, XStep 1/8: x tick K is column 40 + 10·K, a vertical segment from row
// 56 up to row 48 (not drawn), so rows 49 and 55 are tick pixels above and below the axis. The
// y-axis is column 40; its ticks are rows 52 − 80·K·YStep, columns 36 … 43.

constexpr double XStep = 0.125;
constexpr int AxisOX = 40, AxisOY = 52;

struct TAxesCase {
  const char* Name;
  double XMin, XMax, YMin, YMax, YStep;
  int FirstTick, LastTick;  // x ticks expected for these K (none when First > Last)
  bool XAxis, YAxis;
};

const TAxesCase AxesCases[] = {
    // floor/ceil instead of truncation toward zero would add K = −3 or 6
    {"TicksTruncatedTowardZero", -2.7 * XStep, 5.3 * XStep, -0.5, 0.5, 1, -2, 5, true, true},
    // the first tick is at Trunc(XMin / XStep), left of XMin; no y-axis right of the origin
    {"FirstTickLeftOfXMin", 2.5 * XStep, 5.3 * XStep, -0.5, 0.5, 1, 2, 5, true, false},
    {"YMinZeroContainsXAxis", -2.7 * XStep, 5.3 * XStep, 0, 0.5, 1, -2, 5, true, true},
    {"XMaxZeroContainsYAxis", -2.7 * XStep, 0, -0.5, 0.5, 1, -2, 0, true, true},
    // y = 0 outside: no x-axis, no x ticks, while the y-axis is still drawn
    {"NoXAxisWhenYZeroOutside", -2.7 * XStep, 5.3 * XStep, 0.1, 0.5, 0.25, 1, 0, false, true},
    {"NeitherAxis", 2.5 * XStep, 5.3 * XStep, 0.1, 0.5, 0.25, 1, 0, false, false},
};

using AxesTest = CanvasTableTest<TAxesCase>;

TEST_P(AxesTest, DrawsEachAxisWithItsTicksOnlyWhenInside) {
  const TAxesCase& C = GetParam();
  Img->SetOrigin(AxisOX, AxisOY);
  Img->SetScale(80);
  Img->Axes(C.XMin, C.XMax, C.YMin, C.YMax, XStep, C.YStep);

  for (int K = -3; K <= 6; ++K) {
    const int Col = AxisOX + 10 * K;
    const TColor Expected = K >= C.FirstTick && K <= C.LastTick ? Pen : Colors::White;
    EXPECT_EQ(At(Col, AxisOY - 3), Expected) << "above the axis, K = " << K;
    EXPECT_EQ(At(Col, AxisOY + 3), Expected) << "below the axis, K = " << K;
  }
  if (C.XAxis) {
    EXPECT_EQ(At(AxisOX + 10 * C.FirstTick + 6, AxisOY), Pen) << "x-axis after the first tick";
  } else {
    for (int X = 0; X < InitialSide; ++X)
      if (X < 36 || X > 43) {
        EXPECT_EQ(At(X, AxisOY), Colors::White) << "x-axis at column " << X;
      }
  }
  EXPECT_EQ(At(AxisOX, 20), C.YAxis ? Pen : Colors::White) << "y-axis at y = 0.4";
  if (!C.XAxis && !C.YAxis) {
    EXPECT_EQ(CountOf(Pen), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AxesTest, ::testing::ValuesIn(AxesCases), RowName<TAxesCase>);

TEST_F(CanvasTest, AxesYTicksStartAtTruncatedIndexEvenBelowYMin) {
  Img->SetOrigin(AxisOX, AxisOY);
  Img->SetScale(80);
  // YMin / YStep = 0.4 truncates to 0: ticks at y = 0, 0.25, 0.5 (rows 52, 32, 12).
  Img->Axes(-2.7 * XStep, 5.3 * XStep, 0.1, 0.5, XStep, 0.25);
  for (const int Row : {52, 32, 12}) {
    EXPECT_EQ(At(36, Row), Pen) << "row " << Row;
    EXPECT_EQ(At(43, Row), Pen) << "row " << Row;
    EXPECT_EQ(At(44, Row), Colors::White) << "row " << Row;  // end pixel
  }
  EXPECT_EQ(At(36, 72), Colors::White);  // y = −0.25 is not a tick
}

struct TAxesFaultCase {
  const char* Name;
  double XMin, XMax, YMin, YMax, XStep, YStep;
  TFault Fault;
};

const TAxesFaultCase AxesFaultCases[] = {
    {"XTickIndexBeyondInt32", -1, 1, -1, 1, 1e-10, 1, TFault::Range},
    {"XTickIndexBeyond2To63", -1, 1, -1, 1, 1e-20, 1, TFault::InvalidOp},
    {"YTickIndexBeyondInt32", -1, 1, -1, 1, 1, 1e-10, TFault::Range},
    {"YTickIndexBeyond2To63", -1, 1, -1, 1, 1, 1e-20, TFault::InvalidOp},
    // indices are only computed for an axis that is drawn
    {"AbsentXAxisIndicesNotComputed", -1, 1, 0.5, 1, 1e-10, 1, TFault::None},
    {"AbsentYAxisIndicesNotComputed", 0.5, 1, -1, 1, 1, 1e-20, TFault::None},
};

using AxesFaultTest = CanvasTableTest<TAxesFaultCase>;

TEST_P(AxesFaultTest, ChecksTickIndexOfDrawnAxis) {
  const TAxesFaultCase& C = GetParam();
  EXPECT_EQ(FaultOf([&] { Img->Axes(C.XMin, C.XMax, C.YMin, C.YMax, C.XStep, C.YStep); }), C.Fault);
}

INSTANTIATE_TEST_SUITE_P(Cases, AxesFaultTest, ::testing::ValuesIn(AxesFaultCases), RowName<TAxesFaultCase>);

// ---------------------------------------------------------------------------------------------
// PlotParametric

std::vector<double> CalledWith;  // the T values the curve was called with, in order

void RecordingDiagonal(double T, double& X, double& Y) {
  CalledWith.push_back(T);
  X = T;
  Y = T;
}

TEST_F(CanvasTest, PlotParametricAccumulatesParameterByRepeatedAddition) {
  CalledWith.clear();
  Img->SetScale(1);
  Img->PlotParametric(RecordingDiagonal, 10, 0, 1);

  // Step 0.1 added ten times ends just below 1 (0.9999999999999999), and the sixth sum differs
  // from 6 · 0.1: accumulation is visible in the values themselves.
  std::vector<double> Expected{0};
  const double Step = (1.0 - 0.0) / 10;
  for (int I = 0; I < 10; ++I) Expected.push_back(Expected.back() + Step);
  ASSERT_NE(Expected[6], 6 * Step);
  EXPECT_EQ(CalledWith, Expected);
  ASSERT_EQ(CalledWith.size(), 11u);
  EXPECT_EQ(CalledWith.front(), 0);
  EXPECT_LT(CalledWith.back(), 1.0);
}

TEST_F(CanvasTest, PlotParametricDrawsCountSegmentsThroughTheVertices) {
  CalledWith.clear();
  Img->SetOrigin(10, 90);
  Img->SetScale(1);
  // Vertices at T = 0, 20, 40, 60: pixels (10, 90), (30, 70), (50, 50), (70, 30).
  Img->PlotParametric(RecordingDiagonal, 3, 0, 60);
  for (int I = 0; I < 60; ++I) EXPECT_EQ(At(10 + I, 90 - I), Pen) << I;
  EXPECT_EQ(At(70, 30), Colors::White);  // end of the last segment
  EXPECT_EQ(CountOf(Pen), 60);
  EXPECT_EQ(PenPos(), QPoint(70, 30));
}

TEST_F(CanvasTest, PlotParametricWithEqualEndsDrawsNothingAtWidthOne) {
  CalledWith.clear();
  Img->PlotParametric(RecordingDiagonal, 5, 0.25, 0.25);
  EXPECT_EQ(CalledWith, std::vector<double>(6, 0.25));
  EXPECT_EQ(CountOf(Pen), 0);
  EXPECT_EQ(PenPos(), QPoint(67, 37));  // (52 + 60·0.25, 52 − 60·0.25)
}

using PlotParametricZeroCountTest = CanvasTableTest<TZeroStepsCase>;

const TZeroStepsCase PlotZeroCountCases[] = {
    {"SpanOverZeroCountIsZeroDivide", 0, 1, TFault::ZeroDivide},
    {"EqualEndsGiveZeroOverZero", 1, 1, TFault::InvalidOp},
};

TEST_P(PlotParametricZeroCountTest, FailsBeforeCallingTheCurve) {
  const TZeroStepsCase& C = GetParam();
  CalledWith.clear();
  Img->Canvas().MoveTo(7, 9);
  EXPECT_EQ(FaultOf([&] { Img->PlotParametric(RecordingDiagonal, 0, C.T0, C.T1); }), C.Fault);
  EXPECT_TRUE(CalledWith.empty());
  EXPECT_EQ(PenPos(), QPoint(7, 9));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotParametricZeroCountTest, ::testing::ValuesIn(PlotZeroCountCases),
                         RowName<TZeroStepsCase>);

// ---------------------------------------------------------------------------------------------
// FillColor and Clear

TEST_F(CanvasTest, FillColorFillsWholeBitmapAndRestoresBrush) {
  constexpr int All = InitialSide * InitialSide;
  struct TBrush {
    TColor Color;
    TBrushStyle Style;
  };
  // A clear brush would fill nothing if FillColor did not switch to solid.
  for (const TBrush B : {TBrush{0x123456, TBrushStyle::Solid}, TBrush{0x654321, TBrushStyle::Clear}}) {
    SCOPED_TRACE(B.Style == TBrushStyle::Solid ? "solid brush" : "clear brush");
    Img->Line(-1, -1, 1, 1);
    Img->Canvas().SetBrushColor(B.Color);
    Img->Canvas().SetBrushStyle(B.Style);
    Img->FillColor(Colors::Blue);
    EXPECT_EQ(CountOf(Colors::Blue), All);
    EXPECT_EQ(Img->Canvas().BrushColor(), B.Color);
    EXPECT_EQ(Img->Canvas().BrushStyle(), B.Style);
  }
  Img->Line(-1, 1, 1, -1);
  Img->Clear();
  EXPECT_EQ(CountOf(Colors::White), All);
  EXPECT_EQ(Img->Canvas().BrushColor(), 0x654321u);
}

}  // namespace
