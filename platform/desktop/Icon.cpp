// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "Icon.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace Platform {

QIcon ScalableIcon(const QString& Svg) {
  QIcon Icon(Svg);
  // A QIcon made from a file name is not null even when nothing can draw the file, so only a trial
  // pixmap tells.
  if (!Icon.pixmap(16, 16).isNull()) return Icon;
  const QFileInfo File(Svg);
  const QDir Folder = File.dir();
  QIcon Pictures;
  // Only the last suffix is cut: a.b.svg looks for a.b-*.png.
  for (const QString& Name :
       Folder.entryList({File.completeBaseName() + QStringLiteral("-*.png")}, QDir::Files))
    Pictures.addFile(Folder.filePath(Name), QImageReader(Folder.filePath(Name)).size());
  return Pictures.isNull() ? Icon : Pictures;
}

}  // namespace Platform
