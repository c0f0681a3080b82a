// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The model variables and curve functions of the rolling circle.
#include "CheckedFloat.h"
#include "MainFormU.h"

namespace MainFormU {

using Platform::TReal;

double Radius = 0;
double PointDist = 0;
double TotalAngle = 0;
double Angle = 0;
double ArcLength = 0;

void TracingPoint(double T, double& X, double& Y) {
  const TReal R = Radius;
  const TReal D = PointDist;
  X = (R * T - D * Sin(TReal(T))).Value();
  Y = (R - D * Cos(TReal(T))).Value();
}

void RimPoint(double T, double& X, double& Y) {
  const TReal R = Radius;
  X = ((TReal(T) - Sin(TReal(T))) * R).Value();
  Y = ((TReal(1) - Cos(TReal(T))) * R).Value();
}

double TrochoidSpeed(double T) {
  const TReal R = Radius;
  const TReal D = PointDist;
  const TReal Squared = R * R;
  const TReal Cross = Cos(TReal(T)) * (TReal(2) * R * D);
  TReal Radicand = Squared - Cross;
  Radicand = Radicand + D * D;
  // (R − d·cos T)² + (d·sin T)² is never negative, but evaluated in this order it can round just
  // below zero (R = 0.3, d = 0.300000001 at T = 0); that is a zero speed, not an invalid operation.
  if (Radicand < 0) Radicand = 0;
  return Sqrt(Radicand).Value();
}

}  // namespace MainFormU
