// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Whether a window manager will answer the window's request to be maximised, so that the window can
// wait for the maximised size however long the window manager takes.
#pragma once

#include <QString>
#include <functional>

namespace Platform {

// True under Wayland (the compositor always answers the request) and on X11 while a window manager
// runs (the root window's _NET_SUPPORTING_WM_CHECK names a window that names itself; a window
// manager that was killed leaves the root's property behind, but not its window). False otherwise,
// for instance on a bare X server or without a screen.
bool WindowManagerMaximises();

// Whether Qt's platform plugin of this name talks to a Wayland compositor: "wayland" and its
// variants, which differ in how they hand over the window's pixels ("wayland-egl" and the like).
bool WaylandPlatform(const QString& PlatformName);

// Replaces how the answer is found (an empty function restores the real one); returns the old one.
using TWindowManagerProbe = std::function<bool()>;
TWindowManagerProbe SetWindowManagerProbe(TWindowManagerProbe Probe);

}  // namespace Platform
