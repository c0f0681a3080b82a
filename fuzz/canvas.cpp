// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The plot canvas: a sequence of operations decoded from the input runs on one TMyImage (drawing,
// the transform, the three-dimensional view state). Only the program's own errors may come out of
// an operation; a drawn segment leaves the pen where the transform puts its end; a pixel turned
// into world coordinates comes back to the same pixel; a fill covers the whole bitmap; InitView
// restores the fresh view.
//
// Input: repeated [op byte][arguments]; numbers are read by FuzzReader below, zeros once the input
// runs out.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>

#include "CheckedFloat.h"
#include "Errors.h"
#include "FuzzReader.h"
#include "MainFormU.h"
#include "MyImageU.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 150;
// Work per input, in segments drawn with a thin pen, so that every input stays fast.
constexpr double kWorkBudget = 100000;
constexpr double kMaxTicks = 100000;

QApplication* App = nullptr;
QWidget* Parent = nullptr;
MyImageU::TMyImage* Image = nullptr;

// The view state of a fresh canvas.
struct TViewState {
  MyImageU::TMyImage3::TMatrix32 Proj;
  MyImageU::TMyImage3::TMatrix33 Rot;
  MyImageU::TMyImage3::TVector3 Centre, ProjPoint, ProjView, ViewDir, Up;
  static TViewState Of(const MyImageU::TMyImage3& I) {
    return {I.Proj(), I.Rot(), I.Centre(), I.ProjPoint(), I.ProjView(), I.ViewDir(), I.Up()};
  }
  bool operator==(const TViewState&) const = default;
};
TViewState DefaultView;

[[noreturn]] void Fail(const char* What, const char* Detail = "") {
  std::fprintf(stderr, "canvas: %s %s\n", What, Detail);
  std::abort();
}

class FuzzReader : public TFuzzReader {
 public:
  using TFuzzReader::TFuzzReader;
  std::int32_t Int() {
    static constexpr std::int32_t Edges[] = {0,
                                             1,
                                             -1,
                                             2,
                                             60,
                                             63,
                                             64,
                                             -60,
                                             1 << 30,
                                             -(1 << 30),
                                             std::numeric_limits<std::int32_t>::max(),
                                             std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max() - 1,
                                             std::numeric_limits<std::int32_t>::min() + 1,
                                             100,
                                             75};
    return TFuzzReader::Int(Edges);
  }
  double Real() {
    static constexpr double Edges[] = {0.0,
                                       -0.0,
                                       1.0,
                                       -1.0,
                                       0.5,
                                       DBL_MAX,
                                       -DBL_MAX,
                                       DBL_MIN,
                                       DBL_TRUE_MIN,
                                       1e9,
                                       2147483647.0,
                                       2147483647.5,
                                       -2147483648.5,
                                       9223372036854775808.0,
                                       1e300,
                                       -1e300,
                                       3.141592653589793,
                                       6.283185307179586,
                                       1e-300,
                                       0.05,
                                       1.0471975511965976,
                                       35791394.1,
                                       4.6e18,
                                       -4.6e18};
    return TFuzzReader::Real(Edges);
  }
};

// A straight line whose slope comes from the input.
double LineSlope = 1;
void SlopedLine(double T, double& X, double& Y) {
  X = T;
  Y = (Platform::TReal(T) * LineSlope).Value();
}

bool AllPixels(Platform::TColor Color) {
  const QImage& Bitmap = Image->Canvas().Bitmap();
  for (int Y = 0; Y < Bitmap.height(); ++Y) {
    const auto* Row = reinterpret_cast<const std::uint32_t*>(Bitmap.constScanLine(Y));
    for (int X = 0; X < Bitmap.width(); ++X)
      if ((Row[X] & 0xFFFFFFu) != (Color & 0xFFFFFFu)) return false;
  }
  return true;
}

void ExpectPen(std::int32_t PX, std::int32_t PY) {
  const QPoint P = Image->Canvas().PenPos();
  if (P.x() != PX || P.y() != PY) {
    std::fprintf(stderr, "canvas: pen at (%d, %d), segment ends at (%d, %d)\n", P.x(), P.y(), PX, PY);
    Fail("pen is not at the segment's end");
  }
}

