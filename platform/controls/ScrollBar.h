// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// TScrollBar: a scroll bar whose change event fires only when its position really changes, by the
// user or the program (inside the caller, whose errors it shares). Unlike Qt's default it takes
// the focus, by click and by Tab.
#pragma once

#include <QScrollBar>
#include <functional>

#include "PressGuard.h"

namespace Platform {

class TScrollBar : public TPressGuarded<QScrollBar> {
  Q_OBJECT
 public:
  TScrollBar(Qt::Orientation Orientation, QWidget* Parent);

  int Position() const { return value(); }
  void SetPosition(int Position);
  void SetOnChange(std::function<void()> OnChange) { FOnChange = std::move(OnChange); }

 private:
  std::function<void()> FOnChange;
  bool FSettingPosition = false;  // the program sets the position: the change event is its own
};

}  // namespace Platform
