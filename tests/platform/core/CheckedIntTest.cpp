// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Checked integer arithmetic and conversions from floating point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "CheckedInt.h"

using namespace Platform;

namespace {
// The range is lopsided: Min lies one further from zero than Max, so negating Min overflows.
// Several of the edge cases below turn on this.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
}  // namespace

TEST(CheckedInt, SumsDifferencesAndProductsAtTheLimits) {
  EXPECT_EQ(AddChecked(Max - 1, 1), Max);
  // Operands at opposite limits cannot overflow a sum: -2147483648 + 2147483647 is -1.
  EXPECT_EQ(AddChecked(Min, Max), -1);
  EXPECT_THROW(AddChecked(Max, 1), EIntOverflow);
  EXPECT_THROW(AddChecked(Min, -1), EIntOverflow);
  EXPECT_EQ(SubChecked(Min + 1, 1), Min);
  EXPECT_THROW(SubChecked(Min, 1), EIntOverflow);
  EXPECT_THROW(SubChecked(0, Min), EIntOverflow);  // -Min does not fit
  // This difference fits although -Min alone does not: -1 + 2147483648 is 2147483647. Subtracting
  // by first negating the second operand would fail here.
  EXPECT_EQ(SubChecked(-1, Min), Max);
  EXPECT_EQ(MulChecked(46340, 46340), 2147395600);
  // 46340 is the largest whole number whose square fits; 46341 squared is 2147488281, which is
  // 4634 above Max.
  EXPECT_THROW(MulChecked(46341, 46341), EIntOverflow);
  EXPECT_THROW(MulChecked(Min, -1), EIntOverflow);
  EXPECT_EQ(MulChecked(Min, 1), Min);
}

struct TConversionCase {
  const char* Fault;
  double X;
  // Rows that expect an error put 0 here and in Truncated, and neither value is then read.
  std::int32_t Rounded;  // expected Round(X), when no error is expected
  std::int32_t Truncated;
  int Error;  // 0 none, 1 range, 2 invalid operation
};

class RoundAndTrunc : public ::testing::TestWithParam<TConversionCase> {};

// Each row puts one argument through both Round and Trunc and expects the same kind of outcome
// from both. An argument that only one of them accepts cannot be a row and needs a test of its
// own.
TEST_P(RoundAndTrunc, FollowTheRoundingAndRangeRules) {
  const TConversionCase& C = GetParam();
  switch (C.Error) {
    case 0:
      EXPECT_EQ(Round(C.X), C.Rounded) << C.Fault;
      EXPECT_EQ(Trunc(C.X), C.Truncated) << C.Fault;
      break;
    case 1:
      EXPECT_THROW(Round(C.X), ERangeError) << C.Fault;
      EXPECT_THROW(Trunc(C.X), ERangeError) << C.Fault;
      break;
    default:
      EXPECT_THROW(Round(C.X), EInvalidOp) << C.Fault;
      EXPECT_THROW(Trunc(C.X), EInvalidOp) << C.Fault;
  }
}

// The error rows split by size: results outside 32 bits are range errors until the argument
// reaches 2^63 in magnitude, where they become invalid operations. -2^63 counts as invalid too,
// although a signed 64-bit integer could hold it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundAndTrunc,
    ::testing::Values(
        TConversionCase{"ties go to the even neighbour, not away from zero", 2.5, 2, 2, 0},
        TConversionCase{"ties go up to an even neighbour", 3.5, 4, 3, 0},
        TConversionCase{"negative ties go to even", -2.5, -2, -2, 0},
        TConversionCase{"trunc goes toward zero for negatives", -2.7, -3, -2, 0},
        TConversionCase{"just below a tie rounds down", 2.4999999999999996, 2, 2, 0},
        TConversionCase{"the largest value fits", 2147483647.4, Max, Max, 0},
        TConversionCase{"the smallest value fits", -2147483648.0, Min, Min, 0},
        TConversionCase{"just past the maximum is a range error", 2147483648.5, 0, 0, 1},
        TConversionCase{"beyond 32 bits is a range error", 3e9, 0, 0, 1},
        TConversionCase{"far below is a range error", -1e18, 0, 0, 1},
        TConversionCase{"2^63 is an invalid operation", 9223372036854775808.0, 0, 0, 2},
        TConversionCase{"-2^63 is an invalid operation", -9223372036854775808.0, 0, 0, 2},
        TConversionCase{"infinity is an invalid operation", std::numeric_limits<double>::infinity(), 0, 0, 2},
        TConversionCase{"NaN is an invalid operation", std::numeric_limits<double>::quiet_NaN(), 0, 0, 2}));

TEST(CheckedInt, TruncOfAFractionJustOutsideTheRangeStillFits) {
  // The range is checked on the rounded or truncated value, not on the argument.
  EXPECT_EQ(Trunc(-2147483648.9), Min);
  // Rounding gives -2147483649, one below Min, while truncation drops the .9 and lands on Min.
  EXPECT_THROW(Round(-2147483648.9), ERangeError);
  EXPECT_EQ(Trunc(2147483647.5), Max);
  EXPECT_THROW(Round(2147483647.5), ERangeError) << "the tie goes to the even 2^31";
}

TEST(CheckedInt, NarrowerUnsignedTypes) {
  EXPECT_EQ(RoundTo<std::uint32_t>(1024.0), 1024u);
  EXPECT_EQ(RoundTo<std::uint32_t>(4294967295.0), 4294967295u);
  EXPECT_THROW(RoundTo<std::uint32_t>(4294967296.0), ERangeError);
  EXPECT_THROW(RoundTo<std::uint32_t>(-1.0), ERangeError);
  // A negative argument is accepted by an unsigned type when it rounds to zero; -1.0 stays
  // negative and is refused.
  EXPECT_EQ(RoundTo<std::uint32_t>(-0.4), 0u);
  // Truncation keeps this at 65535, the type's maximum; rounding would give 65536.
  EXPECT_EQ(TruncTo<std::uint16_t>(65535.9), 65535);
  EXPECT_THROW(TruncTo<std::uint16_t>(65536.0), ERangeError);
  EXPECT_THROW(RoundTo<std::uint16_t>(std::nan("")), EInvalidOp);
}
