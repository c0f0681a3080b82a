// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Aiming at controls and their parts (the target's bytes are described in Decoding.h).
#include "Aiming.h"

#include <QScrollBar>
#include <QSlider>
#include <algorithm>
#include <iterator>

#include "Button.h"
#include "Edit.h"
#include "MainFormU.h"
#include "MyImageU.h"
#include "Panel.h"
#include "Run.h"
#include "ScrollBar.h"
#include "SliderPeek.h"
#include "TrackBar.h"

namespace WindowFuzz {

namespace {

// Turns a target's bytes into a point in the main form's coordinates, and names the widget at such
// a point. Resolve gets a widget from ControlOf, picks a point in that widget's own coordinates,
// through PartPoint when a part is wanted, and maps it to the form. A null widget means a point
// beyond the window. Run.Form is shared by these steps and must be set before Resolve or WidgetAt
// is called.
QWidget* ControlOf(std::uint8_t Control) {
  MainFormU::TFormMain* Form = Run.Form;
  switch (Control % 13) {
    case 0:
      return Form->FImage != nullptr ? static_cast<QWidget*>(Form->FImage) : Form->PanelImage;
    case 1:
      return Form->TrackBarUnit;
    case 2:
      return Form->TrackBarHayasa;
    case 3:
      return Form->ScrollBarYoko;
    case 4:
      return Form->ScrollBarTate;
    case 5:
      return Form->EditHankei;
    case 6:
      return Form->EditCP;
    case 7:
      return Form->EditKai;
    case 8:
      return Form->EditNagasa;
    case 9:
      return Form->ButtonDraw;
    case 10:
      return Form->ButtonClose;
    case 11:
      return Form;
    default:
      return nullptr;  // outside the window
  }
}

// A point of a slider's or scroll bar's parts: the thumb, the groove on either side of it, the
// arrows.
QPoint PartPoint(QWidget* W, std::uint8_t Which) {
  if (auto* S = qobject_cast<QSlider*>(W)) {
    const QRect Handle = TSliderPeek::Handle(S);
    const bool Horizontal = S->orientation() == Qt::Horizontal;
    // At least 3 pixels, so the point clears the handle: Which 41 selects case 1 and steps 3 + 41
    // / 8 = 8 pixels before it.
    const QPoint Step = Horizontal ? QPoint(3 + Which / 8, 0) : QPoint(0, 3 + Which / 8);
    switch (Which % 4) {
      case 0:
        return Handle.center();
      case 1:
        return (Horizontal ? QPoint(Handle.left(), Handle.center().y())
                           : QPoint(Handle.center().x(), Handle.top())) -
               Step;
      case 2:
        return (Horizontal ? QPoint(Handle.right(), Handle.center().y())
                           : QPoint(Handle.center().x(), Handle.bottom())) +
               Step;
      default:
        return Horizontal ? QPoint(Which % 2 ? S->width() - 2 : 1, S->height() / 2)
                          : QPoint(S->width() / 2, Which % 2 ? S->height() - 2 : 1);
    }
  }
  if (auto* S = qobject_cast<QScrollBar*>(W)) {
    static constexpr QStyle::SubControl Parts[] = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                                   QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage,
                                                   QStyle::SC_ScrollBarSlider};
    const QRect Part = TScrollBarPeek::Part(S, Parts[Which % std::size(Parts)]);
    // A part with no area has no usable centre, so the middle of the whole bar stands in.
    if (Part.isValid()) return Part.center();
    return S->rect().center();
  }
  const QRect R = W->rect();
  switch (Which % 4) {
    case 0:
      return R.topLeft();
    case 1:
      return R.topRight();
    case 2:
      return R.bottomLeft();
    default:
      return R.bottomRight();
  }
}

}  // namespace

QPoint Resolve(const TTarget& T) {
  QWidget* W = ControlOf(T.Control);
  const QSize Window = Run.Form->size();
  if (W == nullptr) {
    // Beyond one of the window's edges, up to a screen's width away.
    const int Far = 1 + T.A * 8;
    // Scaled by the longer side, so beside a shorter edge the point can also lie past the corner.
    const int Along = T.B * std::max(Window.width(), Window.height()) / 255;
    switch (T.Select % 4) {
      case 0:
        return {-Far, Along};
      case 1:
        return {Window.width() - 1 + Far, Along};
      case 2:
        return {Along, -Far};
      default:
        return {Along, Window.height() - 1 + Far};
    }
  }
  QPoint P;
  const QRect R = W->rect();
  switch (T.Select % 4) {
    case 0:
      P = R.center();
      break;
    case 1:
      // Bytes 0 and 255 land on the first and last pixel; max keeps an empty widget at 0 instead
      // of -1.
      P = {T.A * std::max(R.width() - 1, 0) / 255, T.B * std::max(R.height() - 1, 0) / 255};
      break;
    case 2:
      P = PartPoint(W, T.A);
      break;
    // The modulus uses the low two bits of Select, leaving bits 4 and 8 free to choose the edges.
    // Offsets run from -16 to 15: A 0xF8 is -8 as signed, so it moves x by -1, just outside a left
    // edge.
    default:
      // Near an edge, inside or just outside.
      P = {(T.Select & 4 ? R.right() : R.left()) + static_cast<std::int8_t>(T.A) / 8,
           (T.Select & 8 ? R.bottom() : R.top()) + static_cast<std::int8_t>(T.B) / 8};
      break;
  }
  return W->mapTo(Run.Form, P);
}

std::string WidgetAt(QPoint P) {
  QWidget* W = Run.Form->childAt(P);
  // childAt gives null for the form's bare surface as well as for points outside, so the rectangle
  // tells them apart.
  if (W == nullptr) return Run.Form->rect().contains(P) ? "FormMain" : "outside";
  while (W->objectName().isEmpty() && W->parentWidget() != nullptr) W = W->parentWidget();
  return Str(W->objectName());
}

}  // namespace WindowFuzz
