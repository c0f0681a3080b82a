// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The start-up log's lines that the desktop tests read: a line the program writes is found in the
// midst of the program's output and read back with its numbers as written.
#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include "StartupLog.h"

using namespace Platform;

TEST(StartupLog, ALineIsReadBackAsItWasWritten) {
  // Other lines of the same log around the one read, as the program writes them.
  const QString Before = QStringLiteral(
      "qt.qpa.xcb: QXcbConnection: XCB error: 3 (BadWindow)\n"
      "trochoid.startup: on the screen after 35 ms at 800x600; nothing will maximise it\n");
  const QString After =
      QStringLiteral("\nqt.qpa.wayland: Wayland does not support QWindow::requestActivate()\n");
  struct {
    const char* Name;
    TStartupLine Line;
    QString Written;
    QList<qint64> Numbers;
  } const Cases[] = {
      // The line before it has "ms at WxH" too: a pattern of the numbers alone would take those.
      {"the window settled", SettledLine, StartupLineText(SettledLine, 1234, 1920, 1053), {1234, 1920, 1053}},
      {"the window settled, with what the program adds",
       SettledLine,
       StartupLineText(SettledLine, 5000, 640, 480) + QStringLiteral(", never put on the screen"),
       {5000, 640, 480}},
      {"the canvas",
       CanvasLine,
       StartupLineText(CanvasLine, 1701, 1013, 2127, 1267),
       {1701, 1013, 2127, 1267}},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(ReadStartupLine(C.Line, QStringLiteral("trochoid.startup: ") + C.Written), C.Numbers) << C.Name;
    EXPECT_EQ(ReadStartupLine(C.Line, Before + C.Written + After), C.Numbers)
        << C.Name << ", amid other lines";
  }
  EXPECT_TRUE(ReadStartupLine(SettledLine, Before).isEmpty()) << "a log without the line";
  EXPECT_TRUE(ReadStartupLine(CanvasLine, QString()).isEmpty()) << "no log at all";
}
