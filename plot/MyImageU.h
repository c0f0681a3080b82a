// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The plot canvas: an image control with a world coordinate system on top of its bitmap.
//
// World coordinates are doubles with y pointing up; pixels are signed 32-bit with y pointing down,
// in the canvas's own pixels (the screen's device pixels: see Platform::TImage).
// A world point (x, y) goes through the affine matrix to (u, v), then to the pixel
// (Round(Scale·u + OriginX), Round(OriginY − Scale·v)). All arithmetic is checked: a pixel outside
// the 32-bit range is a range error, a floating-point fault an invalid-operation, zero-divide or
// overflow error, an overflowing integer step an integer-overflow error.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "Image.h"
#include "Raster.h"

namespace MyImageU {

using Platform::TColor;

// A parametric curve: parameter T in, point (X, Y) out.
using TCurveFunc = void (*)(double T, double& X, double& Y);

// 2×3 affine matrix, row by row: u = M[0][0]·x + M[0][1]·y + M[0][2], v = M[1][0]·x + … .
using TMatrix23 = std::array<std::array<double, 3>, 2>;

// World transform and plane drawing.
class TMyImage2 : public Platform::TImage {
  Q_OBJECT
 public:
  // Fills AOwner's client area (at once when AOwner is already shown, otherwise when it is laid
  // out), puts the origin at the centre at scale 60 and creates the bitmap at the control's size.
  explicit TMyImage2(QWidget* AOwner);

  std::int32_t OriginX() const { return FOriginX; }
  std::int32_t OriginY() const { return FOriginY; }
  std::int32_t Scale() const { return FScale; }
  const TMatrix23& Matrix() const { return FMatrix; }

  void SetPenColor(TColor Color);
  // Width in logical pixels; the canvas's pen is as many canvas pixels as look as heavy.
  void SetPenWidth(std::int32_t Width);
  // Fills the whole bitmap with Color, leaving the brush as it was.
  void FillColor(TColor Color);
  void Clear();
  void SetOrigin(std::int32_t X, std::int32_t Y);
  // Both sums are checked before either field changes.
  void MoveOrigin(std::int32_t DX, std::int32_t DY);
  void SetScale(std::int32_t S);
  void ResetMatrix();

  // PX is delivered before PY is computed, so PX holds its new value when PY fails.
  void WorldToScreen(double X, double Y, std::int32_t& PX, std::int32_t& PY);
  void ScreenToWorld(std::int32_t PX, std::int32_t PY, double& X, double& Y);

  void MoveToW(double X, double Y);
  // A segment from the pen position; the end pixel is not drawn (the canvas's line rule).
  void LineToW(double X, double Y);
  void Line(double X1, double Y1, double X2, double Y2);
  // Elliptical arc from T0 to T1 (radians; T0 is lowered by 2π once when above T1) in N steps,
  // optionally closed as a pie through the centre.
  void ArcPoly(std::int32_t N, bool Pie, double CX, double CY, double RX, double RY, double T0, double T1);
  void Arc(double CX, double CY, double RX, double RY, double T0, double T1);
  void Circle(double CX, double CY, double R);
  // Axes through the world origin with ticks 0.1 world units long, each only when the rectangle
  // contains it.
  void Axes(double XMin, double XMax, double YMin, double YMax, double XStep, double YStep);

 protected:
  std::int32_t FOriginX = 0;
  std::int32_t FOriginY = 0;
  std::int32_t FScale = 0;
  TMatrix23 FMatrix{};
};

// Parametric curves and the state of a three-dimensional view with an oblique projection.
class TMyImage3 : public TMyImage2 {
  Q_OBJECT
 public:
  using TVector3 = std::array<double, 3>;
  using TMatrix33 = std::array<std::array<double, 3>, 3>;  // row by row
  using TMatrix32 = std::array<std::array<double, 2>, 3>;  // [world axis][picture axis]

  // As TMyImage2, then the default view (InitView).
  explicit TMyImage3(QWidget* AOwner);

  // Polyline of Count segments; T advances by repeated addition of (T1 − T0)/Count.
  void PlotParametric(TCurveFunc F, std::uint16_t Count, double T0, double T1);

  const TMatrix32& Proj() const { return FProj; }
  const TMatrix33& Rot() const { return FRot; }
  const TVector3& Centre() const { return FCentre; }
  const TVector3& ProjPoint() const { return FProjPoint; }
  const TVector3& ProjView() const { return FProjView; }
  const TVector3& ViewDir() const { return FViewDir; }
  const TVector3& Up() const { return FUp; }

  // View direction (0, 0, 1), up (0, 1, 0), centre at the origin, projection point (√3, 1, 6):
  // the z axis is drawn down and to the left at 30°, shortened to one third.
  void InitView();
  // Normalised to unit length; (0, 0, 0) is an invalid operation and leaves the view unchanged.
  void SetViewDirection(double X, double Y, double Z);
  void SetUpVector(double X, double Y, double Z);
  void SetCentre(double X, double Y, double Z);
  void SetProjectionPoint(double X, double Y, double Z);
  void ToViewSpace(double X, double Y, double Z, double& U, double& V, double& W);
  // Rows of FRot: picture right, picture up, view direction.
  void BuildRotation();
  void UpdateProjection();

 protected:
  TMatrix32 FProj{};
  TMatrix33 FRot{};
  TVector3 FCentre{};
  TVector3 FProjPoint{};
  TVector3 FProjView{};
  TVector3 FViewDir{};
  TVector3 FUp{};
};

// The class the main window creates.
class TMyImage : public TMyImage3 {
  Q_OBJECT
 public:
  using TMyImage3::TMyImage3;
};

}  // namespace MyImageU
