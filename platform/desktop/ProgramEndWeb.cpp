// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The browser: once the last window has closed, the program exits as a WebAssembly program does,
// with status 0, and the page's loader hears of it (its onExit) and says so. The exit comes from
// the event loop after the close is done.
#include <emscripten.h>

#include <QGuiApplication>
#include <QTimer>

#include "ProgramEnd.h"

namespace Platform {

void EndWithLastWindow() {
  QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, qGuiApp,
                   [] { QTimer::singleShot(0, qGuiApp, [] { emscripten_force_exit(0); }); });
}

}  // namespace Platform
