// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "PressGuard.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

#include "ErrorReport.h"

namespace Platform {

namespace {
bool IsPress(const QEvent* Event) {
  return Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick;
}
}  // namespace

TPressGuard::TPressGuard(QObject* Parent) : QObject(Parent) { qApp->installEventFilter(this); }

TPressGuard::~TPressGuard() { qApp->removeEventFilter(this); }

void TPressGuard::EndReportedPress(QAbstractSlider* Slider, const QMouseEvent* Press) {
  QMouseEvent Up(QEvent::MouseButtonRelease, Press->position(), Press->scenePosition(),
                 Press->globalPosition(), Press->button(), Qt::NoButton, Press->modifiers());
  const QSignalBlocker Quiet(Slider);
  QCoreApplication::sendEvent(Slider, &Up);
}

bool TPressGuard::eventFilter(QObject* Watched, QEvent* Event) {
  switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      break;
    case QEvent::ContextMenu:
      // The menu about to open takes the mouse, and Qt forgets which control had the press: a
      // slider or scroll bar dragged or stepping with another button (a thumb dragged, then a
      // right click on it) would never hear of that button going up, and would go on dragging or
      // stepping with no button held once the menu is gone. It lets go here, as on a release.
      // Asked for by the press whose leaving a box was reported: it goes no further than the press.
      if (const auto* Menu = static_cast<const QContextMenuEvent*>(Event);
          Menu->reason() == QContextMenuEvent::Mouse && PressReported() &&
          Menu->globalPos() == FGlobal.toPoint())
        return true;
      if (auto* Slider = qobject_cast<QAbstractSlider*>(Watched); Slider != nullptr && !ReportOpen()) {
        const auto* Menu = static_cast<const QContextMenuEvent*>(Event);
        const Qt::MouseButtons Others = QGuiApplication::mouseButtons() & ~Qt::RightButton;
        if (Others != Qt::NoButton) {
          const QPointF At = Menu->pos();
          QMouseEvent Up(QEvent::MouseButtonRelease, At, Slider->mapTo(Slider->window(), At),
                         Menu->globalPos(), Qt::LeftButton, Qt::NoButton, Menu->modifiers());
          QCoreApplication::sendEvent(Slider, &Up);
        }
      }
      return false;
    default:
      return false;
  }
  // The box's own mouse events (the user answering it) leave the record of the press that the
  // report interrupted: that press goes on to its control once the box is closed, and must end there.
  if (ReportOpen()) return false;
  const auto* Mouse = static_cast<const QMouseEvent*>(Event);
  if (auto* Window = qobject_cast<QWindow*>(Watched)) {
    // Qt's own routing starts here: the event reached the window from the window system. The
    // release made here to end a press leaves the record of that press as it was.
    if (FReleasing) return false;
    FWindow = Window;
    FLocal = Mouse->position();
    FGlobal = Mouse->globalPosition();
    FHeld = Mouse->buttons();
    FPressArriving = IsPress(Event);
    FPressTimestamp = Mouse->timestamp();
    FReportsAtPress = ReportCount();
    return false;
  }
  // Qt moves the focus before the press reaches its control; when leaving a box was reported,
  // the press ends there.
  return IsPress(Event) && Mouse->timestamp() == FPressTimestamp &&
         qobject_cast<QWidget*>(Watched) != nullptr && PressReported();
}

bool TPressGuard::PressReported() const { return FPressArriving && ReportCount() != FReportsAtPress; }

void TPressGuard::CancelPress() {
  // A release into an open popup would trigger the item under the pointer (a context menu's
  // "Paste" or "Delete"): the popups close first, and a press held in one ends with it.
  while (QWidget* Popup = QApplication::activePopupWidget()) {
    Popup->close();
    if (QApplication::activePopupWidget() == Popup) break;  // it refused to close
  }
  // A button that goes up with the pointer over it would click: it is let go without a click.
  for (QWidget* Window : QApplication::topLevelWidgets())
    for (QAbstractButton* Button : Window->findChildren<QAbstractButton*>())
      if (Button->isDown()) Button->setDown(false);
  if (FWindow == nullptr) return;
  const Qt::MouseButtons Held = FHeld;
  Qt::MouseButtons Left = Held;
  for (Qt::MouseButton Button :
       {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
    if (!(Held & Button)) continue;
    Left &= ~Button;
    QMouseEvent Up(QEvent::MouseButtonRelease, FLocal, FLocal, FGlobal, Button, Left,
                   QGuiApplication::keyboardModifiers());
    {
      const QScopedValueRollback Releasing(FReleasing, true);
      QCoreApplication::sendEvent(FWindow, &Up);
    }
    if (FWindow == nullptr) break;
  }
  FHeld = Qt::NoButton;
}

}  // namespace Platform
