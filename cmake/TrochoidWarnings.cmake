# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

# Compiler options shared by every target of the project.
#
# The arithmetic relies on strict IEEE semantics (errors are detected from results, and the
# extended-precision steps use long double), so nothing here may relax them: no -ffast-math, and
# no contraction of a*b+c into a fused operation that would round differently.
function(trochoid_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off)
  if(TROCHOID_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
