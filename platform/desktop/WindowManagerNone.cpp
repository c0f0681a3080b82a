// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Where Qt has neither its X11 nor its Windows platform: no window manager that could be asked
// about (Wayland is asked elsewhere). Qt's other plugins (offscreen, minimal, eglfs) maximise nothing.
#include "NativeWindowManager.h"

namespace Platform {

bool NativeWindowManagerMaximises(const QString&) { return false; }

}  // namespace Platform
