// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Checked floating-point arithmetic.
//
// Every value the program holds is finite, because every operation that could make it otherwise is
// checked here, at the operation itself: an invalid operation (0/0, the square root of a negative
// number, anything that yields NaN) raises EInvalidOp, a non-zero number divided by zero raises
// EZeroDivide, and a result beyond the range of the type raises EOverflow. Underflow and inexact
// results are not errors. The checks look at results, not at the processor's exception flags, so
// no other code (Qt's painting, the C library) can leave anything behind that a later check sees.
//
// TCheckedFloat<double> is the ordinary double of the formulas; TExtended is the extended precision
// (64-bit mantissa) that some steps ask for, or double where the compiler has no such type. Write the
// operations of a formula in the order the formula states them: C++ does not order the operands of one
// operator.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

#include "Errors.h"

namespace Platform {

template <std::floating_point T>
class TCheckedFloat {
 public:
  constexpr TCheckedFloat() = default;
  // Implicit, so that constants and stored doubles mix with checked values in a formula.
  constexpr TCheckedFloat(T V) : FValue(V) {}  // NOLINT(google-explicit-constructor)

  constexpr T Value() const { return FValue; }

  // A result is accepted only when it is finite; NaN is an invalid operation, infinity an overflow.
  static TCheckedFloat Check(T R) {
    // One comparison for the usual finite result (NaN fails it too); the rest is out of line, so
    // that the check stays small enough to inline into every operation of every formula.
    if (!(std::fabs(R) <= std::numeric_limits<T>::max())) [[unlikely]]
      NotFinite(R);
    return TCheckedFloat(R);
  }

  friend TCheckedFloat operator+(TCheckedFloat A, TCheckedFloat B) { return Check(A.FValue + B.FValue); }
  friend TCheckedFloat operator-(TCheckedFloat A, TCheckedFloat B) { return Check(A.FValue - B.FValue); }
  friend TCheckedFloat operator*(TCheckedFloat A, TCheckedFloat B) { return Check(A.FValue * B.FValue); }
  friend TCheckedFloat operator/(TCheckedFloat A, TCheckedFloat B) {
    if (B.FValue == 0) {
      if (A.FValue == 0 || std::isnan(A.FValue)) throw EInvalidOp();
      throw EZeroDivide();
    }
    return Check(A.FValue / B.FValue);
  }
  friend TCheckedFloat operator-(TCheckedFloat A) { return TCheckedFloat(-A.FValue); }

  TCheckedFloat& operator+=(TCheckedFloat B) { return *this = *this + B; }
  TCheckedFloat& operator-=(TCheckedFloat B) { return *this = *this - B; }
  TCheckedFloat& operator*=(TCheckedFloat B) { return *this = *this * B; }
  TCheckedFloat& operator/=(TCheckedFloat B) { return *this = *this / B; }

  friend bool operator==(TCheckedFloat A, TCheckedFloat B) { return A.FValue == B.FValue; }
  friend auto operator<=>(TCheckedFloat A, TCheckedFloat B) { return A.FValue <=> B.FValue; }

 private:
  [[noreturn]] [[gnu::noinline, gnu::cold]] static void NotFinite(T R) {
    if (std::isnan(R)) throw EInvalidOp();
    throw EOverflow();
  }

  T FValue = 0;
};

using TReal = TCheckedFloat<double>;
// The extended steps mean a 64-bit mantissa. long double has one on x86; elsewhere it is double
// (32-bit ARM) or a wider format (the 128-bit one of arm64, the double-double of POWER), which would
// round the steps in yet another way, so there they are computed in double.
using TExtendedFloat =
    std::conditional_t<std::numeric_limits<long double>::digits == 64, long double, double>;
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "the formulas need IEEE double");
static_assert(std::numeric_limits<TExtendedFloat>::digits == 64 || std::is_same_v<TExtendedFloat, double>,
              "the extended steps are computed either with a 64-bit mantissa or in double");

using TExtended = TCheckedFloat<TExtendedFloat>;

template <std::floating_point T>
TCheckedFloat<T> Sqrt(TCheckedFloat<T> X) {
  if (X.Value() < 0) throw EInvalidOp();
  return TCheckedFloat<T>::Check(std::sqrt(X.Value()));
}

// Sine and cosine of an infinite argument are invalid operations.
template <std::floating_point T>
TCheckedFloat<T> Sin(TCheckedFloat<T> X) {
  return TCheckedFloat<T>::Check(std::sin(X.Value()));
}

template <std::floating_point T>
TCheckedFloat<T> Cos(TCheckedFloat<T> X) {
  return TCheckedFloat<T>::Check(std::cos(X.Value()));
}

template <std::floating_point T>
TCheckedFloat<T> Power(TCheckedFloat<T> Base, TCheckedFloat<T> Exponent) {
  return TCheckedFloat<T>::Check(std::pow(Base.Value(), Exponent.Value()));
}

// An extended value stored into a double: beyond the double range it is an overflow; below the
// smallest denormal it becomes zero, which is not an error.
inline TReal ToDouble(TExtended X) { return TReal::Check(static_cast<double>(X.Value())); }
inline TExtended ToExtended(TReal X) { return TExtended(static_cast<TExtendedFloat>(X.Value())); }

}  // namespace Platform
