// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Checked integer arithmetic: an overflowing sum, difference or product is an EIntOverflow, and a
// floating-point value that must become an integer of a narrower type is an ERangeError when it
// does not fit (EInvalidOp when it is NaN or has magnitude 2^63 or more, beyond any 64-bit integer).
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include "Errors.h"

namespace Platform {

inline std::int32_t AddChecked(std::int32_t A, std::int32_t B) {
  std::int32_t R;
  if (__builtin_add_overflow(A, B, &R)) throw EIntOverflow();
  return R;
}

inline std::int32_t SubChecked(std::int32_t A, std::int32_t B) {
  std::int32_t R;
  if (__builtin_sub_overflow(A, B, &R)) throw EIntOverflow();
  return R;
}

inline std::int32_t MulChecked(std::int32_t A, std::int32_t B) {
  std::int32_t R;
  if (__builtin_mul_overflow(A, B, &R)) throw EIntOverflow();
  return R;
}

namespace Detail {
// A whole-numbered floating value into To, by the rules above.
template <std::integral To, std::floating_point F>
To IntegralToChecked(F Whole) {
  if (Whole < static_cast<F>(std::numeric_limits<To>::min()) ||
      Whole > static_cast<F>(std::numeric_limits<To>::max()))
    throw ERangeError();
  return static_cast<To>(Whole);
}

template <std::floating_point F>
void CheckConvertible(F X) {
  constexpr F Limit = static_cast<F>(9223372036854775808.0);  // 2^63
  if (std::isnan(X) || std::fabs(X) >= Limit) throw EInvalidOp();
}
}  // namespace Detail

// Round to nearest, ties to even.
template <std::integral To = std::int32_t, std::floating_point F>
To RoundTo(F X) {
  Detail::CheckConvertible(X);
  return Detail::IntegralToChecked<To>(std::nearbyint(X));
}

// Round toward zero.
template <std::integral To = std::int32_t, std::floating_point F>
To TruncTo(F X) {
  Detail::CheckConvertible(X);
  return Detail::IntegralToChecked<To>(std::trunc(X));
}

inline std::int32_t Round(double X) { return RoundTo<std::int32_t>(X); }
inline std::int32_t Trunc(double X) { return TruncTo<std::int32_t>(X); }

}  // namespace Platform