// WorldToScreen where it cannot fail: a point just mapped, or one that ScreenToWorld produced.
void MapAgain(double X, double Y, std::int32_t& PX, std::int32_t& PY) {
  try {
    Image->WorldToScreen(X, Y, PX, PY);
  } catch (const Platform::EProgramError& E) {
    Fail("WorldToScreen fails where it must succeed:", E.what());
  }
}

// The pen must end where WorldToScreen puts (X, Y).
void ExpectPenAtWorld(double X, double Y) {
  std::int32_t PX, PY;
  MapAgain(X, Y, PX, PY);
  ExpectPen(PX, PY);
}

bool TooManyTicks(double Min, double Max, double Step) {
  const double Span = std::fabs(Max / Step - Min / Step);
  return std::isfinite(Span) && Span > kMaxTicks;
}

// The per-input work: segments drawn, weighted by what one segment of the current pen costs (a pen
// wider than 8 pixels fills a disc's rows at every step; the canvas caps widths at 1024).
class TWork {
 public:
  void SetPenWidth(std::int32_t Width) { FPenWidth = Width; }
  // False, and nothing is to be drawn, once the input has used up its budget.
  bool Take(double Segments) {
    const double Wide = std::min<double>(FPenWidth, 1024);
    const double PerSegment = FPenWidth > 8 ? 1 + Wide * Wide / 1000 : 1;
    FUsed += std::max(Segments, 1.0) * PerSegment;
    return FUsed <= kWorkBudget;
  }

 private:
  std::int32_t FPenWidth = 1;
  double FUsed = 0;
};

std::int32_t PenWidth(FuzzReader& In) {
  static constexpr std::int32_t Wide[] = {-1,
                                          -1000,
                                          6,
                                          7,
                                          8,
                                          9,
                                          10,
                                          16,
                                          33,
                                          64,
                                          255,
                                          1024,
                                          1025,
                                          std::numeric_limits<std::int32_t>::max(),
                                          std::numeric_limits<std::int32_t>::min()};
  const std::uint8_t Sel = In.Byte();
  // Mostly the widths the program uses; now and then the wide and the nonsensical ones.
  return Sel < 192 ? Sel % 6 : Wide[Sel % std::size(Wide)];
}

// The operations, by op byte (modulo their number; the kept inputs depend on this order). Each reads
// its arguments, and returns without drawing once the input's work budget is used up.
using TOp = void (*)(FuzzReader& In, TWork& Work);

// The transform and the pen.
void SetOrigin(FuzzReader& In, TWork&) { Image->SetOrigin(In.Int(), In.Int()); }
void MoveOrigin(FuzzReader& In, TWork&) { Image->MoveOrigin(In.Int(), In.Int()); }
void SetScale(FuzzReader& In, TWork&) { Image->SetScale(In.Int()); }
void SetPenWidth(FuzzReader& In, TWork& Work) {
  const std::int32_t Width = PenWidth(In);
  Image->SetPenWidth(Width);
  Work.SetPenWidth(Width);
}
void SetPenColor(FuzzReader& In, TWork&) { Image->SetPenColor(In.Raw<std::uint32_t>() & 0xFFFFFF); }

// World and pixel coordinates.
void WorldToScreen(FuzzReader& In, TWork&) {
  const double X = In.Real(), Y = In.Real();
  std::int32_t PX = 0, PY = 0;
  Image->WorldToScreen(X, Y, PX, PY);
}
void ScreenToWorld(FuzzReader& In, TWork&) {
  const std::int32_t PX = In.Int(), PY = In.Int();
  double X = 0, Y = 0;
  Image->ScreenToWorld(PX, PY, X, Y);
  // With the plain matrix the way back is exact: the error of X is far below half a pixel.
  std::int32_t BX = 0, BY = 0;
  MapAgain(X, Y, BX, BY);
  if (BX != PX || BY != PY) {
    std::fprintf(stderr, "canvas: (%d, %d) -> (%.17g, %.17g) -> (%d, %d)\n", PX, PY, X, Y, BX, BY);
    Fail("ScreenToWorld then WorldToScreen moves the pixel");
  }
}

