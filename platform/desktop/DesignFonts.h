// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The design's fonts are Windows fonts, named as a Japanese Windows lists them; any other Windows
// lists them under their English names, or lacks them (they come with its Japanese supplemental
// fonts), and a Linux desktop does not have them. Stand-ins follow them: Windows' own Japanese
// fonts, then those that Debian packages, proportional for a proportional one and fixed-pitch for a
// fixed-pitch one, so that a caption keeps its width.
#pragma once

#include <QFont>
#include <QString>

namespace Platform {

// The font Family (one of the design's: "ＭＳ Ｐゴシック", "ＭＳ ゴシック") at PixelSize, bold or
// not, in the first of it and its stand-ins that the system has; a family the platform does not
// know is taken as it is. Each call also gives the application a font that exists, should the
// system's default name none.
QFont DesignFont(const QString& Family, int PixelSize, bool Bold);

}  // namespace Platform
