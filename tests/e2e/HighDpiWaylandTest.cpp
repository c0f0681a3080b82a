// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The real program as a native Wayland client of a weston desktop at 200 % (weston --scale=2): the
// picture is drawn in the screen's pixels at the size it has at 100 %.
#include <gtest/gtest.h>

#include "ProgramOnX.h"
#include "SharpPicture.h"
#include "WestonSession.h"
#include "XSession.h"

using namespace E2e;

using ProgramOnScaledWeston = ProgramOnX;

TEST_F(ProgramOnScaledWeston, At200PercentTheCircleIsSharpAndAsLargeAsAt100Percent) {
  // A desktop of its own beside the shared one, which the program and the screenshots find by the
  // socket's name.
  const QByteArray Socket = qgetenv("WAYLAND_DISPLAY") + "-scaled";
  TScopedEnvironment Environment;
  Environment.Set("WAYLAND_DISPLAY", Socket);
  TWestonSession Desktop(QString::fromLatin1(Socket), 1920, 1080, 2);
  ASSERT_TRUE(Desktop.Running()) << Desktop.Error().toStdString();

  const QString Error = Program.Start(QStringLiteral(TROCHOID_BINARY), {});
  ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
  ASSERT_NO_FATAL_FAILURE(WaitForSettledScreen(Desktop.PanelHeight(),
                                               [&Desktop](QString* Why) { return Desktop.Screenshot(Why); }));
  EXPECT_EQ(Shot.size(), QSize(1920, 1080)) << "the screenshot counts the screen's pixels";
  ExpectSharpFirstFrameAt200Percent(Shot, Marks);
  EXPECT_TRUE(Program.Running()) << "the program ended with code " << Program.ExitCode();
  Program.Stop();
}
