// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Rows of a parameterised test's table name themselves by their Name field, in failure messages
// and in the test names. The templates sit in the unnamed namespace, which is the one the test
// files declare their rows in, so that GoogleTest finds PrintTo by argument-dependent lookup.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

template <class TRow>
requires requires(const TRow& R) { R.Name; }
void PrintTo(const TRow& Row, std::ostream* S) { *S << Row.Name; }

template <class TRow>
std::string RowName(const ::testing::TestParamInfo<TRow>& Info) {
  return Info.param.Name;
}

}  // namespace
