// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Composite Simpson integration: the sample points, the weights and the errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "Errors.h"
#include "VatriMath.h"

using VatriMath::Simpson;

namespace {
std::vector<double> Samples;

double Recorded(double X) {
  Samples.push_back(X);
  return 1.0;
}

double Cubic(double X) { return X * X * X - 2 * X; }
double Square(double X) { return X * X; }
double Huge(double) { return 1e308; }
double Failing(double X) {
  if (X > 0.5) throw Platform::ERangeError();
  return X;
}
}  // namespace

TEST(Simpson, SamplesByRepeatedAdditionAndEndsAtBItself) {
  // 0.1 accumulated ten times is not 1.0 exactly, so the last sample shows whether B is used.
  Samples.clear();
  (void)Simpson(Recorded, 10, 0.0, 1.0);
  ASSERT_EQ(Samples.size(), 11u);
  const double H = 1.0 / 10;
  double X = 0;
  EXPECT_EQ(Samples[0], 0.0);
  for (std::size_t I = 1; I < 10; ++I) {
    X += H;
    EXPECT_EQ(Samples[I], X) << "sample " << I << " is the running sum, not A + I·H";
  }
  EXPECT_EQ(Samples[10], 1.0) << "the last sample is B itself";
  EXPECT_NE(X + H, 1.0) << "the fixture must make accumulation and B differ";
}

TEST(Simpson, WeightsAndOddN) {
  struct {
    const char* Fault;
    std::int32_t N;
    std::size_t SampleCount;
  } const Cases[] = {
      {"N = 1 is raised to two subintervals", 1, 3},
      {"N = 2 takes no loop iteration", 2, 3},
      {"odd N is raised to the next even number", 7, 9},
      {"even N is kept", 100000, 100001},
  };
  for (const auto& C : Cases) {
    Samples.clear();
    (void)Simpson(Recorded, C.N, 0.0, 3.0);
    EXPECT_EQ(Samples.size(), C.SampleCount) << C.Fault;
  }
  // M = 1: S = F(A) + 4·F(A + H) + F(B), times H/3.
  const double H = (2.0 - 0.5) / 2;
  EXPECT_EQ(Simpson(Square, 1, 0.5, 2.0), (0.25 + 4 * Square(0.5 + H) + 4.0) * H / 3);
  // Simpson is exact for cubics: ∫₀³ x³ − 2x dx = 81/4 − 9.
  EXPECT_NEAR(Simpson(Cubic, 6, 0.0, 3.0), 81.0 / 4 - 9, 1e-12);
  // Backwards gives the negative.
  EXPECT_NEAR(Simpson(Cubic, 6, 3.0, 0.0), -(81.0 / 4 - 9), 1e-12);
}

TEST(Simpson, ZeroLengthIntervalIsExactlyZero) { EXPECT_EQ(Simpson(Square, 100000, 0.0, 0.0), 0.0); }

TEST(Simpson, Errors) {
  EXPECT_THROW(Simpson(Square, std::numeric_limits<std::int32_t>::max(), 0, 1), Platform::EIntOverflow);
  EXPECT_THROW(Simpson(Square, 0, 0, 1), Platform::EZeroDivide);
  EXPECT_THROW(Simpson(Square, 0, 1, 1), Platform::EInvalidOp);
  EXPECT_THROW(Simpson(Huge, 4, 0, 1), Platform::EOverflow) << "the weighted sum overflows";
  EXPECT_THROW(Simpson(Failing, 4, 0, 1), Platform::ERangeError) << "an integrand's error passes through";
}
