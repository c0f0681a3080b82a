// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "FirstShowing.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "StartupLog.h"
#include "WindowManager.h"

namespace Platform {

namespace {

TFirstShowing::TTimes& CurrentTimes() {
  static TFirstShowing::TTimes Times;
  return Times;
}

bool OnWayland() { return WaylandPlatform(QGuiApplication::platformName()); }

}  // namespace

TFirstShowing::TTimes TFirstShowing::SetTimes(TTimes Times) { return std::exchange(CurrentTimes(), Times); }

TFirstShowing::TFirstShowing(QWidget* Window, std::function<void()> OnSettled)
    : QObject(Window), FWindow(Window), FOnSettled(std::move(OnSettled)), FTimes(CurrentTimes()) {
  FQuiet.setSingleShot(true);
  FDeadline.setSingleShot(true);
  FDeadline.setTimerType(Qt::PreciseTimer);  // a promise to the user, not a hint
  FDeadline.setInterval(FTimes.Deadline);
  connect(&FQuiet, &QTimer::timeout, this, &TFirstShowing::Settle);
  connect(&FDeadline, &QTimer::timeout, this, &TFirstShowing::Settle);
  FWindow->installEventFilter(this);
}

bool TFirstShowing::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FWindow) {
    switch (Event->type()) {
      case QEvent::Show:
        Shown();
        break;
      case QEvent::Resize:
      case QEvent::Move:
      case QEvent::WindowStateChange:
      case QEvent::Paint:
        Changed();
        break;
      default:
        break;
    }
  } else if (Event->type() == QEvent::Expose) {
    // Qt has taken the new exposure state on before it hands out the event.
    if (const auto* Handle = qobject_cast<QWindow*>(Watched); Handle != nullptr && Handle->isExposed())
      Exposed();
  }
  return false;
}

void TFirstShowing::Shown() {
  if (FShown || FSettled) return;
  FShown = true;
  FSinceShown.start();
  FDeadline.start();
  if (QWindow* Handle = FWindow->windowHandle()) {
    Handle->installEventFilter(this);
    if (Handle->isExposed()) Exposed();
  }
}

void TFirstShowing::Exposed() {
  if (FExposed || FSettled) return;
  FExposed = true;
  const bool Maximises = WindowManagerMaximises();
  // For the reader only: no test reads this line.
  qCDebug(StartupLog, "on the screen after %lld ms at %dx%d; %s", FSinceShown.elapsed(), FWindow->width(),
          FWindow->height(), Maximises ? "a window manager will maximise it" : "nothing will maximise it");
  if (!Maximises) PlaceOnWorkArea();
  Changed();
}

void TFirstShowing::Changed() {
  if (!FExposed || FSettled) return;
  // Settling from the event loop lets the window finish handling the change first.
  FQuiet.start(CoversWorkArea() ? std::chrono::milliseconds(0) : FTimes.Quiet);
}

void TFirstShowing::Settle() {
  if (FSettled) return;
  FSettled = true;
  qCDebug(StartupLog, "%s%s",
          qUtf8Printable(
              StartupLineText(SettledLine, FSinceShown.elapsed(), FWindow->width(), FWindow->height())),
          FExposed ? "" : ", never put on the screen");
  FQuiet.stop();
  FDeadline.stop();
  FWindow->removeEventFilter(this);
  if (QWindow* Handle = FWindow->windowHandle()) Handle->removeEventFilter(this);
  FOnSettled();
}

bool TFirstShowing::CoversWorkArea() const {
  // A Wayland client is told neither the work area nor where it is.
  const QScreen* Screen = FWindow->screen();
  if (Screen == nullptr || OnWayland() || !(FWindow->windowState() & Qt::WindowMaximized)) return false;
  constexpr int Slack = 8;  // pixels of frame the window manager may leave around a maximised window
  const QRect Available = Screen->availableGeometry();
  const QRect Frame = FWindow->frameGeometry();
  return qAbs(Frame.left() - Available.left()) <= Slack && qAbs(Frame.top() - Available.top()) <= Slack &&
         qAbs(Frame.width() - Available.width()) <= Slack &&
         qAbs(Frame.height() - Available.height()) <= Slack;
}

// As a maximised window would lie: its frame (if anything draws one) along the work area's edges.
void TFirstShowing::PlaceOnWorkArea() {
  const QScreen* Screen = FWindow->screen();
  if (Screen == nullptr) return;
  const QWindow* Handle = FWindow->windowHandle();
  const QMargins Frame = Handle != nullptr ? Handle->frameMargins() : QMargins();
  const QRect Inside = Screen->availableGeometry().marginsRemoved(Frame);
  if (Inside.isValid() && Inside != FWindow->geometry()) FWindow->setGeometry(Inside);
}

}  // namespace Platform
