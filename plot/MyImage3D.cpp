// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Parametric curves and the three-dimensional view state of the plot canvas.
#include "CheckedFloat.h"
#include "MyImageU.h"

namespace MyImageU {

using Platform::TReal;

namespace {
constexpr double Tiny = 1e-10;    // below this a length counts as zero
constexpr double FarAway = 1e20;  // projection slope when the reference point is in the plane

// Dot product, summed left to right.
TReal Dot(const TMyImage3::TVector3& A, const TMyImage3::TVector3& B) {
  return TReal(A[0]) * B[0] + TReal(A[1]) * B[1] + TReal(A[2]) * B[2];
}
}  // namespace

TMyImage3::TMyImage3(QWidget* AOwner) : TMyImage2(AOwner) { InitView(); }

void TMyImage3::PlotParametric(TCurveFunc F, std::uint16_t Count, double T0, double T1) {
  const TReal Step = (TReal(T1) - T0) / Count;
  TReal T = T0;
  double X = 0, Y = 0;
  F(T.Value(), X, Y);
  MoveToW(X, Y);
  for (std::uint32_t I = 0; I < Count; ++I) {
    T += Step;
    F(T.Value(), X, Y);
    LineToW(X, Y);
  }
}

void TMyImage3::InitView() {
  SetViewDirection(0, 0, 1);
  SetUpVector(0, 1, 0);
  SetCentre(0, 0, 0);
  SetProjectionPoint(Sqrt(TReal(3)).Value(), 1, 6);
}

void TMyImage3::SetViewDirection(double X, double Y, double Z) {
  const TReal L = Sqrt(TReal(X) * X + TReal(Y) * Y + TReal(Z) * Z);
  // All three before storing, so that a failure leaves the view as it was.
  const TVector3 Dir{(TReal(X) / L).Value(), (TReal(Y) / L).Value(), (TReal(Z) / L).Value()};
  FViewDir = Dir;
  BuildRotation();
}

void TMyImage3::SetUpVector(double X, double Y, double Z) {
  FUp = {X, Y, Z};
  BuildRotation();
}

void TMyImage3::SetCentre(double X, double Y, double Z) {
  FCentre = {X, Y, Z};
  UpdateProjection();
}

void TMyImage3::SetProjectionPoint(double X, double Y, double Z) {
  FProjPoint = {X, Y, Z};
  UpdateProjection();
}

void TMyImage3::ToViewSpace(double X, double Y, double Z, double& U, double& V, double& W) {
  const TVector3 D{(TReal(X) - FCentre[0]).Value(), (TReal(Y) - FCentre[1]).Value(),
                   (TReal(Z) - FCentre[2]).Value()};
  U = Dot(FRot[0], D).Value();
  V = Dot(FRot[1], D).Value();
  W = Dot(FRot[2], D).Value();
}

void TMyImage3::BuildRotation() {
  static constexpr TMatrix33 Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  auto& R = FRot;
  const TVector3& D = FViewDir;
  R = Identity;

  // Turn about x so that the view direction lies in the x-z plane …
  const TReal R1 = Sqrt(TReal(D[2]) * D[2] + TReal(D[1]) * D[1]);
  if (R1 > Tiny) {
    const TReal C = TReal(D[2]) / R1;
    const TReal S = TReal(D[1]) / R1;
    for (int J = 0; J < 3; ++J) {
      const TReal A = R[1][J], B = R[2][J];
      R[1][J] = (C * A - S * B).Value();
      R[2][J] = (S * A + C * B).Value();
    }
  }
  // … then about y so that row 3 becomes the view direction.
  {
    const TReal C = R1;
    const TReal S = -TReal(D[0]);
    for (int J = 0; J < 3; ++J) {
      const TReal A = R[0][J], B = R[2][J];
      R[0][J] = (C * A + S * B).Value();
      R[2][J] = (C * B - S * A).Value();
    }
  }
  // Finally about the view direction so that row 2 follows the up vector.
  const TReal E = Dot(R[0], FUp);
  const TReal H = Dot(R[1], FUp);
  const TReal R2 = Sqrt(H * H + E * E);
  if (R2 > Tiny) {
    const TReal C = H / R2;
    const TReal S = E / R2;
    for (int J = 0; J < 3; ++J) {
      const TReal A = R[0][J], B = R[1][J];
      R[0][J] = (C * A - S * B).Value();
      R[1][J] = (S * A + C * B).Value();
    }
  }
  UpdateProjection();
}

void TMyImage3::UpdateProjection() {
  double U, V, W;
  ToViewSpace(FProjPoint[0], FProjPoint[1], FProjPoint[2], U, V, W);
  FProjView = {U, V, W};
  TReal S = FarAway, T = FarAway;
  if (!(std::fabs(W) < Tiny)) {
    S = TReal(U) / W;
    T = TReal(V) / W;
  }
  for (int J = 0; J < 3; ++J) {
    FProj[J][0] = (TReal(FRot[0][J]) - S * FRot[2][J]).Value();
    FProj[J][1] = (TReal(FRot[1][J]) - T * FRot[2][J]).Value();
  }
}

}  // namespace MyImageU
