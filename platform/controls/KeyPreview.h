// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// TKeyPreview: the keyboard rules of a window, applied before any of its controls sees a key.
//
// First the dialog keys: Tab and Shift+Tab move the focus (Qt does that); Enter with no Shift,
// Ctrl or Alt presses the focused button, or else the default button, whatever control has the
// focus (an edit box keeps it); while the focused control does not take arrow keys (a button or a
// panel), Left and Up move the focus to the previous and Right and Down to the next of the
// controls that share its parent, panels included. Every other key-down goes to the window's
// key-down handler and is then taken away from the control, except what an edit box needs to be
// typed into: characters, Backspace, and Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z. Input through an input
// method is not a key-down and is left alone.
#pragma once

#include <QObject>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace Platform {

class TButton;

class TKeyPreview : public QObject {
  Q_OBJECT
 public:
  using TKeyDown = std::function<void(int Key, Qt::KeyboardModifiers Shift)>;

  // Watches the key-downs of Window's controls (an application-wide event filter).
  TKeyPreview(QWidget* Window, TButton* DefaultButton, TKeyDown OnKeyDown);
  ~TKeyPreview() override;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  bool DialogKey(QWidget* Focus, const QKeyEvent* Key);
  static bool ReachesEditBox(QWidget* Focus, const QKeyEvent* Key);
  void FocusNeighbour(QWidget* Focus, bool Forward);

  QWidget* FWindow;
  TButton* FDefaultButton;
  TKeyDown FOnKeyDown;
};

}  // namespace Platform
