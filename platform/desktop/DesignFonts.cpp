// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "DesignFonts.h"

#include <QStringList>

#include "BundledFonts.h"

namespace Platform {

namespace {
// The first of these that the system has is used, the design's own first.
QStringList Families(const QString& Family) {
  if (Family == QStringLiteral("ＭＳ Ｐゴシック"))  // proportional
    return {Family, QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
            QStringLiteral("Noto Sans CJK JP")};
  if (Family == QStringLiteral("ＭＳ ゴシック"))  // fixed-pitch
    return {Family, QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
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
  return Font;
}

}  // namespace Platform
