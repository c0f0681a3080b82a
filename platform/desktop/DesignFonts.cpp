// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "DesignFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <algorithm>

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

// The first of them that the system has, or all of them where it has none. A font is given only
// that one family: Qt looks a font up by its first family, and when the system lacks it, or when a
// font has further families to fall back on, Qt's Windows font databases read the names and styles
// of every installed font (80 ms under Wine, more on a Windows with many fonts).
QStringList Present(const QStringList& Candidates) {
  const auto Found = std::find_if(Candidates.begin(), Candidates.end(),
                                  [](const QString& Family) { return QFontDatabase::hasFamily(Family); });
  return Found != Candidates.end() ? QStringList{*Found} : Candidates;
}

// Under Wine the application's font is "MS Shell Dlg", a name Wine lists no font under: its first
// text (the first box made, an error box) would cost Qt that same reading of every font, and the
// text would be set in whichever font comes first in the alphabet. The design's proportional font
// takes its place, at the same size; a system whose default font exists keeps it.
void ReplaceFacelessApplicationFont() {
  QFont Font = QApplication::font();
  if (!QFontDatabase::styles(Font.family()).isEmpty()) return;
  Font.setFamilies(Present(Families(QStringLiteral("ＭＳ Ｐゴシック"))));
  QApplication::setFont(Font);
}
}  // namespace

QFont DesignFont(const QString& Family, int PixelSize, bool Bold) {
  AddBundledFonts();
  ReplaceFacelessApplicationFont();
  QFont Font;
  Font.setFamilies(Present(Families(Family)));
  Font.setPixelSize(PixelSize);
  Font.setBold(Bold);
  // Which font the system gave, for whoever wonders why a caption has the width it has; the tests
  // under Wine read it (tests/e2e-windows/WineFontsTest.py). Looked up only when the log is on.
  qCDebug(StartupLog, "font %s %d px%s: %s", qUtf8Printable(Family), PixelSize, Bold ? " bold" : "",
          qUtf8Printable(QFontInfo(Font).family()));
  return Font;
}

}  // namespace Platform