// Drawing.
void MoveToW(FuzzReader& In, TWork&) {
  const double X = In.Real(), Y = In.Real();
  Image->MoveToW(X, Y);
  ExpectPenAtWorld(X, Y);
}
void LineToW(FuzzReader& In, TWork& Work) {
  const double X = In.Real(), Y = In.Real();
  if (!Work.Take(1)) return;
  Image->LineToW(X, Y);
  ExpectPenAtWorld(X, Y);
}
void Line(FuzzReader& In, TWork& Work) {
  const double X1 = In.Real(), Y1 = In.Real(), X2 = In.Real(), Y2 = In.Real();
  if (!Work.Take(1)) return;
  Image->Line(X1, Y1, X2, Y2);
  ExpectPenAtWorld(X2, Y2);
}
void ArcPoly(FuzzReader& In, TWork& Work) {
  const std::int32_t N = static_cast<std::int32_t>(In.Raw<std::uint16_t>() % 2006) - 5;  // -5 .. 2000
  const bool Pie = In.Byte() & 1;
  const double CX = In.Real(), CY = In.Real(), RX = In.Real(), RY = In.Real(), T0 = In.Real(), T1 = In.Real();
  if (!Work.Take(N + 3)) return;
  Image->ArcPoly(N, Pie, CX, CY, RX, RY, T0, T1);
}
void Circle(FuzzReader& In, TWork& Work) {
  const double CX = In.Real(), CY = In.Real(), R = In.Real();
  if (!Work.Take(361)) return;
  Image->Circle(CX, CY, R);
}
void Axes(FuzzReader& In, TWork& Work) {
  const double XMin = In.Real(), XMax = In.Real(), YMin = In.Real(), YMax = In.Real(), XStep = In.Real(),
               YStep = In.Real();
  if (TooManyTicks(XMin, XMax, XStep) || TooManyTicks(YMin, YMax, YStep)) return;
  const double Ticks = std::fabs(XMax / XStep - XMin / XStep) + std::fabs(YMax / YStep - YMin / YStep);
  if (!Work.Take(std::isfinite(Ticks) ? Ticks + 4 : 4)) return;
  Image->Axes(XMin, XMax, YMin, YMax, XStep, YStep);
}
void PlotParametric(FuzzReader& In, TWork& Work) {
  const std::uint8_t Curve = In.Byte();
  const std::uint16_t Count = In.Raw<std::uint16_t>() % 2001;
  const double T0 = In.Real(), T1 = In.Real(), P = In.Real(), Q = In.Real();
  if (!Work.Take(Count)) return;
  MyImageU::TCurveFunc F = SlopedLine;
  switch (Curve % 3) {
    case 0:
      LineSlope = P;
      break;
    case 1:
      MainFormU::Radius = P;
      MainFormU::PointDist = Q;
      F = MainFormU::TracingPoint;
      break;
    default:
      MainFormU::Radius = P;
      F = MainFormU::RimPoint;
      break;
  }
  Image->PlotParametric(F, Count, T0, T1);
}
void Arc(FuzzReader& In, TWork& Work) {
  const double CX = In.Real(), CY = In.Real(), RX = In.Real(), RY = In.Real(), T0 = In.Real(), T1 = In.Real();
  if (!Work.Take(361)) return;
  Image->Arc(CX, CY, RX, RY, T0, T1);
}
void FillColor(FuzzReader& In, TWork&) {
  const Platform::TColor Color = In.Raw<std::uint32_t>() & 0xFFFFFF;
  Image->FillColor(Color);
  if (!AllPixels(Color)) Fail("FillColor left pixels of another colour");
}
// Repaint now: the image control hands the changed region to Qt when events run.
void Repaint(FuzzReader&, TWork&) { QCoreApplication::processEvents(); }

