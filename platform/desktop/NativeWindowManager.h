// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The part of the window-manager probe that depends on the system the program was built for: one
// source file for each (WindowManagerX11.cpp, WindowManagerWindows.cpp, WindowManagerNone.cpp where
// Qt has neither), chosen by the build.
#pragma once

#include <QString>

namespace Platform {

// Whether the desktop behind Qt's platform plugin of this name (not a Wayland one) maximises a
// window that asks for it.
bool NativeWindowManagerMaximises(const QString& PlatformName);

}  // namespace Platform
