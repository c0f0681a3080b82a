// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The Japanese fonts that stand in for the design's Windows fonts on a system without them (the
// suite's machines have IPA's fonts, which scripts/setup and the package's build install).
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QStringList>

#include "DesignFonts.h"

using namespace Platform;

TEST(DesignFonts, AProportionalFontStandsInForAProportionalOneAndAFixedPitchForAFixedPitch) {
  struct {
    const char* Fault;  // what a failure means
    QString Design;
    int PixelSize;
    bool Bold;
    QString Used;
  } const Rows[] = {
      {"the captions' proportional font is set in a fixed-pitch one", QStringLiteral("ＭＳ Ｐゴシック"), 12,
       false, QStringLiteral("IPAPGothic")},
      {"the panels' fixed-pitch font is set in a proportional one", QStringLiteral("ＭＳ ゴシック"), 16, true,
       QStringLiteral("IPAGothic")},
  };
  for (const auto& Row : Rows) {
    const QFont Font = DesignFont(Row.Design, Row.PixelSize, Row.Bold);
    EXPECT_EQ(Font.families().value(0), Row.Design) << "the design's own font comes first";
    EXPECT_EQ(QFontInfo(Font).family(), Row.Used) << Row.Fault;
    EXPECT_EQ(Font.pixelSize(), Row.PixelSize);
    EXPECT_EQ(Font.bold(), Row.Bold);
  }
}
