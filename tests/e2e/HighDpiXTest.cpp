// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The real program on X11 at 200 % (QT_SCALE_FACTOR=2, as a desktop sets it for Qt programs):
// the picture is drawn in the screen's pixels at the size it has at 100 %.
#include <gtest/gtest.h>

#include "ProgramOnX.h"
#include "SharpPicture.h"
#include "XSession.h"

using namespace E2e;

TEST_F(ProgramOnX, At200PercentTheCircleIsSharpAndAsLargeAsAt100Percent) {
  ASSERT_NO_FATAL_FAILURE(StartOpenbox());
  {
    TScopedEnvironment Environment;
    Environment.Set("QT_SCALE_FACTOR", "2");
    Scale = 2;
    ASSERT_NO_FATAL_FAILURE(StartProgram());
  }
  ASSERT_NO_FATAL_FAILURE(WaitForSettledFrame());
  ExpectSharpFirstFrameAt200Percent(Shot, Marks);
  EXPECT_TRUE(Program.Running()) << "the program ended with code " << Program.ExitCode();
}
