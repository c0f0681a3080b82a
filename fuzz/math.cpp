// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The path length: for any radius, distance and number of rotations, Simpson over the tracing
// point's speed gives a finite result or one of the program's errors. A finite result has the sign
// of the rolling angle and lies between the smallest and largest possible speed times the angle
// (|R| − |d| and |R| + |d|), up to rounding.
//
// Input: [mode byte][R][d][rotations][N as 2 bytes]; each number as in FuzzReader::Real.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <numbers>

#include "CheckedFloat.h"
#include "Errors.h"
#include "FuzzReader.h"
#include "MainFormU.h"
#include "VatriMath.h"

namespace {

// The number of subintervals the main window uses for the length.
constexpr std::int32_t kRealIntervals = 100000;

class FuzzReader : public TFuzzReader {
 public:
  using TFuzzReader::TFuzzReader;
  double Real() {
    static constexpr double Edges[] = {0.0,
                                       -0.0,
                                       1.0,
                                       -1.0,
                                       0.3,
                                       0.300000001,
                                       DBL_MAX,
                                       -DBL_MAX,
                                       DBL_MIN,
                                       DBL_TRUE_MIN,
                                       1e154,
                                       1.3407807929942596e154,
                                       1e300,
                                       1e-300,
                                       1e-160,
                                       2.0,
                                       1e15,
                                       -1e15,
                                       2.8625185805493936e307};
    return TFuzzReader::Real(Edges);
  }
};

[[noreturn]] void Fail(const char* What, double R, double D, double Rotations, std::int32_t N,
                       double Result) {
  std::fprintf(stderr, "math: %s\n  R=%.17g d=%.17g rotations=%.17g TotalAngle=%.17g N=%d result=%.17g\n",
               What, R, D, Rotations, MainFormU::TotalAngle, N, Result);
  std::abort();
}

// Mode 0 is the main window's own N; modes 1-4 are the edges (zero, negative, the largest int);
// everything else a small N so that most inputs run fast.
std::int32_t Intervals(std::uint8_t Mode, std::uint16_t Small) {
  switch (Mode % 16) {
    case 0:
      return kRealIntervals;
    case 1:
      return 0;
    case 2:
      return -1;
    case 3:
      return -3;
    case 4:
      return std::numeric_limits<std::int32_t>::max();
    default:
      return 1 + Small % 2000;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  FuzzReader In(Data, Size);
  const std::uint8_t Mode = In.Byte();
  const double R = In.Real();
  const double D = In.Real();
  const double Rotations = In.Real();
  const std::int32_t N = Intervals(Mode, In.Raw<std::uint16_t>());

  double Result = 0;
  try {
    MainFormU::Radius = R;
    MainFormU::PointDist = D;
    MainFormU::TotalAngle = (Platform::TReal(Rotations) * 2.0 * std::numbers::pi).Value();
    Result = VatriMath::Simpson(MainFormU::TrochoidSpeed, N, 0, MainFormU::TotalAngle);
  } catch (const Platform::EProgramError&) {
    return 0;
  } catch (const std::exception& E) {
    Fail(E.what(), R, D, Rotations, N, Result);
  } catch (...) {
    Fail("unexpected non-std exception", R, D, Rotations, N, Result);
  }

  if (!std::isfinite(Result)) Fail("result is not finite", R, D, Rotations, N, Result);
  if (N < 1) return 0;  // degenerate subdivisions: finiteness is all that is promised

  const long double Angle = MainFormU::TotalAngle;
  if ((Angle > 0 && Result < 0) || (Angle < 0 && Result > 0) || (Angle == 0 && Result != 0))
    Fail("result has the wrong sign", R, D, Rotations, N, Result);

  // Bounds from the speed's range, widened for rounding: each sum of at most 2N + 1 non-negative
  // samples is off by a relative (2N + 3)·2^-53 < 1e-9, the radicand by a few ulps of (|R| + |d|)²,
  // and values in the denormal range by absolute amounts (the slack terms below).
  constexpr long double Eps = 0x1p-53L;
  const long double Sum = std::fabs(static_cast<long double>(R)) + std::fabs(static_cast<long double>(D));
  const long double Diff =
      std::fabs(std::fabs(static_cast<long double>(R)) - std::fabs(static_cast<long double>(D)));
  const long double MaxSpeed = Sum * (1 + 1e-12L) + 1e-161L;
  const long double MinSquare = Diff * Diff - 64 * Eps * Sum * Sum - 1e-321L;
  const long double MinSpeed = MinSquare > 0 ? std::sqrt(MinSquare) : 0;
  const long double Magnitude = std::fabs(static_cast<long double>(Result));
  const long double AbsAngle = std::fabs(Angle);
  const long double Upper = MaxSpeed * (AbsAngle + 1e-318L) * (1 + 1e-9L) + 1e-320L;
  const long double Lower = MinSpeed * (AbsAngle - 1e-318L) * (1 - 1e-9L) - 1e-320L;
  if (Magnitude > Upper) Fail("result exceeds (|R| + |d|) times the angle", R, D, Rotations, N, Result);
  if (Magnitude < Lower) Fail("result is below ||R| - |d|| times the angle", R, D, Rotations, N, Result);
  return 0;
}
