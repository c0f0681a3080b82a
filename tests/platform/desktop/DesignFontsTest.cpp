// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The Japanese fonts that stand in for the design's Windows fonts on a system without them (the
// suite's machines have IPA's fonts, which scripts/setup and the package's build install).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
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
    // One family, the one found: a font with families the system lacks, or with more than one,
    // makes Qt's Windows font databases read every installed font's names.
    EXPECT_EQ(Font.families(), QStringList{Row.Used}) << Row.Fault;
    EXPECT_EQ(QFontInfo(Font).family(), Row.Used) << Row.Fault;
    EXPECT_EQ(Font.pixelSize(), Row.PixelSize);
    EXPECT_EQ(Font.bold(), Row.Bold);
  }
}

TEST(DesignFonts, AnApplicationFontThatNamesNoInstalledFontIsReplacedByTheProportionalStandIn) {
  const QFont Before = QApplication::font();
  const QString Default = Before.family();
  ASSERT_FALSE(QFontDatabase::styles(Default).isEmpty()) << "the system's default font " << Default.toStdString();
  DesignFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, false);
  EXPECT_EQ(QApplication::font().family(), Default) << "a default font that exists is kept";

  // As under Wine, whose default "MS Shell Dlg" no font is listed under.
  QFont Faceless = Before;
  Faceless.setFamilies({QStringLiteral("No Font Is Listed Under This Name")});
  QApplication::setFont(Faceless);
  DesignFont(QStringLiteral("ＭＳ ゴシック"), 16, true);
  const QFont After = QApplication::font();
  QApplication::setFont(Before);
  EXPECT_EQ(After.families(), QStringList{QStringLiteral("IPAPGothic")});
  EXPECT_EQ(After.pointSizeF(), Before.pointSizeF()) << "the size stays the system's";
  EXPECT_EQ(QFontInfo(After).family(), QStringLiteral("IPAPGothic"));
}
