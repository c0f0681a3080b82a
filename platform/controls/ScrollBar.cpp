// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "ScrollBar.h"

#include <QScopedValueRollback>

#include "ErrorReport.h"

namespace Platform {

TScrollBar::TScrollBar(Qt::Orientation Orientation, QWidget* Parent)
    : TPressGuarded<QScrollBar>(Orientation, Parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::valueChanged, this, [this] {
    // A press whose step was reported is over: Qt's further steps of it notify no one.
    if (PressReported()) return;
    if (!FSettingPosition && FOnChange) Guarded([this] { FOnChange(); });
  });
}

void TScrollBar::SetPosition(int Position) {
  const int Old = value();
  {
    const QScopedValueRollback Setting(FSettingPosition, true);
    setValue(Position);
  }
  if (value() != Old && FOnChange) FOnChange();
}

}  // namespace Platform
