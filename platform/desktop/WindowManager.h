// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Whether a window manager will answer the window's request to be maximised: if one will, the window
// waits for the maximised size (up to the first showing's deadline, TFirstShowing); if none will, it
// takes the screen's work area itself at once.
#pragma once

#include <QString>
#include <functional>

namespace Platform {

// True under Wayland (the compositor always answers the request), on Windows (the system itself
// maximises) and on X11 while a window manager runs (the root window's _NET_SUPPORTING_WM_CHECK
// names a window that names itself; a window manager that was killed leaves the root's property
// behind, but not its window). False otherwise, for instance on a bare X server or without a
// screen.
bool WindowManagerMaximises();

// Whether Qt's platform plugin of this name talks to a Wayland compositor: "wayland" and its
// variants, which differ in how they hand over the window's pixels ("wayland-egl" and the like).
bool WaylandPlatform(const QString& PlatformName);

// Replaces how the answer is found (an empty function restores the real one); returns the old one.
using TWindowManagerProbe = std::function<bool()>;
TWindowManagerProbe SetWindowManagerProbe(TWindowManagerProbe Probe);

}  // namespace Platform
