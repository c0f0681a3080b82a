// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "TrackBar.h"

#include <algorithm>

#include "ErrorReport.h"

namespace Platform {

TTrackBar::TTrackBar(QWidget* Parent) : TPressGuarded<QSlider>(Parent) {
  setTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::actionTriggered, this, &TTrackBar::UserAction);
  connect(this, &QAbstractSlider::sliderReleased, this, [this] { Guarded([this] { Fire(); }); });
}

void TTrackBar::SetPosition(int Position) {
  Position = std::clamp(Position, minimum(), maximum());
  if (Position == value()) return;
  {
    const QSignalBlocker Blocker(this);
    setValue(Position);
  }
  Fire();
}

// Qt reports the action before it moves the slider; the position is taken over here, so that the
// change event sees it, and Qt's own update afterwards finds nothing left to change.
void TTrackBar::UserAction() {
  // A press whose step was reported is over: Qt's further steps of it notify no one.
  if (PressReported()) return;
  setValue(sliderPosition());
  Guarded([this] { Fire(); });
}

void TTrackBar::Fire() {
  if (FOnChange) FOnChange();
}

}  // namespace Platform
