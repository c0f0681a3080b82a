// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// GoogleTest entry point for the tests of the real program as a Wayland client: the tests and the
// programs they start share a private weston desktop, which this process owns and stops at the end,
// in a private runtime folder and home.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "WestonSession.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);

  // Inherited by every program the tests start; nothing from the caller's desktop may leak in.
  // The folders are made with mode 0700, as a Wayland runtime folder must be.
  const QTemporaryDir Runtime, Home;
  if (!Runtime.isValid() || !Home.isValid()) {
    std::fprintf(stderr, "wayland_tests: no temporary folders\n");
    return 1;
  }
  const QByteArray Socket = "trochoid-e2e-" + QByteArray::number(getpid());
  qputenv("XDG_RUNTIME_DIR", Runtime.path().toLocal8Bit());
  qputenv("HOME", Home.path().toLocal8Bit());
  qputenv("WAYLAND_DISPLAY", Socket);
  qputenv("QT_QPA_PLATFORM", "wayland");
  qputenv("XDG_SESSION_TYPE", "wayland");
  qputenv("LANG", "C.UTF-8");
  qputenv("LC_ALL", "C.UTF-8");
  for (const char* Name :
       {"DISPLAY", "WAYLAND_SOCKET", "WAYLAND_DEBUG", "XDG_CURRENT_DESKTOP", "XDG_CONFIG_HOME",
        "XDG_DATA_HOME", "XDG_CACHE_HOME", "QT_WAYLAND_DECORATION", "QT_WAYLAND_DISABLE_WINDOWDECORATION",
        "QT_WAYLAND_SHELL_INTEGRATION", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
        "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_STYLE_OVERRIDE"})
    qunsetenv(Name);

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
