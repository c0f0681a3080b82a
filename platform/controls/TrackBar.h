// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// TTrackBar: a slider whose change event fires when the program sets a different position and at
// every scroll notification of the user (a click on the track, a step of a drag, a wheel turn,
// the end of a drag), also when the position stays the same. Set by the program, the change event
// runs inside the caller, whose errors it shares; from the user, inside the error guard.
#pragma once

#include <QSlider>
#include <functional>

#include "PressGuard.h"

namespace Platform {

class TTrackBar : public TPressGuarded<QSlider> {
  Q_OBJECT
 public:
  explicit TTrackBar(QWidget* Parent);

  int Position() const { return value(); }
  // Clamped into the range first; fires the change event when the position changes.
  void SetPosition(int Position);
  void SetOnChange(std::function<void()> OnChange) { FOnChange = std::move(OnChange); }

 private:
  void UserAction();
  void Fire();

  std::function<void()> FOnChange;
};

}  // namespace Platform
