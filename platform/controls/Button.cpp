// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "Button.h"

#include <QAbstractAnimation>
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

// Qt's Windows Vista style makes the default button pulse, as Windows 7 did, for as long as it rests
// in the active window: a fresh picture of the button about 30 times a second, without end (and of
// the panel and form under it), which kept the idle program busy; Windows itself has drawn the
// default button still since Windows 8. A style animation stops when its target refuses an update,
// so the pulse ends at its first one, with the still default look that it started from on the
// screen. Hover fades and other animations run as the style has them.
bool TButton::event(QEvent* Event) {
  if (Event->type() == QEvent::StyleAnimationUpdate && Pulsing()) {
    Event->ignore();
    return true;
  }
  return QPushButton::event(Event);
}

bool TButton::Pulsing() const {
  // The style keeps one animation per button, its child; the pulse's class is the style's own.
  for (const QObject* Child : children()) {
    const auto* Animation = qobject_cast<const QAbstractAnimation*>(Child);
    if (Animation != nullptr && Animation->state() == QAbstractAnimation::Running &&
        Child->inherits("QWindowsVistaPulse"))
      return true;
  }
  return false;
}

bool TButton::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == parentWidget() && Event->type() == QEvent::Resize && FRightMargin >= 0)
    move(parentWidget()->width() - FRightMargin - width(), y());
  return QPushButton::eventFilter(Watched, Event);
}

}  // namespace Platform
