// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// X11: whether a window manager runs is a property of the X server's root window, which Qt does not
// read for us; Qt hands out its own connection to the server. Built where Qt has its X11 platform.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "NativeWindowManager.h"

namespace Platform {

namespace {

struct TFree {
  void operator()(void* P) const { std::free(P); }
};

xcb_atom_t Atom(xcb_connection_t* C, const char* Name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, TFree> Reply(xcb_intern_atom_reply(
      C, xcb_intern_atom(C, 1, static_cast<std::uint16_t>(std::strlen(Name)), Name), nullptr));
  return Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window named by Window's property Property, if it has one.
std::optional<xcb_window_t> WindowProperty(xcb_connection_t* C, xcb_window_t Window, xcb_atom_t Property) {
  const std::unique_ptr<xcb_get_property_reply_t, TFree> Reply(
      xcb_get_property_reply(C, xcb_get_property(C, 0, Window, Property, XCB_ATOM_WINDOW, 0, 1), nullptr));
  if (!Reply || Reply->type != XCB_ATOM_WINDOW || Reply->format != 32 ||
      xcb_get_property_value_length(Reply.get()) < static_cast<int>(sizeof(xcb_window_t)))
    return std::nullopt;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(Reply.get()));
}

bool X11WindowManagerRuns() {
  const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* C = X11 != nullptr ? X11->connection() : nullptr;
  if (C == nullptr) return false;
  const xcb_screen_iterator_t Screens = xcb_setup_roots_iterator(xcb_get_setup(C));
  if (Screens.rem == 0) return false;
  const xcb_atom_t Check = Atom(C, "_NET_SUPPORTING_WM_CHECK");
  if (Check == XCB_ATOM_NONE) return false;
  const std::optional<xcb_window_t> Child = WindowProperty(C, Screens.data->root, Check);
  return Child && WindowProperty(C, *Child, Check) == Child;
}

}  // namespace

bool NativeWindowManagerMaximises(const QString& PlatformName) {
  return PlatformName == QLatin1String("xcb") && X11WindowManagerRuns();
}

}  // namespace Platform
