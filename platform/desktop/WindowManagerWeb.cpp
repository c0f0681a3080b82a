// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The browser: Qt's platform there maximises a window over the page's area for it, which is the
// screen; there is no window manager to look for. Qt's other plugins (offscreen, minimal) maximise
// nothing.
#include "NativeWindowManager.h"

namespace Platform {

bool NativeWindowManagerMaximises(const QString& PlatformName) {
  return PlatformName == QLatin1String("wasm");
}

}  // namespace Platform
