// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Announce: tells a screen reader something new that the user did not move the focus to, such as a
// result that appeared in a box elsewhere. The reader speaks it when it is free, without moving the
// focus. Without accessibility active it does nothing.
#pragma once

#include <QString>
#include <functional>

class QAccessibleEvent;
class QWidget;

namespace Platform {

void Announce(QWidget* Source, const QString& Message);

// Replaces the screen reader that announcements go to (Qt's accessibility, while a reader listens;
// an empty function restores it) and returns the old one: a test's reader hears every announcement,
// as the offscreen platform never has a reader.
using TReader = std::function<void(QAccessibleEvent* Event)>;
TReader SetReader(TReader Reader);

}  // namespace Platform
