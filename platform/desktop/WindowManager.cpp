// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "WindowManager.h"

#include <QGuiApplication>
#include <utility>

#include "NativeWindowManager.h"

namespace Platform {

namespace {

// Empty until SetWindowManagerProbe fills it, and empty means that RealProbe answers.
TWindowManagerProbe& Probe() {
  static TWindowManagerProbe Current;
  return Current;
}

bool RealProbe() {
  if (qGuiApp == nullptr) return false;
  const QString Platform = QGuiApplication::platformName();
  // Wayland is settled first because the native probes know only xcb or windows and would answer
  // false for it.
  if (WaylandPlatform(Platform)) return true;
  return NativeWindowManagerMaximises(Platform);
}

}  // namespace

bool WaylandPlatform(const QString& PlatformName) {
  return PlatformName.startsWith(QLatin1String("wayland"));
}

// RealProbe's answer is not cached, so on X11 a window manager started or killed between calls
// changes it.
bool WindowManagerMaximises() { return Probe() ? Probe()() : RealProbe(); }

TWindowManagerProbe SetWindowManagerProbe(TWindowManagerProbe NewProbe) {
  return std::exchange(Probe(), std::move(NewProbe));
}

}  // namespace Platform
