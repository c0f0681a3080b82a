// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// TButton: a push button with a caption. It may be left out of the Tab order (still focusable by a
// click) and anchored to its parent's top-right corner, keeping its distance from the right edge
// when the parent is resized. As the default button it stands still in every style.
#pragma once

#include <QPushButton>
#include <functional>

namespace Platform {

class TButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TButton(QWidget* Parent);

  void SetOnClick(std::function<void()> OnClick) { FOnClick = std::move(OnClick); }
  void SetTabStop(bool TabStop);
  // Keeps the current distance to the parent's right edge from now on.
  void AnchorTopRight();
  // Runs the click event, as a mouse click does (which runs it inside the error guard).
  void Click();

 protected:
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // Whether the style's pulse of the default button is what runs on this button.
  bool Pulsing() const;

  std::function<void()> FOnClick;
  int FRightMargin = -1;  // pixels from the right edge to the parent's right edge; -1: not anchored
};

}  // namespace Platform
