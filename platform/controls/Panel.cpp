// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "Panel.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace Platform {

namespace {
// A panel groups controls. As a plain frame, the toolkit would call it a border, which the AT-SPI
// bridge of Qt 6.4 passes on as a frame: the role of a top-level window, so a reader would announce
// each panel as a window of its own (later Qt releases say panel).
QAccessibleInterface* PanelInterface(const QString& ClassName, QObject* Object) {
  if (ClassName != QLatin1String(TPanel::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Grouping);
}
}  // namespace

TPanel::TPanel(QWidget* Parent) : QFrame(Parent) {
  // Before any reader asks: Qt keeps the first interface it makes for a widget.
  static const bool Installed = [] {
    QAccessible::installFactory(PanelInterface);
    return true;
  }();
  Q_UNUSED(Installed);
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
