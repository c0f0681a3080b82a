// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The browser: IPA's proportional and fixed-pitch Gothic, cut down at build time to the characters
// the program shows and those a user types (Latin letters, digits and signs, kana and full-width
// forms), are built into the program. They are the application's font too, so that the error box
// and Qt's own texts are in them: Qt for the browser has no other font with Japanese in it.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "BundledFonts.h"

namespace Platform {

void AddBundledFonts() {
  static const bool Added = [] {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ipagp.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ipag.ttf"));
    QFont Font = QApplication::font();
    Font.setFamilies({QStringLiteral("IPAPGothic")});
    QApplication::setFont(Font);
    return true;
  }();
  (void)Added;
}

}  // namespace Platform
