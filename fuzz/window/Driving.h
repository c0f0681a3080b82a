// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Driving the window: mouse and keys as the window system delivers them, timer ticks through the
// timer's own interface, resizes as a window manager makes them, the stand-in for the error box
// and the user's actions in a context menu.
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

#include "Action.h"

class QApplication;
class QWindow;

namespace WindowFuzz {

QWindow* FormWindow();

// A mouse event at P (window coordinates), stamped with the run's own clock.
void SendMouse(TKind Kind, Qt::MouseButton Button, Qt::KeyboardModifiers Mods, QPoint P, bool Quick = false);

// The window is the only one of the program: when no menu and no box is open, a desktop gives it
// the activation back (the offscreen platform leaves it with a menu once closed, where no click
// would give a box the focus).
void GiveBackActivation();

// The next action, if the input has one left and the window is still open.
std::optional<TAction> Next();

// Does A. Mouse and keys go to the window, or while a box is open (KeyWindow) to the box.
void Do(const TAction& A, QWindow* KeyWindow);

// The error report: a stand-in for the modal box, which takes the next actions the input gives it.
void OpenBox(const QString& Message);

// Context menus take the user's next few actions, then are closed.
void WatchMenus(QApplication* App);
void DriveMenu();

}  // namespace WindowFuzz
