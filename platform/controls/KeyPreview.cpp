// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "KeyPreview.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "Button.h"
#include "ErrorReport.h"
#include "Panel.h"

namespace Platform {

namespace {
constexpr Qt::KeyboardModifiers DialogModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool TakesArrowKeys(const QWidget* W) {
  return qobject_cast<const QAbstractSlider*>(W) != nullptr || qobject_cast<const QLineEdit*>(W) != nullptr;
}

bool CanHoldFocus(const QWidget* W) {
  return W->isVisible() && W->isEnabled() &&
         (W->focusPolicy() != Qt::NoFocus || qobject_cast<const TPanel*>(W) != nullptr);
}

bool IsArrow(int Key) {
  return Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up || Key == Qt::Key_Down;
}
}  // namespace

TKeyPreview::TKeyPreview(QWidget* Window, TButton* DefaultButton, TKeyDown OnKeyDown)
    : QObject(Window), FWindow(Window), FDefaultButton(DefaultButton), FOnKeyDown(std::move(OnKeyDown)) {
  qApp->installEventFilter(this);
}

TKeyPreview::~TKeyPreview() { qApp->removeEventFilter(this); }

bool TKeyPreview::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() != QEvent::KeyPress) return false;
  auto* Target = qobject_cast<QWidget*>(Watched);
  // Only the key-downs of this window's controls (a message box over it handles its own keys).
  if (Target == nullptr || Target->window() != FWindow) return false;
  auto* Key = static_cast<QKeyEvent*>(Event);
  QWidget* Focus = QApplication::focusWidget();
  if (Focus == nullptr || Focus->window() != FWindow) Focus = Target;
  // Qt offers a key that a control ignored to its parents too; it was seen when it first came.
  if (Target != Focus) return false;

  if (Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab) return false;  // Qt moves the focus
  if (DialogKey(Focus, Key)) return true;
  if (FOnKeyDown) {
    const int Code = Key->key();
    const Qt::KeyboardModifiers Shift = Key->modifiers();
    Guarded([this, Code, Shift] { FOnKeyDown(Code, Shift); });
  }
  return !ReachesEditBox(Focus, Key);
}

bool TKeyPreview::DialogKey(QWidget* Focus, const QKeyEvent* Key) {
  const bool Enter = Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter;
  if (Enter && !(Key->modifiers() & DialogModifiers)) {
    auto* Button = qobject_cast<TButton*>(Focus);
    if (Button == nullptr) Button = FDefaultButton;
    if (Button != nullptr && Button->isEnabled()) Guarded([Button] { Button->Click(); });
    return true;
  }
  if (IsArrow(Key->key()) && !TakesArrowKeys(Focus)) {
    FocusNeighbour(Focus, Key->key() == Qt::Key_Right || Key->key() == Qt::Key_Down);
    return true;
  }
  return false;
}

// What an edit box acts on as typed characters still reaches it.
bool TKeyPreview::ReachesEditBox(QWidget* Focus, const QKeyEvent* Key) {
  if (qobject_cast<QLineEdit*>(Focus) == nullptr) return false;
  if (Key->key() == Qt::Key_Backspace) return true;
  if (Key->modifiers() & Qt::ControlModifier)
    return Key->key() == Qt::Key_C || Key->key() == Qt::Key_X || Key->key() == Qt::Key_V ||
           Key->key() == Qt::Key_Z;
  if (Key->modifiers() & Qt::AltModifier) return false;
  const QString Text = Key->text();
  return !Text.isEmpty() && Text.front().isPrint();
}

// The previous or next control among the direct children of Focus's parent, in the order of the
// window's focus chain, wrapping around. Panels count: one can hold the focus without showing it,
// and the arrows then go on from it among its neighbours.
void TKeyPreview::FocusNeighbour(QWidget* Focus, bool Forward) {
  QWidget* Parent = Focus->parentWidget();
  if (Parent == nullptr) return;
  QList<QWidget*> Candidates;
  QWidget* W = FWindow;
  do {
    if (W->parentWidget() == Parent && CanHoldFocus(W)) Candidates.append(W);
    W = W->nextInFocusChain();
  } while (W != FWindow);
  const qsizetype Index = Candidates.indexOf(Focus);
  if (Index < 0 || Candidates.size() < 2) return;
  const qsizetype Next = (Index + (Forward ? 1 : Candidates.size() - 1)) % Candidates.size();
  Candidates[Next]->setFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace Platform
