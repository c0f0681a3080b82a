// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The world transform and plane drawing of the plot canvas.
#include "MyImageU.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "AlignLayout.h"
#include "CheckedFloat.h"
#include "CheckedInt.h"

namespace MyImageU {

using Platform::AddChecked;
using Platform::Round;
using Platform::SubChecked;
using Platform::TExtended;
using Platform::TReal;

namespace {
// 2π as the double the circle is drawn with, and in extended precision for lowering T0.
constexpr double TwoPi = 6.283185307179586;
constexpr Platform::TExtendedFloat TwoPiExtended = 6.283185307179586477L;
}  // namespace

// The origin and scale count logical pixels, as everywhere in the program, turned into canvas pixels.
TMyImage2::TMyImage2(QWidget* AOwner) : Platform::TImage(AOwner) {
  Platform::SetAlign(this, Platform::TAlign::Client);
  SetOrigin(ToPixels(width() / 2), ToPixels(height() / 2));
  SetScale(ToPixels(60));
  Canvas();  // the bitmap comes into being now, at the control's current size
  ResetMatrix();
}

void TMyImage2::SetPenColor(TColor Color) { Canvas().SetPenColor(Color); }

void TMyImage2::SetPenWidth(std::int32_t Width) { Canvas().SetPenWidth(PenPixels(Width)); }

void TMyImage2::FillColor(TColor Color) {
  Platform::TCanvas& C = Canvas();
  const TColor OldColor = C.BrushColor();
  const Platform::TBrushStyle OldStyle = C.BrushStyle();
  C.SetBrushColor(Color);
  C.SetBrushStyle(Platform::TBrushStyle::Solid);
  C.FillRect(C.ClipRect());
  C.SetBrushColor(OldColor);
  C.SetBrushStyle(OldStyle);
}

void TMyImage2::Clear() { FillColor(Platform::Colors::White); }

void TMyImage2::SetOrigin(std::int32_t X, std::int32_t Y) {
  FOriginX = X;
  FOriginY = Y;
}

void TMyImage2::MoveOrigin(std::int32_t DX, std::int32_t DY) {
  const std::int32_t X = AddChecked(FOriginX, DX);
  const std::int32_t Y = AddChecked(FOriginY, DY);
  FOriginX = X;
  FOriginY = Y;
}

void TMyImage2::SetScale(std::int32_t S) { FScale = S; }

void TMyImage2::ResetMatrix() { FMatrix = {{{1, 0, 0}, {0, 1, 0}}}; }

void TMyImage2::WorldToScreen(double X, double Y, std::int32_t& PX, std::int32_t& PY) {
  const auto& M = FMatrix;
  const TReal U = TReal(M[0][0]) * X + TReal(M[0][1]) * Y + M[0][2];
  const TReal V = TReal(M[1][0]) * X + TReal(M[1][1]) * Y + M[1][2];
  PX = Round((TReal(FScale) * U + FOriginX).Value());
  PY = Round((TReal(FOriginY) - TReal(FScale) * V).Value());
}

void TMyImage2::ScreenToWorld(std::int32_t PX, std::int32_t PY, double& X, double& Y) {
  const auto& M = FMatrix;
  const TReal Det = TReal(M[0][0]) * M[1][1] - TReal(M[0][1]) * M[1][0];
  const TReal A = TReal(SubChecked(PX, FOriginX)) / FScale - M[0][2];
  const TReal B = TReal(SubChecked(FOriginY, PY)) / FScale - M[1][2];
  X = ((TReal(M[1][1]) * A - TReal(M[0][1]) * B) / Det).Value();
  Y = ((TReal(M[0][0]) * B - TReal(M[1][0]) * A) / Det).Value();
}

void TMyImage2::MoveToW(double X, double Y) {
  std::int32_t PX, PY;
  WorldToScreen(X, Y, PX, PY);
  Canvas().MoveTo(PX, PY);
}

void TMyImage2::LineToW(double X, double Y) {
  std::int32_t PX, PY;
  WorldToScreen(X, Y, PX, PY);
  Canvas().LineTo(PX, PY);
}

void TMyImage2::Line(double X1, double Y1, double X2, double Y2) {
  MoveToW(X1, Y1);
  LineToW(X2, Y2);
}

void TMyImage2::ArcPoly(std::int32_t N, bool Pie, double CX, double CY, double RX, double RY, double T0,
                        double T1) {
  if (T0 > T1) T0 = Platform::ToDouble(TExtended(T0) - TwoPiExtended).Value();
  const TReal Step = (TReal(T1) - T0) / N;
  const TReal C = CX;
  const TReal D = CY;
  if (Pie)
    MoveToW(CX, CY);
  else
    MoveToW((C + TReal(RX) * Cos(TReal(T0))).Value(), (D + TReal(RY) * Sin(TReal(T0))).Value());
  // N + 1 points, each angle computed afresh so that rounding does not accumulate. The cosines and
  // sines of the last arc's angles are kept: each frame of the animation draws its circle with the
  // same ones, and they are a good part of the frame's cost.
  thread_local bool KeptValid = false;  // false while being filled, so a failed arc leaves none
  thread_local std::uint64_t KeptT0 = 0, KeptStep = 0;
  thread_local std::vector<std::array<double, 2>> Kept;
  constexpr std::int32_t MaxKept = 4096;
  const std::uint64_t KeyT0 = std::bit_cast<std::uint64_t>(T0),
                      KeyStep = std::bit_cast<std::uint64_t>(Step.Value());
  const bool Same = KeptValid && N <= MaxKept && Kept.size() == static_cast<std::size_t>(N) + 1 &&
                    KeptT0 == KeyT0 && KeptStep == KeyStep;
  if (!Same) {
    KeptValid = false;
    Kept.clear();
  }
  for (std::int64_t I = 0; I <= N; ++I) {
    const TReal T = TReal(T0) + TReal(static_cast<double>(I)) * Step;
    if (Same) {
      const std::array<double, 2>& CosSin = Kept[static_cast<std::size_t>(I)];
      LineToW((C + TReal(RX) * CosSin[0]).Value(), (D + TReal(RY) * CosSin[1]).Value());
      continue;
    }
    const TReal CosT = Cos(T), SinT = Sin(T);
    if (N <= MaxKept) Kept.push_back({CosT.Value(), SinT.Value()});
    LineToW((C + TReal(RX) * CosT).Value(), (D + TReal(RY) * SinT).Value());
  }
  if (!Same && N <= MaxKept) {
    KeptT0 = KeyT0;
    KeptStep = KeyStep;
    KeptValid = true;
  }
  if (Pie) LineToW(CX, CY);
}

void TMyImage2::Arc(double CX, double CY, double RX, double RY, double T0, double T1) {
  ArcPoly(360, false, CX, CY, RX, RY, T0, T1);
}

void TMyImage2::Circle(double CX, double CY, double R) { Arc(CX, CY, R, R, 0, TwoPi); }

void TMyImage2::Axes(double XMin, double XMax, double YMin, double YMax, double XStep, double YStep) {
  constexpr double Tick = 0.05;  // half a tick, world units
  if (YMin <= 0 && YMax >= 0) {
    Line(XMin, 0, XMax, 0);
    const std::int32_t K0 = Platform::Trunc((TReal(XMin) / XStep).Value());
    const std::int32_t K1 = Platform::Trunc((TReal(XMax) / XStep).Value());
    for (std::int64_t K = K0; K <= K1; ++K) {
      const double X = (TReal(static_cast<double>(K)) * XStep).Value();
      Line(X, -Tick, X, Tick);
    }
  }
  if (XMin <= 0 && XMax >= 0) {
    Line(0, YMin, 0, YMax);
    const std::int32_t K0 = Platform::Trunc((TReal(YMin) / YStep).Value());
    const std::int32_t K1 = Platform::Trunc((TReal(YMax) / YStep).Value());
    for (std::int64_t K = K0; K <= K1; ++K) {
      const double Y = (TReal(static_cast<double>(K)) * YStep).Value();
      Line(-Tick, Y, Tick, Y);
    }
  }
}

}  // namespace MyImageU
