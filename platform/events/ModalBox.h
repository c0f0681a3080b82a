// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// How a modal box is shown: it depends on whether the system's event loop can run nested, so each
// has a source file of its own, chosen by the build: ModalBoxNested.cpp, ModalBoxWeb.cpp.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

namespace Platform {

// Shows Box modal to the whole application and runs Closed once the user has answered it, then
// deletes the box. Where an event loop can run inside another (desktops) the box runs one, and
// this returns after Closed; in the browser, which never lets a page wait, this returns at once
// while the box stays open, and the program's loop goes on with its input to other windows held.
void ShowModal(std::unique_ptr<QDialog> Box, std::function<void()> Closed);

}  // namespace Platform
