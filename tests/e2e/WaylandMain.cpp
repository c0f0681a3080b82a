// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// GoogleTest entry point for the tests of the real program as a Wayland client: the tests and the
// programs they start share a private weston desktop, which this process owns and stops at the end,
// in the tests' own runtime folder and home.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>

#include "WestonSession.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);

  // Before any program starts, the compositor included.
  const E2e::TTestEnvironment Environment;
  if (!Environment.Ready()) {
    std::fprintf(stderr, "wayland_tests: %s\n", qPrintable(Environment.Error()));
    return 1;
  }
  // Inherited by every program the tests start: the compositor's socket in the runtime folder.
  const QByteArray Socket = "trochoid-e2e-" + QByteArray::number(getpid());
  qputenv("WAYLAND_DISPLAY", Socket);
  qputenv("QT_QPA_PLATFORM", "wayland");
  qputenv("XDG_SESSION_TYPE", "wayland");

  QCoreApplication Application(argc, argv);
  int Result = 1;
  {
    // A screen larger than the program's restored window, so that maximising shows.
    E2e::TWestonSession Desktop(QString::fromLatin1(Socket), 1920, 1080);
    if (!Desktop.Running()) {
      std::fprintf(stderr, "wayland_tests: %s\n", qPrintable(Desktop.Error()));
      return 1;
    }
    E2e::SetDesktop(&Desktop);
    Result = RUN_ALL_TESTS();
    E2e::SetDesktop(nullptr);
  }
  return Result;
}
