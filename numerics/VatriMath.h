// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Numerical integration.
#pragma once

#include <cstdint>

namespace VatriMath {

// The integrand: a plain function of one double.
using TRealFunc = double (*)(double);

// Integral of F from A to B by the composite Simpson rule with N subintervals, an odd N being
// raised to the next even number. The sample points are reached by repeated addition of the step,
// and the last sample is taken at B itself. Raises EIntOverflow for N = 2147483647, and a
// floating-point error (EZeroDivide, or EInvalidOp when A = B) for N = 0, like any error of F.
double Simpson(TRealFunc F, std::int32_t N, double A, double B);

}  // namespace VatriMath
