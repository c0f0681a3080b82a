// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// The default button's pulse, which Qt's Windows Vista style runs, ends at its first update; the
// style's other animations run on. The style is Windows-only: stand-ins of its animations, with
// its class names, do what Qt's style animations do on each frame: send the button an update it
// must accept, and stop when it does not.
#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include "Button.h"

namespace {

class TStandInAnimation : public QAbstractAnimation {
 public:
  using QAbstractAnimation::QAbstractAnimation;

  int Updates = 0;
  int Refused = 0;

  int duration() const override { return 2000; }

 protected:
  void updateCurrentTime(int) override {
    if (parent() == nullptr) return;
    ++Updates;
    QEvent Update(QEvent::StyleAnimationUpdate);
    Update.setAccepted(false);
    QApplication::sendEvent(parent(), &Update);
    if (!Update.isAccepted()) {
      ++Refused;
      stop();
    }
  }
};

}  // namespace

// The style's class names, in the global namespace as the style's are.
class QWindowsVistaPulse : public TStandInAnimation {
  Q_OBJECT
 public:
  using TStandInAnimation::TStandInAnimation;
};

class QWindowsVistaTransition : public TStandInAnimation {
  Q_OBJECT
 public:
  using TStandInAnimation::TStandInAnimation;
};

namespace {

using Platform::TButton;

// Runs the event loop until Done() or Ms have passed.
template <typename TDone>
void RunUntil(int Ms, TDone Done) {
  QElapsedTimer Clock;
  Clock.start();
  while (!Done() && Clock.elapsed() < Ms) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

TEST(Button, TheDefaultButtonsPulseEndsAtItsFirstUpdateOtherAnimationsRunOn) {
  QWidget Window;
  Window.resize(200, 80);
  TButton Button(&Window);
  Button.setGeometry(10, 10, 96, 30);
  Button.setDefault(true);
  Window.show();

  auto* Fade = new QWindowsVistaTransition(&Button);
  Fade->start(QAbstractAnimation::DeleteWhenStopped);
  RunUntil(2000, [&] { return Fade->Updates >= 5; });
  EXPECT_GE(Fade->Updates, 5);
  EXPECT_EQ(Fade->Refused, 0) << "a fade's updates are the button's to paint";
  EXPECT_EQ(Fade->state(), QAbstractAnimation::Running);
  Fade->stop();

  // As the style does: one animation per button, the pulse in place of what ran before.
  auto* Pulse = new QWindowsVistaPulse(&Button);
  Pulse->start(QAbstractAnimation::KeepWhenStopped);
  RunUntil(2000, [&] { return Pulse->state() == QAbstractAnimation::Stopped; });
  EXPECT_EQ(Pulse->state(), QAbstractAnimation::Stopped);
  EXPECT_EQ(Pulse->Updates, 1);
  EXPECT_EQ(Pulse->Refused, 1);
  delete Pulse;

  // A button without a pulse takes the update as any widget does.
  QEvent Update(QEvent::StyleAnimationUpdate);
  Update.setAccepted(false);
  QApplication::sendEvent(&Button, &Update);
  EXPECT_TRUE(Update.isAccepted());
}

}  // namespace

#include "ButtonAnimationTest.moc"
