// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Desktops: the box runs an event loop of its own until the user answers it.
#include "ModalBox.h"

namespace Platform {

void ShowModal(std::unique_ptr<QDialog> Box, std::function<void()> Closed) {
  Box->exec();
  Box.reset();
  if (Closed) Closed();
}

}  // namespace Platform
