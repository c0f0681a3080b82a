// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "Button.h"

#include <QEvent>

#include "ErrorReport.h"

namespace Platform {

TButton::TButton(QWidget* Parent) : QPushButton(Parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { Guarded([this] { Click(); }); });
}

void TButton::SetTabStop(bool TabStop) { setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::ClickFocus); }

void TButton::AnchorTopRight() {
  if (parentWidget() == nullptr) return;
  FRightMargin = parentWidget()->width() - geometry().right() - 1;
  parentWidget()->installEventFilter(this);
}

void TButton::Click() {
  if (FOnClick) FOnClick();
}

bool TButton::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == parentWidget() && Event->type() == QEvent::Resize && FRightMargin >= 0)
    move(parentWidget()->width() - FRightMargin - width(), y());
  return QPushButton::eventFilter(Watched, Event);
}

}  // namespace Platform
