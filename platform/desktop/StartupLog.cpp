// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "StartupLog.h"

#include <QWidget>

// Off unless asked for: warnings only.
Q_LOGGING_CATEGORY(StartupLog, StartupLogName, QtWarningMsg)

namespace Platform {

void LogControls(const QWidget& Window) {
  // qCDebug would drop the lines anyway; returning here also saves walking the widget tree.
  if (!StartupLog().isDebugEnabled()) return;
  auto Log = [&Window](const QWidget& Control) {
    // Mapped through all parents, so a control at 10,5 in a panel at 100,40 is logged at 110,45.
    const QPoint At = Control.mapTo(&Window, QPoint(0, 0));
    qCDebug(StartupLog, "%s",
            qUtf8Printable(StartupLineText(ControlLine, Control.objectName(), At.x(), At.y(), Control.width(),
                                           Control.height())));
  };
  // findChildren leaves out the window itself, and its line is written even without a name.
  Log(Window);
  // The search is recursive, so controls nested in panels are found too.
  for (const QWidget* Control : Window.findChildren<QWidget*>())
    if (!Control->objectName().isEmpty()) Log(*Control);
}

}  // namespace Platform
