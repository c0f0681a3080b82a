// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The messages the user reads.
#include <gtest/gtest.h>

#include <string>

#include "Errors.h"

using namespace Platform;

// Fixes the exact text of each error's message and checks that one handler for EProgramError
// catches all six types.
TEST(Errors, MessagesAreTheProgramsOwnJapaneseTexts) {
  EXPECT_STREQ(ERangeError().what(), "範囲チェックエラー");
  EXPECT_STREQ(EIntOverflow().what(), "整数のオーバーフロー");
  EXPECT_STREQ(EInvalidOp().what(), "不正な浮動小数点数演算命令");
  EXPECT_STREQ(EZeroDivide().what(), "0 による浮動小数点数除算");
  EXPECT_STREQ(EOverflow().what(), "浮動小数点数のオーバーフロー");
  EXPECT_STREQ(EConvertError("abc").what(), "'abc' は浮動小数点数ではありません");
  // The quotes stay even when there is no text between them.
  EXPECT_STREQ(EConvertError("").what(), "'' は浮動小数点数ではありません");
}

TEST(Errors, AllShareOneBaseSoOneGuardCatchesThem) {
  const auto Raise = [](int Which) {
    switch (Which) {
      case 0:
        throw ERangeError();
      case 1:
        throw EIntOverflow();
      case 2:
        throw EInvalidOp();
      case 3:
        throw EZeroDivide();
      case 4:
        throw EOverflow();
      // Reached with 5, the loop's last value; a further error type needs its own case and a
      // higher loop bound.
      default:
        throw EConvertError("x");
    }
  };
  // EXPECT_THROW also accepts types derived from the one it names.
  for (int Which = 0; Which < 6; ++Which) EXPECT_THROW(Raise(Which), EProgramError) << Which;
}
