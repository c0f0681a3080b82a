// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Checked floating-point arithmetic: each faulty operation raises its own error, underflow is none.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

#include "CheckedFloat.h"

using namespace Platform;

namespace {
// Runs arithmetic on the checked types TReal and TExtended and checks which error, if any, each
// operation raises. FaultOf runs one step and turns its outcome into a TFault value, so a single
// table can hold failing and succeeding steps side by side. A step that should succeed may also
// check its own result inside its lambda. A separate test measures how finely the extended type
// rounds.
enum class TFault { None, Invalid, ZeroDivide, Overflow };

// An exception of another type is not caught here; it leaves the function and fails the test
// instead of being taken for one of the listed outcomes.
TFault FaultOf(const std::function<void()>& Step) {
  try {
    Step();
  } catch (const EInvalidOp&) {
    return TFault::Invalid;
  } catch (const EZeroDivide&) {
    return TFault::ZeroDivide;
  } catch (const EOverflow&) {
    return TFault::Overflow;
  }
  return TFault::None;
}

const double Inf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(CheckedFloat, EachFaultRaisesItsOwnError) {
  struct {
    const char* Fault;
    std::function<void()> Step;
    TFault Expected;
  } const Cases[] = {
      {"a product beyond the range overflows", [] { (void)(TReal(1e200) * 1e200); }, TFault::Overflow},
      {"a sum beyond the range overflows", [] { (void)(TReal(DBL_MAX) + DBL_MAX); }, TFault::Overflow},
      {"a difference beyond the range overflows", [] { (void)(TReal(-DBL_MAX) - DBL_MAX); },
       TFault::Overflow},
      {"a quotient beyond the range overflows", [] { (void)(TReal(1e300) / 1e-300); }, TFault::Overflow},
      {"x/0 is a division by zero", [] { (void)(TReal(1) / 0.0); }, TFault::ZeroDivide},
      {"-x/-0 is a division by zero", [] { (void)(TReal(-1) / -0.0); }, TFault::ZeroDivide},
      {"0/0 is invalid", [] { (void)(TReal(0) / 0.0); }, TFault::Invalid},
      {"the root of a negative number is invalid", [] { (void)Sqrt(TReal(-1e-300)); }, TFault::Invalid},
      {"the sine of infinity is invalid", [] { (void)Sin(TReal(Inf)); }, TFault::Invalid},
      {"an infinite input (a text beyond the range) overflows when used", [] { (void)(TReal(Inf) * 2.0); },
       TFault::Overflow},
      {"an extended value beyond the double range overflows when stored",
       [] { (void)ToDouble(TExtended(1e308L) * 10.0L); }, TFault::Overflow},
      {"underflow to zero is not an error", [] { EXPECT_EQ((TReal(1e-300) * 1e-300).Value(), 0.0); },
       TFault::None},
      {"underflow to a denormal is not an error",
       [] { EXPECT_EQ((TReal(DBL_MIN) / 4).Value(), DBL_MIN / 4); }, TFault::None},
      {"an extended value below the double range becomes zero",
       [] { EXPECT_EQ(ToDouble(TExtended(1e-400L)).Value(), 0.0); }, TFault::None},
      {"the root of negative zero is zero", [] { EXPECT_EQ(Sqrt(TReal(-0.0)).Value(), 0.0); }, TFault::None},
      {"the sine of a huge finite argument is fine", [] { (void)Sin(TReal(1e300)); }, TFault::None},
  };
  // A failed EXPECT_EQ inside a step is recorded without throwing by default, so FaultOf still
  // returns None for it and the wrong value is reported on its own.
  for (const auto& C : Cases) EXPECT_EQ(FaultOf(C.Step), C.Expected) << C.Fault;
}

// The extended steps round with a 64-bit mantissa on x86, and elsewhere either with one or in double:
// 1 + 2^-60 stays apart from 1 only with the wider mantissa.
TEST(CheckedFloat, ExtendedHasASixtyFourBitMantissaOrIsDouble) {
  constexpr int Digits = std::numeric_limits<TExtendedFloat>::digits;
#if defined(__x86_64__) || defined(__i386__)
  EXPECT_EQ(Digits, 64);
#else
  EXPECT_TRUE(Digits == 64 || Digits == 53) << Digits;
#endif
  const TExtended One(1);
  // A power of two is exact in both formats, so Tiny is never zero here and only the sum below can
  // round.
  const TExtended Tiny(std::ldexp(TExtendedFloat(1), -60));
  // The exact sum needs 61 significant bits: 64 hold it, while 53 round it back to 1.
  EXPECT_EQ(One + Tiny != One, Digits == 64);
}
