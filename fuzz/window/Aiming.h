// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Aiming: where a target of the input lies in the window, at whatever size the window has now,
// including the parts of a slider or scroll bar that a user aims at.
#pragma once

#include <QPoint>
#include <string>

#include "Action.h"

namespace WindowFuzz {

// The point a target names, in window coordinates (possibly outside the window).
QPoint Resolve(const TTarget& Target);

// The name of the control a point of the window lies on, for the trace.
std::string WidgetAt(QPoint P);

}  // namespace WindowFuzz
