// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The two pictures of the scene (the starting position and the frame at the current angle) and
// the recomputation of what part of the world is visible.
#include <numbers>

#include "CheckedFloat.h"
#include "Edit.h"
#include "MainFormU.h"
#include "MyImageU.h"
#include "NumberText.h"

namespace MainFormU {

using Platform::TReal;
namespace Colors = Platform::Colors;

namespace {
// x ticks every 60° of rolling (for R = 1): the double nearest to π/3, which π/3 computed in
// double arithmetic misses by one unit.
constexpr double ThirdPi = 1.0471975511965979;
constexpr double YStep = 1;  // y ticks every world unit

// The number in a box, checked on storing: a number beyond the double range overflows here.
TReal BoxNumber(const Platform::TEdit* Box) { return TReal::Check(Platform::StrToFloat(Box->text())); }
}  // namespace

void TFormMain::UpdateView() {
  FImage->ScreenToWorld(0, 0, FXMin, FYMax);
  const QSize Size = FImage->PixelSize();
  FImage->ScreenToWorld(Size.width(), Size.height(), FXMax, FYMin);
  FImage->ScreenToWorld(FHomeX, FHomeY, FHomeWX, FHomeWY);
  DrawStatic();
  DrawFrame();
}

void TFormMain::DrawStatic() {
  // Each variable is stored as soon as its box is read; a failing box leaves the later ones.
  Radius = BoxNumber(EditHankei).Value();
  PointDist = BoxNumber(EditCP).Value();
  TotalAngle = (TReal(Platform::StrToFloat(EditKai->text())) * 2.0 * std::numbers::pi).Value();
  // Leaving the rotations box by Tab runs this while the length box takes the focus: a caret move
  // there would keep a screen reader from announcing it.
  EditNagasa->SetText(QStringLiteral("?"));

  FImage->Clear();
  FImage->SetPenWidth(1);
  FImage->SetPenColor(Colors::Gray);
  FImage->Axes(FXMin, FXMax, FYMin, FYMax, ThirdPi, YStep);
  FImage->SetPenColor(Colors::Blue);
  FImage->Circle(0, Radius, Radius);
  FImage->SetPenColor(Colors::Red);
  // The arm from the centre straight down to the tracing point.
  FImage->Line(0, Radius, 0, (TReal(Radius) - PointDist).Value());
}

void TFormMain::DrawFrame() {
  const double Theta = Angle;
  // The centre after rolling a distance R·θ (computed afresh at each step, as each step fails on
  // its own).
  auto CentreX = [Theta] { return (TReal(Radius) * Theta).Value(); };
  FImage->Clear();
  FImage->SetPenWidth(1);
  FImage->SetPenColor(Colors::Silver);
  FImage->Axes(FXMin, FXMax, FYMin, FYMax, ThirdPi, YStep);
  FImage->SetPenColor(Colors::Blue);
  FImage->Circle(CentreX(), Radius, Radius);
  double X, Y;
  RimPoint(Theta, X, Y);
  FImage->Line(CentreX(), Radius, X, Y);
  FImage->SetPenColor(Colors::Red);
  TracingPoint(Theta, X, Y);
  FImage->Line(CentreX(), Radius, X, Y);
  FImage->SetPenWidth(2);
  FImage->PlotParametric(TracingPoint, 2000, 0, Theta);
}

}  // namespace MainFormU
