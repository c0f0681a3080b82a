// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Compiled (not run) with long double in another format than x86's 80-bit one, as on arm64 (a
// 128-bit format) or 32-bit ARM (double): the extended steps must then be computed in double.
#include <limits>
#include <type_traits>

#include "CheckedFloat.h"

static_assert(std::numeric_limits<long double>::digits != 64, "compile this with another long double");
static_assert(std::is_same_v<Platform::TExtendedFloat, double>);
static_assert(std::is_same_v<Platform::TExtended, Platform::TReal>);
