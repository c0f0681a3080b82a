// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Uses one name of each library, so that linking proves they are all usable from outside.
#include "MainFormU.h"
#include "MyImageU.h"
#include "VatriMath.h"

int main() {
  MainFormU::Radius = 1;
  MainFormU::PointDist = 1;
  const double Length = VatriMath::Simpson(MainFormU::TrochoidSpeed, 1000, 0, 6.283185307179586);
  MyImageU::TCurveFunc Curve = MainFormU::TracingPoint;
  return (Length > 7.99 && Length < 8.01 && Curve != nullptr) ? 0 : 1;
}
