// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "DesignFonts.h"

#include <QFontInfo>
#include <QStringList>

#include "BundledFonts.h"
#include "StartupLog.h"

namespace Platform {

namespace {
// The first of these that the system has is used: the design's own font, under the name Windows
// lists it by on a Japanese display language, then under its name on any other; then the Japanese
// fonts of Windows closest to it in form and width (those that come with the Japanese supplemental
// fonts, then Yu Gothic UI, which every Windows 10 and 11 has); then Debian's.
QStringList Families(const QString& Family) {
  if (Family == QStringLiteral("ＭＳ Ｐゴシック"))  // proportional
    return {Family,
            QStringLiteral("MS PGothic"),
            QStringLiteral("BIZ UDPGothic"),
            QStringLiteral("Meiryo UI"),
            QStringLiteral("Yu Gothic UI"),
            QStringLiteral("IPAPGothic"),
            QStringLiteral("IPAGothic"),
            QStringLiteral("Noto Sans CJK JP")};
  if (Family == QStringLiteral("ＭＳ ゴシック"))  // fixed-pitch; a proportional one only where none is
    return {Family,
            QStringLiteral("MS Gothic"),
            QStringLiteral("BIZ UDGothic"),
            QStringLiteral("IPAGothic"),
            QStringLiteral("Noto Sans Mono CJK JP"),
            QStringLiteral("Meiryo UI"),
            QStringLiteral("Yu Gothic UI"),
            QStringLiteral("Noto Sans CJK JP")};
  return {Family};
}
}  // namespace

QFont DesignFont(const QString& Family, int PixelSize, bool Bold) {
  AddBundledFonts();
  QFont Font;
  Font.setFamilies(Families(Family));
  Font.setPixelSize(PixelSize);
  Font.setBold(Bold);
  // Which font the system gave, for whoever wonders why a caption has the width it has; the tests
  // under Wine read it (tests/e2e-windows/WineFontsTest.py). Looked up only when the log is on.
  qCDebug(StartupLog, "font %s %d px%s: %s", qUtf8Printable(Family), PixelSize, Bold ? " bold" : "",
          qUtf8Printable(QFontInfo(Font).family()));
  return Font;
}

}  // namespace Platform
