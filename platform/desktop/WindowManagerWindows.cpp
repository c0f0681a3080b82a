// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Windows: the system itself maximises a window that asks for it; there is no window manager to
// look for. Qt's other plugins (offscreen, minimal) maximise nothing.
#include "NativeWindowManager.h"

namespace Platform {

bool NativeWindowManagerMaximises(const QString& PlatformName) {
  return PlatformName == QLatin1String("windows");
}

}  // namespace Platform
