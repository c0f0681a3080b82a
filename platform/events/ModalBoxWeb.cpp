// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The browser: a page cannot wait inside an event handler (Qt would need Asyncify for that, which
// makes the whole program much larger and slower), so the box is shown application-modal and
// answers through its finished signal.
#include <utility>

#include "ModalBox.h"

namespace Platform {

void ShowModal(std::unique_ptr<QDialog> Box, std::function<void()> Closed) {
  Box->setAttribute(Qt::WA_DeleteOnClose);
  Box->setWindowModality(Qt::ApplicationModal);
  QObject::connect(Box.get(), &QDialog::finished, Box.get(), [Closed = std::move(Closed)] {
    if (Closed) Closed();
  });
  Box.release()->show();
}

}  // namespace Platform
