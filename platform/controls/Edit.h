// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// TEdit: a one-line edit box with enter and exit events. A box is entered when the focus moves to
// it from another control of the window (by the mouse, by Tab or by the program) and left when the
// focus moves from it to another control. Activating or deactivating the window, and a message box
// opening or closing, neither enter nor leave it. Qt sends the old control's focus-out before the
// new one's focus-in, so the exit of one box runs before the enter of the next.
// A screen reader reads a box's whole text.
#pragma once

#include <QLineEdit>
#include <functional>

namespace Platform {

class TEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* Parent);

  void SetOnEnter(std::function<void()> OnEnter) { FOnEnter = std::move(OnEnter); }
  void SetOnExit(std::function<void()> OnExit) { FOnExit = std::move(OnExit); }

  // Empties the box without moving the caret first. Qt tells a screen reader of a new focus only
  // after the focus-in event, and a reader that sees the caret move in a box it does not yet know to
  // be focused takes the box for the focus in passing, silently: an enter handler that empties the
  // box with clear() would keep the box from being announced.
  void Clear();
  // Shows Text with the caret at its end, as setText() does; where Text is no longer than the old
  // text, without a caret move a reader would hear of, for the reason above.
  void SetText(const QString& Text);

  // Where the character at Offset is drawn, in the box's pixels; empty past the text.
  QRect CharacterRect(int Offset) const;

 protected:
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

 private:
  static bool MovesBetweenControls(const QFocusEvent* Event);

  std::function<void()> FOnEnter;
  std::function<void()> FOnExit;
};

}  // namespace Platform