// The three-dimensional view state.
void SetViewDirection(FuzzReader& In, TWork&) {
  const double X = In.Real(), Y = In.Real(), Z = In.Real();
  Image->SetViewDirection(X, Y, Z);
}
void SetUpVector(FuzzReader& In, TWork&) {
  const double X = In.Real(), Y = In.Real(), Z = In.Real();
  Image->SetUpVector(X, Y, Z);
}
void SetCentre(FuzzReader& In, TWork&) {
  const double X = In.Real(), Y = In.Real(), Z = In.Real();
  Image->SetCentre(X, Y, Z);
}
void SetProjectionPoint(FuzzReader& In, TWork&) {
  const double X = In.Real(), Y = In.Real(), Z = In.Real();
  Image->SetProjectionPoint(X, Y, Z);
}
void ToViewSpace(FuzzReader& In, TWork&) {
  const double X = In.Real(), Y = In.Real(), Z = In.Real();
  double U = 0, V = 0, W = 0;
  Image->ToViewSpace(X, Y, Z, U, V, W);
}
void InitView(FuzzReader&, TWork&) { Image->InitView(); }

constexpr TOp Ops[] = {
    SetOrigin,           // 0
    MoveOrigin,          // 1
    SetScale,            // 2
    SetPenWidth,         // 3
    WorldToScreen,       // 4
    ScreenToWorld,       // 5
    MoveToW,             // 6
    LineToW,             // 7
    Line,                // 8
    ArcPoly,             // 9
    Circle,              // 10
    Axes,                // 11
    PlotParametric,      // 12
    Arc,                 // 13
    SetPenColor,         // 14
    FillColor,           // 15
    Repaint,             // 16
    SetViewDirection,    // 17
    SetUpVector,         // 18
    SetCentre,           // 19
    SetProjectionPoint,  // 20
    ToViewSpace,         // 21
    InitView,            // 22
};

void RunOp(FuzzReader& In, TWork& Work) { Ops[In.Byte() % std::size(Ops)](In, Work); }

// InitView keeps the stored up vector, centre and projection point while it rebuilds, so after a
// previous input left huge ones there it can fail (a program error); put sane ones back first, one
// step at a time, then InitView must restore the fresh state exactly.
void ResetView() {
  const auto Try = [](auto Step) {
    try {
      Step();
    } catch (const Platform::EProgramError&) {
    }
  };
  Try([] { Image->SetUpVector(0, 1, 0); });
  Try([] { Image->SetViewDirection(0, 0, 1); });
  Try([] { Image->SetCentre(0, 0, 0); });
  Try([] { Image->SetProjectionPoint(0, 0, 1); });
  try {
    Image->InitView();
  } catch (const Platform::EProgramError& E) {
    Fail("InitView fails from a sane state:", E.what());
  }
  if (!(TViewState::Of(*Image) == DefaultView)) Fail("InitView does not restore the fresh view");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  App = new QApplication(*Argc, *Argv);
  Parent = new QWidget;
  Parent->resize(kWidth, kHeight);
  Parent->show();
  Image = new MyImageU::TMyImage(Parent);
  QCoreApplication::processEvents();
  DefaultView = TViewState::Of(*Image);
  const QSize Size = Image->Canvas().Size();
  if (Size != QSize(kWidth, kHeight)) {
    std::fprintf(stderr, "canvas: bitmap is %dx%d, not %dx%d\n", Size.width(), Size.height(), kWidth,
                 kHeight);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  // The same start for every input, so that a finding reproduces from its input alone.
  Image->SetOrigin(kWidth / 2, kHeight / 2);
  Image->SetScale(60);
  Image->ResetMatrix();
  Image->SetPenWidth(1);
  ResetView();
  Image->SetPenColor(Platform::Colors::Black);
  Image->Canvas().MoveTo(0, 0);
  Image->Clear();
  if (!AllPixels(Platform::Colors::White)) Fail("Clear left pixels that are not white");
  LineSlope = 1;
  MainFormU::Radius = 0;
  MainFormU::PointDist = 0;

  FuzzReader In(Data, Size);
  TWork Work;
  while (!In.Empty()) {
    try {
      RunOp(In, Work);
    } catch (const Platform::EProgramError&) {
      // The program's own errors are expected outcomes of wild numbers.
    } catch (const std::exception& E) {
      Fail("unexpected exception:", E.what());
    } catch (...) {
      Fail("unexpected non-std exception");
    }
  }
  QCoreApplication::processEvents();
  return 0;
}
