// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Driving the window (see Driving.h).
#include "Driving.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "Aiming.h"
#include "Decoding.h"
#include "MainFormU.h"
#include "Run.h"
#include "Timer.h"

namespace WindowFuzz {

namespace {

void Resize(const TAction& A) {
  static constexpr int Sizes[] = {1, 40, 200, 400, 640, 856, 1024, 1920, 3000};
  MainFormU::TFormMain* Form = Run.Form;
  // A user drags the edges of a restored window only: a window manager restores a maximised one
  // first (an action of its own).
  if (A.A % 4 >= 2 && Form->isMaximized()) {
    Form->showNormal();
    QCoreApplication::processEvents();
    return;
  }
  switch (A.A % 4) {
    case 0:
      Form->showMaximized();
      break;
    case 1:
      Form->showNormal();
      break;
    case 2:
      Form->resize(Sizes[A.B % std::size(Sizes)], Sizes[A.C % std::size(Sizes)]);
      Run.RestoredGeometryChanged = true;
      break;
    default:
      Form->resize(1 + A.B * 8, 1 + A.C * 8);
      Run.RestoredGeometryChanged = true;
      break;
  }
  QCoreApplication::processEvents();
}

// One period of the timer runs out (nothing happens while it is off).
void Tick() {
  if (!Run.Form->Timer->Enabled()) return;
  Note("tick");
  TActionScope Scope("tick");
  Run.Form->Timer->Fire();
}

void Pause(int Periods) {
  Note("pause for %d periods", Periods);
  for (int I = 0; I < Periods; ++I) {
    Tick();
    QCoreApplication::processEvents();
  }
}

}  // namespace

QWindow* FormWindow() { return Run.Form->windowHandle(); }

void SendMouse(TKind Kind, Qt::MouseButton Button, Qt::KeyboardModifiers Mods, QPoint P, bool Quick) {
  QWindow* W = FormWindow();
  const QPointF Global = W->mapToGlobal(QPointF(P));
  // Each event a millisecond after the one before, half a second after a release, so that only a
  // press meant as a double click makes one.
  Run.Clock = Kind == TKind::Press && Quick ? Run.LastPressTime + 1 : Run.Clock + 1;
  switch (Kind) {
    case TKind::Press:
      Run.LastPressTime = Run.Clock;
      Run.Held |= Button;
      qt_handleMouseEvent(W, P, Global, Run.Held, Button, QEvent::MouseButtonPress, Mods, Run.Clock);
      break;
    case TKind::Release:
      Run.Held &= ~Button;
      qt_handleMouseEvent(W, P, Global, Run.Held, Button, QEvent::MouseButtonRelease, Mods, Run.Clock);
      Run.Clock += 500;
      break;
    default:
      qt_handleMouseEvent(W, P, Global, Run.Held, Qt::NoButton, QEvent::MouseMove, Mods, Run.Clock);
      break;
  }
  QCoreApplication::processEvents();
}

void GiveBackActivation() {
  if (!Run.Form->isVisible() || Run.BoxOpen || QApplication::activePopupWidget() != nullptr ||
      QApplication::activeWindow() == Run.Form)
    return;
  Run.Form->activateWindow();
  QCoreApplication::processEvents();
}

std::optional<TAction> Next() {
  if (Run.ActionsLeft <= 0 || !Run.Form->isVisible()) return std::nullopt;
  GiveBackActivation();
  return TakeAction();
}

void Do(const TAction& A, QWindow* KeyWindow) {
  const bool Blocked = KeyWindow != FormWindow();
  switch (A.Kind) {
    case TKind::Press:
    case TKind::Move:
    case TKind::Release: {
      // A button goes down only when it is up, and up only when it is down.
      TKind Kind = A.Kind;
      if (Kind == TKind::Press && (Run.Held & A.Button))
        Kind = TKind::Release;
      else if (Kind == TKind::Release && !(Run.Held & A.Button))
        Kind = TKind::Move;
      QPoint P = A.Target ? Resolve(*A.Target) : Run.Pointer;
      // Without a button held, the pointer is over the window to reach it.
      if (Run.Held == Qt::NoButton && Kind != TKind::Release)
        P = QPoint(std::clamp(P.x(), 0, std::max(Run.Form->width() - 1, 0)),
                   std::clamp(P.y(), 0, std::max(Run.Form->height() - 1, 0)));
      TAction Done = A;
      Done.Kind = Kind;
      Note("%s at (%d, %d) on %s%s", Describe(Done).c_str(), P.x(), P.y(), WidgetAt(P).c_str(),
           Blocked ? " (to the box)" : "");
      Run.Pointer = P;
      SendMouse(Kind, A.Button, A.Mods, P, A.Quick);
      break;
    }
    case TKind::KeyDown:
    case TKind::KeyUp:
      Note("%s%s", Describe(A).c_str(), Blocked ? " (to the box)" : "");
      QTest::sendKeyEvent(A.Kind == TKind::KeyDown ? QTest::Press : QTest::Release, KeyWindow, A.Key, A.Text,
                          A.Mods);
      break;
    case TKind::Tick:
      Tick();
      break;
    case TKind::Resize: {
      Note("%s", Describe(A).c_str());
      TActionScope Scope("resize");
      Resize(A);
      break;
    }
    case TKind::Pause: {
      TActionScope Scope("pause");
      Pause(A.A);
      break;
    }
  }
}

void OpenBox(const QString& Message) {
  // One box at a time: while it is open, only the user's answer may end it, whatever fails behind it.
  if (Run.BoxOpen) Fail("a report while a box is open: " + Str(Message));
  CountReport(Message);
  Run.BoxOpen = true;
  // A real modal window, so that Qt blocks the main window as it does behind the real box.
  QWidget Box;
  Box.setObjectName(QStringLiteral("ErrorBox"));
  Box.setWindowModality(Qt::ApplicationModal);
  Box.resize(240, 120);
  Box.show();
  QCoreApplication::processEvents();
  const int Takes = BoxActions(*Run.In);
  int Taken = 0;
  ++Run.Depth;
  for (; Taken < Takes; ++Taken) {
    const std::optional<TAction> A = Next();
    if (!A) break;
    Do(*A, Box.windowHandle());
    QCoreApplication::processEvents();
  }
  --Run.Depth;
  Box.hide();
  Run.BoxOpen = false;
  // The window manager gives the window back its activation.
  Run.Form->activateWindow();
  QCoreApplication::processEvents();
  Run.BoxAnswered = true;
  Note("box answered after %d actions", Taken);
}

// Some menus run their own event loop, so this runs from a queued call inside it.
void DriveMenu() {
  Run.MenuDriverPosted = false;
  if (QApplication::activePopupWidget() == nullptr) return;
  Note("context menu opened");
  ++Run.Depth;
  const int Takes = MenuActions(*Run.In);
  for (int I = 0; I < Takes && QApplication::activePopupWidget() != nullptr; ++I) {
    const std::optional<TAction> A = Next();
    if (!A) break;
    TActionScope Scope("action in a menu");
    Do(*A, FormWindow());
    QCoreApplication::processEvents();
  }
  for (int I = 0; I < 3 && QApplication::activePopupWidget() != nullptr; ++I) {
    Note("Escape to the menu");
    TActionScope Scope("Escape in a menu");
    QTest::sendKeyEvent(QTest::Click, FormWindow(), Qt::Key_Escape, QStringLiteral("\x1b"), {});
    QCoreApplication::processEvents();
  }
  while (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
  --Run.Depth;
}

namespace {
class TMenuWatch : public QObject {
 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Show && qobject_cast<QMenu*>(Watched) != nullptr && !Run.MenuDriverPosted) {
      Run.MenuDriverPosted = true;
      QMetaObject::invokeMethod(qApp, &DriveMenu, Qt::QueuedConnection);
    }
    return false;
  }
};
}  // namespace

void WatchMenus(QApplication* App) { App->installEventFilter(new TMenuWatch); }

}  // namespace WindowFuzz
