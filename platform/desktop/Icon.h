// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// An icon drawn from SVG artwork, where Qt has no SVG icon engine too (Qt for Windows as it is
// built for this program leaves Qt SVG out).
#pragma once

#include <QIcon>
#include <QString>

namespace Platform {

// The icon of the SVG file Svg ("<folder>/<name>.svg"). Where Qt cannot draw SVG, the icon made of
// the pictures drawn from it at build time, "<folder>/<name>-<size>.png", if there are any.
QIcon ScalableIcon(const QString& Svg);

}  // namespace Platform
