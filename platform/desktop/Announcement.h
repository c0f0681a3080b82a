// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Announce: tells a screen reader something new that the user did not move the focus to, such as a
// result that appeared in a box elsewhere. The reader speaks it when it is free, without moving the
// focus. Without accessibility active it does nothing.
#pragma once

#include <QString>

class QWidget;

namespace Platform {

void Announce(QWidget* Source, const QString& Message);

}  // namespace Platform
