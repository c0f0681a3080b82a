// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "VatriMath.h"

#include "CheckedFloat.h"
#include "CheckedInt.h"

namespace VatriMath {

using Platform::TReal;

double Simpson(TRealFunc F, std::int32_t N, double A, double B) {
  // M pairs of subintervals; div truncates toward zero.
  const std::int32_t M = Platform::AddChecked(N, 1) / 2;
  const TReal H = (TReal(B) - A) / (TReal(2) * M);
  auto Sample = [F](TReal X) { return TReal::Check(F(X.Value())); };

  TReal X = A;
  TReal S = Sample(A);
  for (std::int32_t I = 1; I <= M - 1; ++I) {
    X += H;
    S += TReal(4) * Sample(X);
    X += H;
    S += TReal(2) * Sample(X);
  }
  X += H;
  S += TReal(4) * Sample(X);
  S += Sample(B);
  return (S * H / 3).Value();
}

}  // namespace VatriMath
