// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// GoogleTest entry point for the end-to-end tests: the tests and the programs they start share a
// private X server, which this process owns and stops at the end.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdio>

#include "XSession.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);

  // Before any program starts, the X server included.
  const E2e::TTestEnvironment Environment;
  if (!Environment.Ready()) {
    std::fprintf(stderr, "e2e_tests: %s\n", qPrintable(Environment.Error()));
    return 1;
  }

  // A screen larger than the program's restored window, so that maximising shows.
  E2e::TXServer Server(1920, 1080);
  if (!Server.Running()) {
    std::fprintf(stderr, "e2e_tests: %s\n", qPrintable(Server.Error()));
    return 1;
  }
  // Inherited by every program the tests start.
  qputenv("DISPLAY", QByteArray(":") + QByteArray::number(Server.Display()));
  qputenv("QT_QPA_PLATFORM", "xcb");

  int Result = 1;
  {
    // The application (which reads the screen's pixels) must let go of the X server before it stops.
    QGuiApplication Application(argc, argv);
    Result = RUN_ALL_TESTS();
  }
  return Result;
}
