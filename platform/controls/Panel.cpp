// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "Panel.h"

#include <QPainter>

namespace Platform {

TPanel::TPanel(QWidget* Parent) : QFrame(Parent) {
  SetBevel(true);
  setFocusPolicy(Qt::NoFocus);
}

void TPanel::SetCaption(const QString& Caption) {
  FCaption = Caption;
  update();
}

void TPanel::SetCaptionAlign(TCaptionAlign Align) {
  FCaptionAlign = Align;
  update();
}

void TPanel::SetBevel(bool Raised) {
  if (Raised) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
}

void TPanel::paintEvent(QPaintEvent* Event) {
  QFrame::paintEvent(Event);
  if (FCaption.isEmpty()) return;
  QPainter Painter(this);
  const Qt::Alignment Align =
      Qt::AlignVCenter | (FCaptionAlign == TCaptionAlign::Left ? Qt::AlignLeft : Qt::AlignHCenter);
  Painter.drawText(contentsRect(), static_cast<int>(Align), FCaption);
}

}  // namespace Platform
